package android.content.pm;

import android.content.Intent;
import com.quorvane.standin.Device;

/** Knows one package: the app's. */
public class PackageManager {
    public static class NameNotFoundException extends Exception {
        private static final long serialVersionUID = 1;

        public NameNotFoundException(String name) {
            super(name);
        }
    }

    public PackageInfo getPackageInfo(String packageName, int flags) throws NameNotFoundException {
        if (!Device.PACKAGE_NAME.equals(packageName)) throw new NameNotFoundException(packageName);
        PackageInfo info = new PackageInfo();
        info.versionCode = Device.VERSION_CODE;
        return info;
    }

    public Intent getLaunchIntentForPackage(String packageName) {
        return Device.PACKAGE_NAME.equals(packageName) ? new Intent() : null;
    }
}
