package com.quorvane.engine;

import android.app.Activity;

/** The engine as the Java side sees it. */
public final class Player {
    public static Activity currentActivity = new Activity();

    private Player() {}

    /** From any thread. The engine calls the method of the scene object on its main thread, on a later frame. */
    public static native void sendMessage(String objectName, String method, String message);

    /** Starts another process of this app, with the same arguments. */
    public static native void launch();

    /** The app ends after this frame. */
    public static native void quit();

    /** The process ends now. */
    public static native void kill();
}
