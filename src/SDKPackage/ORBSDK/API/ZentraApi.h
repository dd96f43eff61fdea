#pragma once

#include "Engine/OnePerProcess.h"
#include "Engine/TextMap.h"
#include "SDKPackage/ORBSDK/API/ZentraConstant.h"
#include "SDKPackage/ResultCallback.h"

/// The door to the analytics SDK. Main thread only. A refused argument is a log line and no effect; a failure of the
/// Java side reaches the caller as an `Engine::JavaError`.
class ONE_PER_PROCESS ZentraApi {
    using Text = Engine::Text;
    using TextMap = Engine::TextMap;

public:
    static constexpr auto iOS_SDK_Version = "4.1.1.4";
    static constexpr auto Android_SDK_Version = "4.2.0.5";
    static constexpr auto Hollen_Package_Version = "4.1.2.9";

    // The values of a `loginType`.
    static inline Text LoginTypeGuest = "guest";
    static inline Text LoginTypeZoq = "zoq";
    static inline Text LoginTypeFacebook = "facebook";
    static inline Text LoginTypeGoogleplay = "googleplay";
    static inline Text LoginTypeTwitter = "twitter";
    static inline Text LoginTypeInstagram = "instagram";
    static inline Text LoginTypeGamecenter = "gamecenter";
    static inline Text LoginTypeUlt = "ult";
    static inline Text LoginTypeApple = "apple";
    static inline Text LoginTypeOther = "other";

    // The facade counts as initialised from the request on, not from the SDK's answer, and then ignores further
    // requests. One that lacks an id does not count, and calls neither callback.
    static void initTraceSDK(const Text& productId, const Text& channelId);
    static void initTraceSDK(const Text& productId, const Text& channelId, ZentraConstant::ZentraSDKZoneEnum zone);
    static void initTraceSDKWithCallback(const Text& productId, const Text& channelId, ResultCallback success,
                                         ResultCallback fail);
    static bool isTraceSDKInited();

    /// Wraps `fail`, which may be null, so that the facade no longer counts as initialised once it has run.
    static ResultCallback failDelegate(ResultCallback fail);

    // These work at any time, and open the bridge if it is not open yet.

    static void enalbeDebugMode(bool isOpen);
    static void becomeActive();
    static void resignActive();
    static Text getOpenId();
    static Text getOpenIdForAndroid();
    static Text getCustomerIdForAndroid();
    static void setCustomerIdForAndroid(const Text& curstomerId);
    static void disableAccessPrivacyInformation();
    static void initDurationReport(const Text& serverName, const Text& serverZone, const Text& uid, const Text& ggid);

    static void guestLogin(const Text& playerId);
    static void portalLogin(const Text& playerId, const Text& portalId);
    static void facebookLogin(const Text& playerId, const Text& openId, const Text& openToken);
    static void twitterLogin(const Text& playerId, const Text& twitterId, const Text& twitterUserName,
                             const Text& twitterAuthToken);
    static void huaWeiLoginNonAuth(const Text& appId, const Text& cpId, const Text& gameServerId, const Text& playerId);
    static void huaweiLogin(const Text& appId, const Text& cpId, const Text& gameServerId, const Text& playerId,
                            const Text& playerSSign, const Text& playerLevel, const Text& ts, const Text& diplayName);
    /// `extension` is not sent.
    static void logCommonLogin(const Text& loginType, const Text& playerId, const Text& loginToken,
                               const TextMap& extension);
    static void logZOQLogin(const Text& loginType, const Text& playerId, const Text& loginToken, const Text& ggid,
                            const TextMap& extension);

    // These are refused with an info line while the facade is not initialised. A key has at most 128 UTF-16 units.

    static void traceKey(const Text& key);
    static void countKey(const Text& key);
    static void traceString(const Text& key, const Text& value);
    static void traceDictionary(const Text& key, const TextMap& dic);
    static Text getUserId();

    static void traceZFLogReportForAndroid(const Text& gameAccountId, const Text& iabPurchaseOriginalJson,
                                           const Text& iabPurchaseSignature, const TextMap& dic = {});
    static void traceZFLogReportWithServerForAndroid(const Text& gameAccountId, const Text& gameAccountServer,
                                                     const Text& iabPurchaseOriginalJson,
                                                     const Text& iabPurchaseSignature, const TextMap& dic = {});

    // These do nothing, silently, until another operation has opened the bridge. A data request replaces the callbacks
    // of the one before it of its kind, and either callback may be null.

    static void setAFId(const Text& afid);
    static void setFirebaseId(const Text& firebaseId);
    static void showHelper(const Text& pid, const Text& channel);

    static void getConversionData(const Text& afConversionData, ResultCallback success, ResultCallback fail);
    static void getDeepLinkData(const Text& afConversionData, ResultCallback success, ResultCallback fail);
    static void getPayUserLayer(ResultCallback success, ResultCallback fail);
    static void getUserAdLayer(ResultCallback success, ResultCallback fail);
    static void getABTestData(ResultCallback success, ResultCallback fail);
    static void getABTestDataWithPlayerId(ResultCallback success, ResultCallback fail, const Text& playerId);
    /// Asks for nothing: the callbacks wait for what the SDK sends of its own accord.
    static void getMeasureData(ResultCallback success, ResultCallback fail);

    // For iOS. On this platform they send nothing.

    static void logATTStatusForIos();
    static void traceThirdpartyZFLogReportForIos(const Text& playerId, const Text& thirdparty,
                                                 const Text& receiptDataString);
    static void traceThirdpartyZFLogReportWithServerForIos(const Text& playerId, const Text& gameAccountServer,
                                                           const Text& thirdparty, const Text& receiptDataString);
    static void traceZFLogReportWithPlayerIdForIos(const Text& playerId, const Text& receiptDataString, bool isbase64,
                                                   const TextMap& dic = {});
    static void traceZFLogReportWithServerForIos(const Text& playerId, const Text& gameAccountServer,
                                                 const Text& receiptDataString, bool isbase64, const TextMap& dic = {});
};
