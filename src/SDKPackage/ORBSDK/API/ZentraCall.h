#pragma once

#include "Engine/TextMap.h"
#include "SDKPackage/ORBSDK/API/ZentraConstant.h"
#include "SDKPackage/ResultCallback.h"

/// Checks arguments and calls the analytics SDK's Java proxy class. A refused argument is an error line and no call;
/// a failure of the Java side reaches the caller as an `Engine::JavaError`. Games go through `ZentraApi`.
class ZentraCall {
    using Text = Engine::Text;
    using TextMap = Engine::TextMap;
    using Zone = ZentraConstant::ZentraSDKZoneEnum;

public:
    /// Makes the callback object and opens the Java class, where that has not been done yet.
    ZentraCall();

    // False when an id is refused.
    bool initTtraceSDK(const Text& productId, const Text& channelId, Zone zone = Zone::ZentraSDKZoneForeign);
    bool initTtraceSDKWithCallback(const Text& productId, const Text& channelId, ResultCallback success,
                                   ResultCallback fail);

    /// Always returns the empty text.
    Text enalbeDebugMode(bool isOpen);
    void becomeActive();
    void resignActive();

    // Events.
    void logKey(const Text& key);
    void countKey(const Text& key);
    void logString(const Text& key, const Text& value);
    void logDictionary(const Text& key, const TextMap& dic);

    // Identity and privacy.
    Text getOpenId();
    Text getUserId();
    Text getCustomerId();
    void setCustomerId(const Text& curstomerId);
    void setAFId(const Text& afid);
    void setFirebaseId(const Text& id);
    void disableAccessPrivacyInformation();
    void initDurationReport(const Text& serverName, const Text& serverZone, const Text& uid, const Text& ggid);
    void showHelper(const Text& pid, const Text& channel);

    // Data requests.
    void getConversionData(const Text& afConversionData, ResultCallback success, ResultCallback fail);
    void getDeepLinknData(const Text& afConversionData, ResultCallback success, ResultCallback fail);
    void getPayUserLayer(ResultCallback success, ResultCallback fail);
    void getUserAdLayer(ResultCallback success, ResultCallback fail);
    void getABTestData(ResultCallback success, ResultCallback fail);
    void getABTestDataWithPlayerId(ResultCallback success, ResultCallback fail, const Text& playerId);
    void getMeasureData(ResultCallback success, ResultCallback fail);

    // Purchases.
    void logReport(const Text& gameAccountId, const Text& iabPurchaseOriginalJson, const Text& iabPurchaseSignature,
                   const TextMap& dic);
    void logReportWithServer(const Text& gameAccountId, const Text& gameAccountServer,
                             const Text& iabPurchaseOriginalJson, const Text& iabPurchaseSignature, const TextMap& dic);

    // Logins.
    void guestLogin(const Text& playerId);
    void portalLogin(const Text& playerId, const Text& portalId);
    void facebookLogin(const Text& playerId, const Text& openId, const Text& openToken);
    void twitterLogin(const Text& playerId, const Text& twitterId, const Text& twitterUserName,
                      const Text& twitterAuthToken);
    void huaWeiLoginNonAuth(const Text& appId, const Text& cpId, const Text& gameServerId, const Text& playerId);
    void huaweiLogin(const Text& appId, const Text& cpId, const Text& gameServerId, const Text& playerId,
                     const Text& playerSSign, const Text& playerLevel, const Text& ts, const Text& displayname);
    void logCommonLogin(const Text& loginType, const Text& playerId, const Text& loginToken);
    void logZOQLogin(const Text& loginType, const Text& playerId, const Text& loginToken, const Text& ggid,
                     const Text& extensionJson);

    // For iOS. On this platform they check their arguments and send nothing.
    void LogATTStatus() {}
    void logReportPlayIdForIap(const Text& playerId, const Text& receiptDataString, bool isbase64, const TextMap& dic);
    void logReportServerForIap(const Text& playerId, const Text& gameAccountServer, const Text& receiptDataString,
                               bool isbase64, const TextMap& dic);
};
