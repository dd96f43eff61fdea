package com.quorvane.standin;

/** What a device would know by itself, and here is told by the app through system properties. */
public final class Device {
    public static final String ID = System.getProperty("ruvuvude.deviceId");
    public static final String PACKAGE_NAME = System.getProperty("ruvuvude.packageName");
    public static final int VERSION_CODE = Integer.getInteger("ruvuvude.versionCode", 0);

    private Device() {}
}
