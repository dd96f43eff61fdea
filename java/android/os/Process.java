package android.os;

import com.quorvane.engine.Player;

public class Process {
    public static int myPid() {
        return (int) ProcessHandle.current().pid();
    }

    /** An app may end only its own process. */
    public static void killProcess(int pid) {
        if (pid == myPid()) Player.kill();
    }
}
