/*
 * Checks the ad facade against a fake Java side: which calls go out, what is logged and which
 * callback an answer runs. Calls are read from the fake, while answers are sent as JSON messages
 * to the object and function that were named to Java at the start. Callbacks write to one list,
 * whose lines carry the callback's label and its arguments. Most tests call Init first, as the
 * facade does nothing before it has both callbacks.
 */
#include "SDKPackage/EveryCall.h"
#include "Support/FakeJava.h"
#include "Support/NativeMessages.h"

using testing::MatchesRegex;
using Vantor::KVSDK;

namespace {

const std::string kRepeated = "'The sdk has been initialized, please do not repeat the initialization'";

class Ads : public EngineTest {
protected:
    // Drops the calls and log lines of the start, so that a test sees only its own.
    void Init() {
        KVSDK::initSdk(Hear("success"), Hear("fail"));
        java.TakeCalls();
        TakeLog();
    }

    decltype(Recorder(std::declval<Lines&>(), "")) Hear(const char* name) { return Recorder(heard, name); }
    Lines TakeHeard() { return std::exchange(heard, {}); }

    FakeJava java;
    Lines heard;
};

TEST_F(Ads, EveryCallIsSilentBeforeTheInitialisationAndGoesOutRightAfterIt) {
    KVSDK::initSdk(Hear("success"), nullptr);
    // Both callbacks are required. Each of these attempts logs one error and opens no Java class,
    // so the calls that follow still find the facade uninitialised.
    KVSDK::initSdk(nullptr, Hear("fail"));
    for (const auto& call : kAdCalls)
        call.make();
    EXPECT_FALSE(KVSDK::isRewardReady() || KVSDK::isInterstitialReady("a"));
    EXPECT_EQ(TakeLog(), Lines(2, "E KVSDK-Hollen Init failed !! ,set init callback first!!"));
    EXPECT_THAT(java.opened, IsEmpty());

    KVSDK::initSdk(Hear("success"), Hear("fail"));
    EXPECT_THAT(java.opened, ElementsAre("com.kv.sdk.hollen.KvVantorProxy"));
    EXPECT_THAT(java.TakeCalls(), ElementsAre("initSDK('KVSDK_Callback_Object', 'onNativeCallback')"));
    EXPECT_THAT(TakeLog(),
                ElementsAre("I ===> KVSDKNativeCall instanced", "I ===> init android call:KVSDK_Callback_Object",
                            "I ===> init android fun:onNativeCallback"));
    // The SDK has not answered yet at this point, so the calls depend on initSdk alone and not on
    // its success.
    for (const auto& call : kAdCalls) {
        call.make();
        EXPECT_EQ(java.TakeCalls(), call.java);
    }
    EXPECT_THAT(TakeLog(), ElementsAre("I ===> call showRewardAd(), the param cpAdUnitID be null. ",
                                       "I hollen ShowAdmobTestSuite", "I hollen ShowMaxTestSuite"));
    EXPECT_TRUE(KVSDK::isRewardReady() && KVSDK::isInterstitialReady("a"));
}

TEST_F(Ads, ANullIdIsRefused) {
    Init();
    // Each refusal is logged under a name of its own, which can differ from the method called, and
    // nothing reaches Java.
    EXPECT_FALSE(KVSDK::isInterstitialReady(nullptr));
    KVSDK::showInterstitialAd(nullptr);
    KVSDK::showAndroidBannerAdAtBottom(nullptr);
    KVSDK::showAndroidBannerAdAtTop(nullptr);
    KVSDK::removeBannerAd(nullptr);
    KVSDK::showBannerAd(nullptr, 0, 0, 0, 0);
    EXPECT_THAT(java.TakeCalls(), IsEmpty());
    EXPECT_THAT(TakeLog(), ElementsAre("I ===> call isInterstitialAdReady(), the param cpAdUnitID can't be null. ",
                                       "I ===> call showInterstitialAd(), the param cpAdUnitID can't be null. ",
                                       "I ===> call showBannerAdAtBottom(), the param cpPlaceId can't be null. ",
                                       "I ===> call showBannerAdAtTop(), the param cpPlaceId can't be null. ",
                                       "I ===> call removeBanner(), the param cpAdUnitID can't be null. ",
                                       "I ===> call showBannerAd(), the param cpAdUnitID can't be null. "));
}

TEST_F(Ads, OnlyTheExactWordUnderMessageIsASuccess) {
    Init();
    // The values are raw JSON. "Success" fails because of its case, null fails with an empty text,
    // and the number 5 is dropped without an answer.
    for (const char* message : {R"("success")", R"("Success")", "null", "5"})
        AdSdkEndsInit(message);
    // Here the word stands in the ad's id and not under the message, so it counts as a failure
    // with an empty text. That is the last line below.
    AdSdkSays("KV_Init_Complete", R"("success")");
    EXPECT_THAT(heard, ElementsAre("success 'success'", "fail 'Success'", "fail ''", "fail ''"));
}

TEST_F(Ads, ARepeatedInitialisationIsAnsweredByTheFirstAndNeverCallsAFailureASuccess) {
    Init();
    // The label shows whose callbacks run. "dropped" is not heard, so a repeat is answered through
    // the callbacks of the first call.
    const auto repeat = [&] { KVSDK::initSdk(Hear("dropped"), Hear("dropped")); };
    // Before the SDK has answered, a repeat is reported as a success; after a failure it is
    // reported as a failure.
    repeat();
    AdSdkEndsInit(R"("success")");
    repeat();
    EXPECT_THAT(TakeHeard(), ElementsAre("success " + kRepeated, "success 'success'", "success " + kRepeated));
    AdSdkEndsInit(R"("no fill")");
    repeat();
    repeat();
    EXPECT_THAT(TakeHeard(), ElementsAre("fail 'no fill'", "fail " + kRepeated, "fail " + kRepeated));
    EXPECT_THAT(java.TakeCalls(), IsEmpty());
}

TEST_F(Ads, AFailureCallbackThatTriesAgainComesToAnEnd) {
    KVSDK::initSdk(Hear("success"), [&](const Text& message) {
        Hear("fail")(message);
        // The retry is answered at once, which runs this callback again inside itself. The retry
        // made from there gets no answer, so the list ends after two lines instead of recursing.
        KVSDK::initSdk(Hear("dropped"), Hear("dropped"));
    });
    AdSdkEndsInit(R"("no fill")");
    EXPECT_THAT(heard, ElementsAre("fail 'no fill'", "fail " + kRepeated));
}

TEST_F(Ads, EachAnswerRunsItsOwnActionEveryTime) {
    // Each name serves as the function in the message and as the label of its callback, so a
    // crossed wire shows as a wrong label.
    const char* names[] = {"KV_RewardAd_DidOpen",        "KV_RewardAd_DidClick",      "KV_RewardAd_DidClose",
                           "KV_RewardAd_DidReward",      "KV_InterstitialAd_DidOpen", "KV_InterstitialAd_DidClick",
                           "KV_InterstitialAd_DidClose", "KV_BannerAd_DidShow",       "KV_BannerAd_DidClick"};
    Init();
    KVSDK::setRewardCallback(Hear(names[0]), Hear(names[1]), Hear(names[2]), Hear(names[3]));
    KVSDK::setInterstitialCallback(Hear(names[4]), Hear(names[5]), Hear(names[6]));
    KVSDK::setBannerCallback(Hear(names[7]), Hear(names[8]));
    for (const std::string name : names) {
        AdSdkSays(name);
        // The second message shows that the callback stays set after its first run, and that a
        // null id arrives as null and not as an empty text.
        AdSdkSays(name, "null");
        EXPECT_THAT(TakeHeard(), ElementsAre(name + " 'unit' ''", name + " null ''"));
    }
}

TEST_F(Ads, AnActionCanReplaceItselfWhileItRuns) {
    Init();
    KVSDK::setBannerCallback(
        [this, name = std::string(100, 'x')](const Text&, const Text&) {
            // This replaces the closure that is running. The captured name is read afterwards, so
            // the facade must keep the closure alive until it returns.
            KVSDK::setBannerCallback(Hear("second"), nullptr);
            heard.push_back(name);
        },
        nullptr);
    AdSdkSays("KV_BannerAd_DidShow");
    AdSdkSays("KV_BannerAd_DidShow");
    EXPECT_THAT(heard, ElementsAre(std::string(100, 'x'), "second 'unit' ''"));
}

TEST_F(Ads, AMessageIsLoggedUpToThePointWhereItIsDropped) {
    Init();
    const std::string time = ", time at:20[0-9]{2}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}";
    // The raw message is logged before it is parsed, so this line appears even for one that is
    // dropped.
    const auto raw = StartsWith("I native json is {");
    // Each message gets one step further. One without a function name, or with a number for the
    // id, ends after the raw line; a null name is logged as empty; a name in the wrong case is
    // reported as unknown.
    Deliver("KVSDK_Callback_Object", "{}");
    EXPECT_THAT(TakeLog(), ElementsAre("I native json is {}"));
    AdSdkSays("KV_RewardAd_DidOpen", "5");
    EXPECT_THAT(TakeLog(), ElementsAre(raw));
    Deliver("KVSDK_Callback_Object", R"({"callbackMessageKeyFunctionName":null})");
    EXPECT_THAT(TakeLog(), ElementsAre(raw, MatchesRegex("I ===> function: ,cpadsid: " + time)));
    AdSdkSays("KV_RewardAd_DidOpen");
    EXPECT_THAT(TakeLog(), ElementsAre(raw, MatchesRegex("I ===> function: KV_RewardAd_DidOpen,cpadsid: unit" + time)));
    AdSdkSays("kv_rewardad_didopen");
    EXPECT_EQ(TakeLog().back(), "I unkown function:kv_rewardad_didopen");
}

TEST_F(Ads, HostileMessagesRunNothing) {
    Init();
    KVSDK::setRewardCallback(nullptr, nullptr, nullptr, Hear("reward"));
    // Both functions have a callback that would be heard: the reward set above, and the start's
    // pair from Init.
    for (const char* function : {"KV_RewardAd_DidReward", "KV_Init_Complete"}) {
        for (const Text& message : HostileMessages(function))
            Deliver("KVSDK_Callback_Object", message);
    }
    // A good message still gets through, so the silence before it was not for want of a callback.
    AdSdkSays("KV_RewardAd_DidReward");
    EXPECT_THAT(heard, ElementsAre("reward 'unit' ''"));
}

}  // namespace
