package android.provider;

import android.content.ContentResolver;
import com.quorvane.standin.Device;

public final class Settings {
    public static final class Secure {
        public static String getString(ContentResolver resolver, String name) {
            return name.equals("android_id") ? Device.ID : null;
        }
    }
}
