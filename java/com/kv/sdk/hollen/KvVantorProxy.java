package com.kv.sdk.hollen;

import com.quorvane.standin.Answers;
import com.quorvane.standin.Journal;

/** An offline ad SDK: it keeps the journal, and once it has started, every ad is ready and is watched to its end. */
public final class KvVantorProxy {
    private static final Journal journal = new Journal(KvVantorProxy.class);
    private static final Answers answers = new Answers();
    private static boolean started;

    private KvVantorProxy() {}

    public static String initSDK(String objectName, String method) {
        journal.record("initSDK", objectName, method);
        String failure = Answers.failure();
        started = failure == null;
        answers.sendTo(objectName, method);
        answers.send("KV_Init_Complete", "message", started ? "success" : failure);
        return "";
    }

    public static boolean isRewardReady() {
        journal.record("isRewardReady");
        return started;
    }

    public static boolean isInterstitialReady(String unit) {
        journal.record("isInterstitialReady", unit);
        return started;
    }

    public static void showRewardVideo(String unit) {
        show("showRewardVideo", unit, "KV_RewardAd_DidOpen", "KV_RewardAd_DidReward", "KV_RewardAd_DidClose");
    }

    public static void showInterstitial(String unit) {
        show("showInterstitial", unit, "KV_InterstitialAd_DidOpen", "KV_InterstitialAd_DidClose");
    }

    public static void showTopBanner(String place) { show("showTopBanner", place, "KV_BannerAd_DidShow"); }
    public static void showBottomBanner(String place) { show("showBottomBanner", place, "KV_BannerAd_DidShow"); }
    public static void removeBanner(String unit) { journal.record("removeBanner", unit); }

    public static void grantConsent() { journal.record("grantConsent"); }
    public static void revokeConsent() { journal.record("revokeConsent"); }
    public static void setDebuggable(boolean on) { journal.record("setDebuggable", on); }
    public static void showTestSuite() { journal.record("showTestSuite"); }

    private static void show(String method, String id, String... progress) {
        journal.record(method, id);
        if (!started) return;
        for (String function : progress) answers.send(function, id);
    }
}
