#include "Boot/Tools/AdManager.h"
#include "Boot/Tools/AppsFlyerMgr.h"
#include "Boot/Tools/EventCenter.h"
#include "Boot/Tools/FBManager.h"
#include "Boot/Tools/FirebaseMgr.h"
#include "Boot/Tools/ORBSDKMgr.h"
#include "Engine/Scene/Scene.h"
#include "Host/Sdks/OfflineSocialLogin.h"
#include "Support/ShellTest.h"

using namespace Engine;
using testing::Pair;

namespace {

// The ids must be set before Inst, because waking up already passes 77 and 88 to initTrace. Calls
// made then are kept aside and the log is emptied, so each test starts with clean records.
class AnalyticsManager : public ShellTest {
protected:
    AnalyticsManager() {
        BootSettings::Current().productId = "77";
        BootSettings::Current().channelId = "88";
        manager = ORBSDKMgr::Inst();
        wakeUpCalls = java.TakeCalls();
        TakeLog();
    }

    Ref<ORBSDKMgr> manager;
    Lines wakeUpCalls;
};

TEST_F(AnalyticsManager, StartsTheSdkOnceAndReportsItsSuccess) {
    EXPECT_THAT(wakeUpCalls, ElementsAre("enalbeDebugMode(false)",
                                         "initTrace('ZentraSDK_Callback_Object', 'onNativeCallback', '77', '88', 0)"));
    // A second component must not start the SDK again: no further initTrace appears among the
    // calls below.
    SceneObject::Create("duplicate")->AddComponent<ORBSDKMgr>();
    AnalyticsSays("ORBSDK_INIT_Succeed");
    EXPECT_THAT(java.TakeCalls(), ElementsAre("enalbeDebugMode(false)", "setAFId('device id')", "logKey('T01')"));
    EXPECT_THAT(preferences.saved, ElementsAre(Pair("android_id", "init success")));
    EXPECT_THAT(TakeLog(), Contains("I ORBSDK init success:init success"));
}

TEST_F(AnalyticsManager, PassesOnNoEmptyId) {
    attribution.deviceId = "";
    // With no device id and a null text, neither setAFId nor a preference is written, but the T01
    // event still goes out.
    AnalyticsSays("OnOrbsdkInitSuccess", "null");
    EXPECT_THAT(java.TakeCalls(), ElementsAre("logKey('T01')"));
    EXPECT_THAT(preferences.values, IsEmpty());
}

TEST_F(AnalyticsManager, SendsNothingAfterAFailure) {
    // The payload is a quoted JSON string; the log shows it without its quotes.
    AnalyticsSays("OnOrbsdkInitFail", R"("offline")");
    // After the failure the event is still logged, but no call reaches Java.
    manager->SendEvent("e");
    EXPECT_THAT(TakeLog(), testing::IsSupersetOf({"E ORBSDK init fail:offline", "I 发送统计:e"}));
    EXPECT_THAT(java.TakeCalls(), IsEmpty());
}

TEST_F(AnalyticsManager, SendsABareKeyAValueOrPairs) {
    manager->SendEvent("bare");
    manager->SendEvent("value", "1");
    // The argument count selects the call: none gives logKey, one gives logString, and pairs give
    // logMap. Pairs keep their order, b before a, and a null value is sent as an empty string.
    manager->SendEvent("pairs", "b", "1", std::string("a"), nullptr);
    EXPECT_THAT(java.TakeCalls(), ElementsAre("logKey('bare')", "logString('value', '1')",
                                              R"(logMap('pairs', '{ "array":[{"k":"b","v":"1"},{"k":"a","v":""}]}'))"));
    // The form with a single value writes no log line.
    EXPECT_THAT(TakeLog(), ElementsAre("I 发送统计:bare", "I 发送统计:pairs"));

    // Refused are an odd number of texts, a repeated key and a null key. Even a list of one is
    // refused, though a single text passed directly is a value.
    for (const std::vector<Text>& list :
         {std::vector<Text>{"a"}, {"a", "1", "b"}, {"a", "1", "a", "2"}, {Text(), "1"}}) {
        manager->SendEvent("refused", list);
        EXPECT_THAT(TakeLog(), ElementsAre("E Wrong Input"));
    }
    EXPECT_THAT(java.TakeCalls(), IsEmpty());
}

TEST_F(AnalyticsManager, LogsTheAndroidIdOnlyInADebugBuild) {
    // Sets the answer of getString. getContentResolver has none, so its result appears in the
    // record as a named placeholder.
    java.results["getString"] = Text("abc");
    EXPECT_EQ(manager->GetAndroidID(), "abc");
    EXPECT_THAT(java.TakeCalls(), ElementsAre("getContentResolver()", "getString(<getContentResolver>, 'android_id')"));
    app.info.isDebugBuild = true;
    manager->GetAndroidID();
    // Two calls were made but only the one after the switch to a debug build has logged.
    EXPECT_THAT(TakeLog(), ElementsAre("I android_id:abc"));
}

// Collects ad events as text in the order they are heard. The manager is created by its member
// initializer, before the constructor body registers the handlers. Three ids are given as text and
// the close event as an enumeration value, because it carries a second argument, the claim.
class RewardedAd : public ShellTest {
protected:
    RewardedAd() {
        for (const std::string name : {"OnAddOpen", "OnAdClick", "OnAdReward"})
            EventCenter::RegistEvent("AddEvent." + name,
                                     [this, name](const Text& id) { events.push_back(name + ' ' + Show(id)); });
        EventCenter::RegistEvent(AddEvent::OnAdClose, [this](const Text& id, bool claim) {
            events.push_back(format("OnAdClose {} {}", Show(id), claim));
        });
    }

    // The SDK is started in a frame, so one has to run before the init result can arrive. The
    // calls made up to then are dropped.
    void StartSdk(const char* result = R"("success")") {
        RunFrame();
        AdSdkEndsInit(result);
        java.TakeCalls();
    }

    // Turns an answer such as Open into the callback KV_RewardAd_DidOpen. Returns all events since
    // the last Play, also those raised outside it, and leaves the list empty.
    Lines Play(const Lines& answers) {
        for (const auto& answer : answers)
            AdSdkSays("KV_RewardAd_Did" + answer);
        return std::exchange(events, {});
    }

    const Ref<AdManager> ads = AdManager::Inst();
    Lines events;
};

TEST_F(RewardedAd, ClosesWithTheRewardOnlyIfThatCameSinceItWasShown) {
    StartSdk();
    // Before any ShowAd there is no current ad, so the id is null.
    EXPECT_THAT(Play({"Open"}), ElementsAre("OnAddOpen null"));
    ads->ShowAd("a", false, "unit");
    EXPECT_THAT(java.TakeCalls(), ElementsAre("showRewardVideo('unit')"));
    // The first Close follows the Reward and claims it; that uses it up, so the second reports
    // false. The last Reward comes after both.
    EXPECT_THAT(Play({"Open", "Click", "Reward", "Close", "Close", "Reward"}),
                ElementsAre("OnAddOpen 'a'", "OnAdClick 'a'", "OnAdReward 'a'", "OnAdClose 'a' true",
                            "OnAdClose 'a' false", "OnAdReward 'a'"));
    EXPECT_THAT(TakeLog(),
                testing::IsSupersetOf({"I OnInitSuccess", "I 显示广告", "I OnAddOpen AdID:a", "I OnAdClick AdID:a",
                                       "I OnAdReward AdID:a", "I OnAdClose AdID:a;CanClaimReward:True",
                                       "I OnAdClose AdID:a;CanClaimReward:False"}));
    // Showing b discards the reward left over from a, hence the false on its Close.
    ads->ShowAd("b", false, "unit");
    EXPECT_THAT(Play({"Close"}), ElementsAre("OnAdClose 'b' false"));
}

TEST_F(RewardedAd, AnAdFreePlayerIsPaidAtOnceEvenWithoutAnSdk) {
    EXPECT_FALSE(ads->IsAdReady());
    // Without a running SDK this ad raises no event at all. The next one, with the flag set,
    // closes with its reward at once.
    ads->ShowAd("a", false, "unit");
    ads->ShowAd("b", true, "unit");
    StartSdk(R"("no fill")");
    EXPECT_THAT(TakeLog(), Contains("E KVSDK init fail:no fill"));
    ads->ShowAd("c", true, "unit");
    // The events of b and c were raised before this Play. The SDK's own Reward and Close add
    // nothing.
    EXPECT_THAT(Play({"Reward", "Close"}), ElementsAre("OnAdClose 'b' true", "OnAdClose 'c' true"));
    EXPECT_THAT(java.TakeCalls(), IsEmpty());
}

TEST_F(RewardedAd, AHandlerCanShowTheNextAdWithoutChangingWhatTheOthersHear) {
    StartSdk();
    // Runs before the handler below and already replaces the current ad. That handler must still
    // hear the id and claim of the ad that closed.
    EventCenter::RegistEvent(AddEvent::OnAdClose,
                             [](const Text&, bool) { AdManager::Inst()->ShowAd("next", false, nullptr); });
    // Assigns instead of appending, which drops the line that the fixture's handler has just
    // added.
    EventCenter::RegistEvent(AddEvent::OnAdClose,
                             [this](const Text& id, bool claim) { events = {format("{} {}", id, claim)}; });
    ads->ShowAd("first", false, "unit");
    EXPECT_THAT(Play({"Reward", "Close"}), ElementsAre("first true"));
    // The reward of the first ad does not pass to the one shown from inside its Close.
    EXPECT_THAT(Play({"Close"}), ElementsAre("next false"));
}

TEST_F(RewardedAd, ALogSwitchFromBeforeTheStartIsSentAfterIt) {
    // There is no SDK to tell yet, so the switch is held back until after initSDK. The later one
    // goes out directly.
    ads->EnableLog(true);
    RunFrame();
    ads->EnableLog(false);
    EXPECT_THAT(java.TakeCalls(), ElementsAre(StartsWith("initSDK("), "setDebuggable(true)", "setDebuggable(false)"));
    EXPECT_EQ(TakeLog().back(), "I KVSDK目前为Debug模式，正式版需取消勾选isDebug");
}

using Attribution = ShellTest;

TEST_F(Attribution, StartsUnderTheOpenIdAndKeepsTheConversionData) {
    BootSettings::Current().attributionDevKey = "secret";
    BootSettings::Current().attributionAppId = "99";
    AppsFlyerMgr::Inst()->EnableDebug(true);
    // Creating the manager calls nothing yet; its start follows in the frames below, with the
    // customer id set before start.
    EXPECT_THAT(attribution.calls, IsEmpty());
    RunFor(20ms);
    EXPECT_THAT(attribution.calls, ElementsAre("debug false", "init 'secret' '99'", "customer 'open id'", "start"));

    // Even empty conversion data is saved. The other three callbacks only log.
    attribution.listener->onConversionDataSuccess("");
    attribution.listener->onConversionDataFail("a");
    attribution.listener->onAppOpenAttribution("b");
    attribution.listener->onAppOpenAttributionFailure("c");
    EXPECT_THAT(preferences.saved, ElementsAre(Pair("didReceiveConversionData", "")));
    EXPECT_THAT(TakeLog(), ElementsAre("I ===> ZentraCall instanced.",
                                       "I didReceiveConversionData: ", "I didReceiveConversionDataWithError: a",
                                       "I onAppOpenAttribution: b", "I onAppOpenAttributionFailure: c"));
}

TEST_F(Attribution, SendsAnEventAlsoWithoutPairs) {
    const auto manager = AppsFlyerMgr::Inst();
    manager->SendEvent("bare");
    // The null value stays null here, whereas the analytics manager sends an empty string.
    manager->SendEvent("list", "b", "1", "a", nullptr);
    manager->SendEvent("map", TextMap{{"a", "1"}});
    manager->SendEvent("pair", {{"a", "1"}});
    manager->SendEvent("pairs", {{"a", "1"}, {"b", "2"}});
    // A key without its value is refused: one error in the log and no event.
    manager->SendEvent("odd", "a");
    EXPECT_THAT(attribution.calls, ElementsAre("event 'bare'", "event 'list' b='1' a=null", "event 'map' a='1'",
                                               "event 'pair' a='1'", "event 'pairs' a='1' b='2'"));
    EXPECT_THAT(TakeLog(), ElementsAre("E Wrong Input"));
}

// The test sets the SDK's outcome, which decides how the next init or login ends.
class SocialLogin : public ShellTest {
protected:
    using Outcome = Host::OfflineSocialLogin::Outcome;
    Host::OfflineSocialLogin sdk;
};

TEST_F(SocialLogin, AFailedStartIsTriedAgainAtEachReturnToTheForegroundUntilItWorks) {
    sdk.outcome = Outcome::Fail;
    FBManager::Inst();
    RunFrame();
    EXPECT_THAT(TakeLog(), ElementsAre("E Facebook Init Fail!"));

    sdk.outcome = Outcome::Succeed;
    // Going to the background tries nothing. The first return starts the SDK, and the second finds
    // it running, so the count stays at 1.
    for (const auto& [paused, activations] : {std::pair{true, 0}, {false, 1}, {false, 1}}) {
        Scene::NotifyPause(paused);
        RunFrame();
        EXPECT_EQ(sdk.Activations(), activations);
    }
}

TEST_F(SocialLogin, EveryEndOfALoginIsBroadcast) {
    EventCenter::RegistEvent("FacebookEvent.Login", [](const LoginResult& result) {
        Log::Info(format("[{}] {} {}", join(result.grantedPermissions, ""), result.cancelled, result.error));
    });
    // Cancelling and failing share a log line; only the broadcast result tells them apart. Success
    // comes last and leaves a login for LogOut to end.
    const std::tuple<Outcome, const char*, const char*> cases[] = {
        {Outcome::Cancel, "I Facebook Login fail", "I [] true "},
        {Outcome::Fail, "I Facebook Login fail", "I [] false the login failed"},
        {Outcome::Succeed, "I Facebook Login Success", "I [email] false "},
    };
    for (const auto& [outcome, line, result] : cases) {
        sdk.outcome = outcome;
        FBManager::Inst()->Login({"email"});
        // Login returns before its result is known; the result is broadcast in the next frame.
        EXPECT_THAT(TakeLog(), IsEmpty());
        RunFrame();
        EXPECT_THAT(TakeLog(), ElementsAre(line, result));
    }
    FBManager::Inst()->LogOut();
    EXPECT_FALSE(sdk.IsLoggedIn());
}

TEST_F(SocialLogin, EveryManagerButTheCloudPlaceholderOutlastsASceneLoad) {
    // Held as Refs, which turn false once their component is destroyed. The empty scene loaded
    // below therefore shows which managers went with the old one.
    const Ref<Component> kept[] = {ORBSDKMgr::Inst(), AdManager::Inst(), AppsFlyerMgr::Inst(), FBManager::Inst()};
    const auto cloud = FirebaseMgr::Inst();
    EXPECT_EQ(cloud->LoadData("player"), "");
    Scene::Load([](Scene::Builder&) {});
    for (const auto& manager : kept)
        EXPECT_TRUE(manager) << manager->Owner()->Name();
    EXPECT_FALSE(cloud);
}

}  // namespace
