#include "Engine/Scene/Scene.h"
#include "SDKPackage/EveryCall.h"
#include "SDKPackage/ORBSDK/API/Logger.h"
#include "SDKPackage/ORBSDK/API/ZentraCall.h"
#include "SDKPackage/ORBSDK/API/ZentraObject.h"
#include "Support/FakeJava.h"
#include "Support/NativeMessages.h"

using namespace Engine;
using Api = ZentraApi;

namespace {

const std::string kInfo = "I ORBSDK-hollen-plugin==>";
const std::string kError = "E ORBSDK-hollen-plugin==>";

class Analytics : public EngineTest {
protected:
    void Init() {
        Api::initTraceSDKWithCallback("p", "c", success, fail);
        java.TakeCalls();
        TakeLog();
    }

    static std::string InitTrace(int zone) {
        return format("initTrace('ZentraSDK_Callback_Object', 'onNativeCallback', 'p', 'c', {})", zone);
    }

    Lines TakeHeard() { return std::exchange(heard, {}); }

    FakeJava java;
    Lines heard;
    const ResultCallback success = Recorder(heard, "success");
    const ResultCallback fail = Recorder(heard, "fail");
};

struct AnalyticsCall : Analytics, testing::WithParamInterface<FacadeCall> {};
INSTANTIATE_TEST_SUITE_P(Every, AnalyticsCall, testing::ValuesIn(kAnalyticsCalls));

TEST_P(AnalyticsCall, ReachesJavaOnceItsGuardAllows) {
    const auto& [guard, operation, make, expected] = GetParam();
    make();
    EXPECT_EQ(java.TakeCalls(), guard == Guard::None ? expected : Lines());
    EXPECT_EQ(java.opened, guard == Guard::None ? Lines{"com.morv.hollen.ZentraProxy"} : Lines());
    const std::map<Guard, Lines> lines{
        {Guard::None, {"I ===> ZentraCall instanced."}},
        {Guard::Proxy, {}},
        {Guard::Init, {format("I Fail to call {}(), please initialize the analysis SDK first!!!", operation)}}};
    EXPECT_EQ(TakeLog(), lines.at(guard));

    Api::becomeActive();
    java.TakeCalls();
    make();
    EXPECT_EQ(java.TakeCalls(), guard == Guard::Init ? Lines() : expected);

    Init();
    make();
    EXPECT_EQ(java.TakeCalls(), expected);
    EXPECT_EQ(java.opened.size(), 1u);
}

TEST_F(Analytics, QueriesReturnWhatJavaSaysAndItsFailuresReachTheCaller) {
    EXPECT_EQ(Api::getUserId(), "");
    Init();
    EXPECT_EQ(Api::getUserId(), "user id");
    EXPECT_EQ(Api::getOpenIdForAndroid(), "open id");
    java.results["getCustomerId"] = {};
    EXPECT_EQ(Api::getCustomerIdForAndroid(), nullptr);
    java.failing = "logKey";
    EXPECT_THROW(Api::traceKey("k"), JavaError);
}

TEST_F(Analytics, AnInitialisationThatRefusesAnIdDoesNotBlockTheNext) {
    const auto refusal = [](const char* name) {
        return format("{}===> ZentraCall.initTtraceSDK(), error: the value of parameter {} is null or empty.", kError,
                      name);
    };
    Api::initTraceSDK(nullptr, nullptr);
    Api::initTraceSDKWithCallback("p", "", success, fail);
    AnalyticsSays("OnOrbsdkInitFail");
    EXPECT_THAT(TakeLog(), testing::IsSupersetOf({refusal("productId"), refusal("channelId")}));
    EXPECT_THAT(java.TakeCalls(), ElementsAre("enalbeDebugMode(false)"));
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_FALSE(Api::isTraceSDKInited());

    Api::initTraceSDK("p", "c", ZentraConstant::ZentraSDKZoneEnum::ZentraSDKZoneDomestic);
    Api::initTraceSDK("p", "c");
    Api::initTraceSDKWithCallback("p", "c", success, fail);
    EXPECT_THAT(java.TakeCalls(), ElementsAre(InitTrace(1), "enalbeDebugMode(false)"));
    AnalyticsSays("OnOrbsdkInitFail");
    EXPECT_TRUE(Api::isTraceSDKInited());
}

TEST_F(Analytics, ANativeFailureEndsTheInitialisationAfterItsCallbackHasTraced) {
    Api::initTraceSDKWithCallback("p", "c", success, [](const Text& reason) { Api::traceKey(reason); });
    EXPECT_THAT(TakeLog(), ElementsAre("I ===> ZentraCall instanced.", kError + "api call initTtraceSDKWithCallback"));
    AnalyticsSays("ORBSDK_INIT_Fail", R"("offline")");
    EXPECT_THAT(TakeLog(), Contains("I call failDelegate   message:offline"));
    Api::traceKey("refused");
    EXPECT_THAT(java.TakeCalls(), ElementsAre(InitTrace(0), "logKey('offline')"));

    Api::initTraceSDKWithCallback("p", "c", success, nullptr);
    AnalyticsSays("OnOrbsdkInitFail");
    Api::initTraceSDK("p", "c");
    EXPECT_THAT(java.TakeCalls(), ElementsAre(InitTrace(0), InitTrace(0), "enalbeDebugMode(false)"));
}

TEST_F(Analytics, AKeyHasAtMost128Utf16Units) {
    Init();
    for (const auto& [character, most] : {std::pair{"k", 128}, {"统", 128}, {"😀", 64}}) {
        std::string key;
        for (int i = 0; i < most; ++i)
            key += character;
        Api::traceKey(key);
        Api::traceKey(key += 'k');
        Api::countKey(key);
        Api::traceString(key, nullptr);
        Api::traceDictionary(key, {});
        EXPECT_EQ(java.TakeCalls().size(), 1u);
        EXPECT_EQ(TakeLog(), Lines(4, kError + "the key's length must be lower than 128."));
    }
}

TEST_F(Analytics, AMapKeepsItsOrderAndCannotBreakOutOfItsJson) {
    Init();
    Api::traceDictionary("k", {{"z", nullptr}, {"a\"", "\\\n统/"}});
    EXPECT_THAT(java.TakeCalls(),
                ElementsAre(R"(logMap('k', '{ "array":[{"k":"z","v":""},{"k":"a\"","v":"\\\u000a统/"}]}'))"));
}

TEST_F(Analytics, ARefusedArgumentIsOneLineAtMostAndNoCall) {
    Init();
    const std::pair<std::function<void()>, Lines> cases[] = {
        {[] { Api::traceKey(nullptr); }, {}},
        {[] { Api::traceString("k", nullptr); }, {kError + "can't trace a null value."}},
        {[] { Api::traceDictionary("k", {}); }, {kError + "can't trace a null dictionary."}},
        {[] { Api::setFirebaseId(""); }, {kError + "firebaseId can not be null or error"}},
        {[] { Api::logZOQLogin("a", "b", "c", "", {}); },
         {kError + "===> fail to call logZOQLogin(), ggid can't be null."}},
        {[&] { Api::getConversionData("", success, fail); }, {}},
        {[&] { Api::getDeepLinkData(nullptr, success, fail); }, {}},
        {[] { ZentraCall().logReportPlayIdForIap("a", "", false, {}); },
         {kError + "===> ZentraCall.logReportPlayIdForIap(), error: the value of parameter receiptDataString is null "
                   "or empty."}},
        {[] { ZentraCall().logReportServerForIap("a", "", "", false, {}); },
         {kError + "===> ZentraCall.logReportServerForIap(), error: the value of parameter gameAccountServer is null "
                   "or empty."}},
        {[] { ORBSDK::Util::Logger::LogWarning(nullptr); }, {}},
        {[] { ORBSDK::Util::Logger::LogWarning(""); }, {"W ORBSDK-hollen-plugin==>"}},
    };
    for (const auto& [call, lines] : cases) {
        call();
        EXPECT_EQ(TakeLog(), lines);
    }
    EXPECT_THAT(java.TakeCalls(), IsEmpty());
}

TEST_F(Analytics, AReportNamesTheFirstOfItsArgumentsThatIsNull) {
    using A = const std::array<Text, 7>&;
    const std::tuple<const char*, void (*)(A), Lines> reports[] = {
        {"setCustomerId", [](A a) { Api::setCustomerIdForAndroid(a[0]); }, {"curstomerId"}},
        {"initDurationReport",
         [](A a) { Api::initDurationReport(a[0], a[1], a[2], a[3]); },
         {"serverName", "serverZone", "uid", "ggid"}},
        {"logReport",
         [](A a) { Api::traceZFLogReportForAndroid(a[0], a[1], a[2]); },
         {"gameAccountId", "iabPurchaseOriginalJson", "iabPurchaseSignature"}},
        {"logReportWithServer",
         [](A a) { Api::traceZFLogReportWithServerForAndroid(a[0], a[1], a[2], a[3]); },
         {"gameAccountId", "gameAccountServer", "iabPurchaseOriginalJson", "iabPurchaseSignature"}},
        {"guestLogin", [](A a) { Api::guestLogin(a[0]); }, {"playerId"}},
        {"portalLogin", [](A a) { Api::portalLogin(a[0], a[1]); }, {"gameAccountId", "portalId"}},
        {"facebookLogin", [](A a) { Api::facebookLogin(a[0], a[1], a[2]); }, {"gameAccountId", "openId", "openToken"}},
        {"twitterLogin",
         [](A a) { Api::twitterLogin(a[0], a[1], a[2], a[3]); },
         {"gameAccountId", "twitterId", "twitterUserName", "twitterAuthToken"}},
        {"huaweiLogin",
         [](A a) { Api::huaWeiLoginNonAuth(a[0], a[1], a[2], a[3]); },
         {"appId", "cpId", "gameServerId", "playerId"}},
        {"huaweiLogin",
         [](A a) { Api::huaweiLogin(a[0], a[1], a[2], a[3], a[4], a[5], a[6], "name"); },
         {"appId", "cpId", "gameServerId", "playerId", "playerSSign", "playerLevel", "ts"}},
        {"logCommonLogin",
         [](A a) { Api::logCommonLogin(a[0], a[1], a[2], {}); },
         {"loginType", "playerId", "loginToken"}},
        {"logZOQLogin",
         [](A a) { Api::logZOQLogin(a[0], a[1], nullptr, a[2], {}); },
         {"loginType", "playerId", "ggid"}},
    };
    Init();
    for (const auto& [operation, report, names] : reports) {
        std::array<Text, 7> arguments;
        for (std::size_t i = 0; i < names.size(); arguments[i++] = "x") {
            report(arguments);
            EXPECT_THAT(TakeLog(), ElementsAre(format("{}===> fail to call {}(), {} can't be null.", kError, operation,
                                                      names[i])));
        }
        EXPECT_THAT(java.TakeCalls(), IsEmpty());
        report(arguments);
        EXPECT_THAT(java.TakeCalls(), Not(IsEmpty())) << operation;
    }
}

TEST_F(Analytics, EachAnswerRunsItsOwnCallbackOnce) {
    Init();
    auto requests = kDataRequests;
    requests.emplace_back("OnMeasureData", Api::getMeasureData);
    for (const auto& [stem, request] : requests) {
        request(Recorder(heard, "replaced"), Recorder(heard, "replaced"));
        request(success, fail);
        for (const char* outcome : {"Success", "Success", "Fail", "Fail"})
            AnalyticsSays(stem + outcome);
        EXPECT_THAT(TakeHeard(), ElementsAre("success 'data'", "fail 'data'")) << stem;
    }
    AnalyticsSays("ORBSDK_INIT_Succeed");
    AnalyticsSays("OnOrbsdkInitSuccess");
    EXPECT_THAT(heard, ElementsAre("success 'init success'"));
    EXPECT_EQ(TakeLog().back(), kError + "===> can't run getInitSuccessCallback(), no delegate object.");
}

TEST_F(Analytics, TheReceiverLogsWhatItGetsAndTellsAMissingParameterFromANullOne) {
    Init();
    Api::getDeepLinkData("x", success, fail);
    AnalyticsSays("OnUserDLDataSuccess", "null");
    EXPECT_THAT(TakeLog(), ElementsAre(kInfo + NativeMessage("OnUserDLDataSuccess", "null"),
                                       kInfo + "===> onTargetCallback function: OnUserDLDataSuccess, msg:",
                                       kInfo + "Hollen_Callback_Message_Function_Appsflyer_OnDeepLinkDataSuccessk",
                                       kInfo + "deeplink getDeepLinkDataSucceedCallback"));
    Deliver("ZentraSDK_Callback_Object", NativeMessage("OnUserDLDataFail", "[5]", "another key"));
    EXPECT_THAT(heard, ElementsAre("success null", "fail ''"));

    AnalyticsSays("onorbsdkinitsuccess");
    EXPECT_EQ(TakeLog().back(), kError + "===> onTargetCallback unkown function:onorbsdkinitsuccess");
    Deliver("ZentraSDK_Callback_Object", R"({"callbackMessageKeyParameter":5})");
    EXPECT_EQ(TakeLog().back(), kError + "json string don't include func key :callbackMessageKeyFunctionName");
}

TEST_F(Analytics, ACallbackCanMakeTheNextRequestOfItsKind) {
    Init();
    Api::getPayUserLayer([&](const Text&) { Api::getPayUserLayer(success, fail); }, fail);
    AnalyticsSays("OnPayUserLayerSuccess");
    AnalyticsSays("OnPayUserLayerSuccess");
    EXPECT_THAT(heard, ElementsAre("success 'data'"));
}

TEST_F(Analytics, AMissingPlayerIdFailsAtOnceAndLeavesTheEarlierRequestWaiting) {
    Api::getABTestDataWithPlayerId(success, fail, "");
    Init();
    Api::getABTestData(Recorder(heard, "earlier"), nullptr);
    Api::getABTestDataWithPlayerId(success, fail, "");
    Api::getABTestDataWithPlayerId(success, nullptr, nullptr);
    AnalyticsSays("OnABTestDataSuccess");
    EXPECT_THAT(heard, ElementsAre("fail 'player id can not be empty'", "earlier 'data'"));
}

TEST_F(Analytics, HostileMessagesRunNothingAndEmptyNoSlot) {
    Init();
    for (const Text& message : HostileMessages("OnOrbsdkInitSuccess"))
        Deliver("ZentraSDK_Callback_Object", message);
    EXPECT_THAT(heard, IsEmpty());
    AnalyticsSays("OnOrbsdkInitSuccess");
    EXPECT_THAT(heard, ElementsAre("success 'data'"));
}

TEST_F(Analytics, TheCallbackObjectIsHiddenOutlastsScenesAndIsMadeAgainIfDestroyed) {
    Init();
    Scene::Load([](Scene::Builder&) {});
    const auto object = Scene::Find("ZentraSDK_Callback_Object");
    EXPECT_EQ(object->hideFlags, HideFlags::HideAndDontSave);
    object->Destroy();
    RunFrame();

    Api::getUserAdLayer(success, fail);
    AnalyticsSays("OnOrbsdkInitFail");
    AnalyticsSays("OnUserAdLayerSuccess");
    EXPECT_THAT(heard, ElementsAre("success 'data'"));
}

}  // namespace
