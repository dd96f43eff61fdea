#pragma once

#include "SDKPackage/KVSDK/API/KVSDK.h"
#include "SDKPackage/ORBSDK/API/ZentraApi.h"
#include "Support/EngineTest.h"

// Every operation of the two facades that reaches Java once the SDK is started, and some that must not. The rules are
// tested with these against a fake, and the names and signatures against the real JVM.

enum class Guard { None, Proxy, Init };

struct FacadeCall {
    Guard guard;
    const char* operation;
    void (*make)();
    Lines java;
};

// clang-format off
#define CALL(operation, ...) #operation, [] { ZentraApi::operation(__VA_ARGS__); }
#define PAIRS R"('{ "array":[{"k":"a","v":"1"}]}')"
inline const std::vector<FacadeCall> kAnalyticsCalls{
    {Guard::None, CALL(enalbeDebugMode, true), {"enalbeDebugMode(true)"}},
    {Guard::None, CALL(becomeActive), {"onAppResume()"}},
    {Guard::None, CALL(resignActive), {"onAppPause()"}},
    {Guard::None, CALL(getOpenId), {"getOpenId()"}},
    {Guard::None, CALL(getOpenIdForAndroid), {"getOpenId()"}},
    {Guard::None, CALL(getCustomerIdForAndroid), {"getCustomerId()"}},
    {Guard::None, CALL(setCustomerIdForAndroid, ""), {"setCustomerId('')"}},
    {Guard::None, CALL(disableAccessPrivacyInformation), {"disableAccessPrivacyInformation()"}},
    {Guard::None, CALL(initDurationReport, "a", "", "c", "d"), {"initReport('a', '', 'c', 'd')", "onAppResume()"}},
    {Guard::None, CALL(guestLogin, "a"), {"guestLogin('a')"}},
    {Guard::None, CALL(portalLogin, "a", "b"), {"portalLogin('a', 'b')"}},
    {Guard::None, CALL(facebookLogin, "a", "b", "secret"), {"facebookLogin('a', 'b', 'secret')"}},
    {Guard::None, CALL(twitterLogin, "a", "b", "c", "secret"), {"twitterLogin('a', 'b', 'c', 'secret')"}},
    {Guard::None, CALL(huaWeiLoginNonAuth, "a", "b", "c", "d"), {"huaWeiLoginNonAuth('a', 'b', 'c', 'd')"}},
    {Guard::None, CALL(huaweiLogin, "a", "b", "c", "d", "secret", "f", "g", nullptr),
        {"huaWeiLogin('a', 'b', 'c', 'd', 'secret', 'f', 'g', '')"}},
    {Guard::None, CALL(logCommonLogin, "a", "b", "secret", {{"a", "1"}}), {"commonLogin('a', 'b', 'secret')"}},
    {Guard::None, CALL(logZOQLogin, "a", "b", "secret", "d", {}), {"loginWithZOQDK('a', 'b', 'd', 'secret', '')"}},
    {Guard::None, CALL(logZOQLogin, "a", "b", "secret", "d", {{"a", "1"}}),
        {"loginWithZOQDK('a', 'b', 'd', 'secret', " PAIRS ")"}},

    {Guard::Init, CALL(traceKey, ""), {"logKey('')"}},
    {Guard::Init, CALL(countKey, "k"), {"countKey('k')"}},
    {Guard::Init, CALL(traceString, "k", ""), {"logString('k', '')"}},
    {Guard::Init, CALL(traceDictionary, "k", {{"a", "1"}}), {"logMap('k', " PAIRS ")"}},
    {Guard::Init, CALL(getUserId), {"getUserId()"}},
    {Guard::Init, CALL(traceZFLogReportForAndroid, "a", R"({"purchaseToken":"secret"})", "secret"),
        {R"(logReportWithExtraJson('a', '{"purchaseToken":"secret"}', 'secret', ''))"}},
    {Guard::Init, CALL(traceZFLogReportWithServerForAndroid, "a", "b", "c", "secret", {{"a", "1"}}),
        {"logReportWithServerAndExtraJson('a', 'b', 'c', 'secret', " PAIRS ")"}},
    {Guard::Init, CALL(traceThirdpartyZFLogReportForIos, "a", "b", nullptr), {}},
    {Guard::Init, CALL(traceThirdpartyZFLogReportWithServerForIos, "a", "b", "c", "d"), {}},
    {Guard::Init, CALL(traceZFLogReportWithPlayerIdForIos, "a", "b", true), {}},
    {Guard::Init, CALL(traceZFLogReportWithServerForIos, "a", "b", "c", true, {{"a", "1"}}), {}},

    {Guard::Proxy, CALL(setAFId, nullptr), {"setAFId(null)"}},
    {Guard::Proxy, CALL(setFirebaseId, "a"), {"setFirebaseId('a')"}},
    {Guard::Proxy, CALL(showHelper, "a", nullptr), {"showHelper('a', null)"}},
    {Guard::Proxy, CALL(logATTStatusForIos), {}},
    {Guard::Proxy, CALL(getConversionData, "a", {}, {}), {"getConversionData('a')"}},
    {Guard::Proxy, CALL(getDeepLinkData, "a", {}, {}), {"getDLData('a')"}},
    {Guard::Proxy, CALL(getPayUserLayer, {}, {}), {"getPayUserLayer()"}},
    {Guard::Proxy, CALL(getUserAdLayer, {}, {}), {"getUserAdLayer()"}},
    {Guard::Proxy, CALL(getABTestData, {}, {}), {"getABTestData()"}},
    {Guard::Proxy, CALL(getABTestDataWithPlayerId, {}, {}, "a"), {"getABTestData('a')"}},
    {Guard::Proxy, CALL(getMeasureData, {}, {}), {}},
};
#undef PAIRS
#undef CALL

#define CALL(operation, ...) Guard::Init, #operation, [] { Vantor::KVSDK::operation(__VA_ARGS__); }
inline const std::vector<FacadeCall> kAdCalls{
    {CALL(isRewardReady), {"isRewardReady()"}},
    {CALL(showRewardAd, ""), {"showRewardVideo('')"}},
    {CALL(showRewardAd, nullptr), {"showRewardVideo('reward_vedio')"}},
    {CALL(isInterstitialReady, "a"), {"isInterstitialReady('a')"}},
    {CALL(showInterstitialAd, "a"), {"showInterstitial('a')"}},
    {CALL(showBannerAd, "a", 1, 2, 3, 4), {}},
    {CALL(showAndroidBannerAdAtTop, "a"), {"showTopBanner('a')"}},
    {CALL(showAndroidBannerAdAtBottom, "a"), {"showBottomBanner('a')"}},
    {CALL(removeBannerAd, "a"), {"removeBanner('a')"}},
    {CALL(openLog, true), {"setDebuggable(true)"}},
    {CALL(grantConsent), {"grantConsent()"}},
    {CALL(revokeConsent), {"revokeConsent()"}},
    {CALL(ShowAdmobTestSuite), {"showTestSuite()"}},
    {CALL(ShowMaxTestSuite), {"showTestSuite()"}},
};
#undef CALL
// clang-format on

inline void PrintTo(const FacadeCall& call, std::ostream* out) {
    *out << call.operation;
}

/// The data requests that the analytics SDK answers, by the stem of their answers' names.
inline const std::vector<std::pair<std::string, void (*)(ResultCallback, ResultCallback)>> kDataRequests{
    {"AF_OnConversionData", [](ResultCallback a, ResultCallback b) { ZentraApi::getConversionData("x", a, b); }},
    {"OnUserDLData", [](ResultCallback a, ResultCallback b) { ZentraApi::getDeepLinkData("x", a, b); }},
    {"OnPayUserLayer", ZentraApi::getPayUserLayer},
    {"OnUserAdLayer", ZentraApi::getUserAdLayer},
    {"OnABTestData", ZentraApi::getABTestData},
    {"OnABTestData", [](ResultCallback a, ResultCallback b) { ZentraApi::getABTestDataWithPlayerId(a, b, "x"); }},
};
