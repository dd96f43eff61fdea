package com.morv.hollen;

import static com.quorvane.standin.Journal.MASKED;

import com.quorvane.standin.Answers;
import com.quorvane.standin.Device;
import com.quorvane.standin.Journal;

/** An offline analytics SDK: it keeps the journal, and answers as for a player who came by no campaign. */
public final class ZentraProxy {
    private static final Journal journal = new Journal(ZentraProxy.class);
    private static final Answers answers = new Answers();
    private static String customerId = "";

    private ZentraProxy() {}

    public static void initTrace(String objectName, String method, String productId, String channelId, int zone) {
        journal.record("initTrace", objectName, method, productId, channelId, zone);
        answers.sendTo(objectName, method);
        answer("OnOrbsdkInit", Device.ID);
    }

    public static void enalbeDebugMode(boolean isOpen) { journal.record("enalbeDebugMode", isOpen); }
    public static void onAppResume() { journal.record("onAppResume"); }
    public static void onAppPause() { journal.record("onAppPause"); }

    // Events.

    public static void logKey(String key) { journal.record("logKey", key); }
    public static void countKey(String key) { journal.record("countKey", key); }
    public static void logString(String key, String value) { journal.record("logString", key, value); }
    public static void logMap(String key, String pairs) { journal.record("logMap", key, pairs); }

    // Identity and privacy.

    public static void setAFId(String afid) { journal.record("setAFId", afid); }
    public static void setFirebaseId(String id) { journal.record("setFirebaseId", id); }
    public static void disableAccessPrivacyInformation() { journal.record("disableAccessPrivacyInformation"); }
    public static void showHelper(String pid, String channel) { journal.record("showHelper", pid, channel); }

    public static String getOpenId() {
        journal.record("getOpenId");
        return "open-" + Device.ID;
    }

    public static String getUserId() {
        journal.record("getUserId");
        return "user-" + Device.ID;
    }

    public static String getCustomerId() {
        journal.record("getCustomerId");
        return customerId;
    }

    public static void setCustomerId(String id) {
        journal.record("setCustomerId", id);
        customerId = id;
    }

    public static void initReport(String serverName, String serverZone, String uid, String ggid) {
        journal.record("initReport", serverName, serverZone, uid, ggid);
    }

    // Data requests.

    public static void getConversionData(String af) { request("AF_OnConversionData", af, "getConversionData", af); }
    public static void getDLData(String af) { request("OnUserDLData", af, "getDLData", af); }
    public static void getPayUserLayer() { request("OnPayUserLayer", "0", "getPayUserLayer"); }
    public static void getUserAdLayer() { request("OnUserAdLayer", "0", "getUserAdLayer"); }
    public static void getABTestData() { request("OnABTestData", "{}", "getABTestData"); }
    public static void getABTestData(String playerId) { request("OnABTestData", "{}", "getABTestData", playerId); }

    // Purchases.

    public static void logReportWithExtraJson(String account, String purchase, String signature, String extra) {
        journal.record("logReportWithExtraJson", account, withoutToken(purchase), MASKED, extra);
    }

    public static void logReportWithServerAndExtraJson(
            String account, String server, String purchase, String signature, String extra) {
        journal.record("logReportWithServerAndExtraJson", account, server, withoutToken(purchase), MASKED, extra);
    }

    // Logins.

    public static void guestLogin(String playerId) { journal.record("guestLogin", playerId); }
    public static void portalLogin(String playerId, String portal) { journal.record("portalLogin", playerId, portal); }

    public static void facebookLogin(String playerId, String openId, String token) {
        journal.record("facebookLogin", playerId, openId, MASKED);
    }

    public static void twitterLogin(String playerId, String twitterId, String userName, String token) {
        journal.record("twitterLogin", playerId, twitterId, userName, MASKED);
    }

    public static void huaWeiLoginNonAuth(String appId, String cpId, String server, String playerId) {
        journal.record("huaWeiLoginNonAuth", appId, cpId, server, playerId);
    }

    public static void huaWeiLogin(String appId, String cpId, String server, String playerId, String signature,
            String level, String ts, String displayName) {
        journal.record("huaWeiLogin", appId, cpId, server, playerId, MASKED, level, ts, displayName);
    }

    public static void commonLogin(String loginType, String playerId, String token) {
        journal.record("commonLogin", loginType, playerId, MASKED);
    }

    public static void loginWithZOQDK(String loginType, String playerId, String ggid, String token, String extension) {
        journal.record("loginWithZOQDK", loginType, playerId, ggid, MASKED, extension);
    }

    private static void request(String function, String result, String method, Object... arguments) {
        journal.record(method, arguments);
        answer(function, result);
    }

    private static void answer(String function, String result) {
        String failure = Answers.failure();
        if (failure == null) answers.send(function + "Success", result);
        else answers.send(function + "Fail", failure);
    }

    /** The store's record of a purchase holds a token of its own. */
    private static String withoutToken(String purchase) {
        return purchase.replaceAll("(\"(?:purchaseToken|token)\"\\s*:\\s*\")[^\"]*", "$1" + MASKED);
    }
}
