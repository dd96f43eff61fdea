package android.app;

import android.content.ContentResolver;
import android.content.Intent;
import android.content.pm.PackageManager;
import com.quorvane.engine.Player;
import com.quorvane.standin.Device;

public class Activity {
    public String getPackageName() {
        return Device.PACKAGE_NAME;
    }

    public PackageManager getPackageManager() {
        return new PackageManager();
    }

    public ContentResolver getContentResolver() {
        return new ContentResolver();
    }

    /** The app is the only package here, and only a new task gets a process of its own. */
    public void startActivity(Intent intent) {
        if ((intent.getFlags() & Intent.FLAG_ACTIVITY_NEW_TASK) != 0) Player.launch();
    }

    public void finish() {
        Player.quit();
    }
}
