/*
 * Forwards static calls to one shared ZentraCall, which is made on first use and then kept. Two
 * pieces of state decide what gets through: a flag for a requested initialisation, and whether the
 * object exists at all. Logins, app lifecycle and customer id calls make the object when it is
 * missing, tracing calls need the flag, and attribution and layer requests need only the object. A
 * failure reported through the wrapped callback clears the flag but keeps the object, so a new
 * initialisation can follow.
 */
#include "SDKPackage/ORBSDK/API/ZentraApi.h"

#include <memory>

#include "Engine/Format.h"
#include "Engine/Log.h"
#include "SDKPackage/ORBSDK/API/KeyValueArray.h"
#include "SDKPackage/ORBSDK/API/Logger.h"
#include "SDKPackage/ORBSDK/API/ZentraCall.h"

using namespace Engine;
using Zone = ZentraConstant::ZentraSDKZoneEnum;

namespace {

// Kept apart from the pointer below, because the object can exist while no initialisation has been
// requested, for example after becomeActive() alone.
bool isInited = false;
std::unique_ptr<ZentraCall> vantorCall;

// If the constructor throws, nothing is assigned, and the next call tries again.
ZentraCall& instanceOfCall() {
    if (!vantorCall)
        vantorCall = std::make_unique<ZentraCall>();
    return *vantorCall;
}

/// When it passes, `vantorCall` is there: every initialisation makes it before it sets the flag.
bool RequireInit(const char* operation) {
    if (!isInited)
        Log::Info(format("Fail to call {}(), please initialize the analysis SDK first!!!", operation));
    return isInited;
}

}  // namespace

// The foreign zone reaches Java as 0; the domestic one would be sent as 1.
void ZentraApi::initTraceSDK(const Text& productId, const Text& channelId) {
    initTraceSDK(productId, channelId, Zone::ZentraSDKZoneForeign);
}

void ZentraApi::initTraceSDK(const Text& productId, const Text& channelId, Zone zone) {
    if (isInited)
        return;
    // The result becomes the flag: a null or empty id gives false, so a later call with proper ids
    // is still let through.
    isInited = instanceOfCall().initTtraceSDK(productId, channelId, zone);
    // Runs even when the ids were refused, since it needs only the object that the line above has
    // made. It also undoes an earlier enalbeDebugMode(true), so debug mode has to be switched on
    // after this call.
    vantorCall->enalbeDebugMode(false);
}

// Takes no zone, which means the request goes out as foreign, and leaves debug mode as it is.
void ZentraApi::initTraceSDKWithCallback(const Text& productId, const Text& channelId, ResultCallback success,
                                         ResultCallback fail) {
    if (isInited)
        return;
    // Made before the flag is set. If this throws, the flag stays false and RequireInit's promise
    // about the object still holds.
    ZentraCall& call = instanceOfCall();
    // Set before the request and not from its result: if the failure callback ran during the call,
    // a later assignment of true would overwrite the false that it had stored.
    isInited = true;
    // False comes back only for refused ids, before anything has gone to Java, so the flag is
    // taken back and a corrected request can follow.
    if (!call.initTtraceSDKWithCallback(productId, channelId, std::move(success), failDelegate(std::move(fail))))
        isInited = false;
}

bool ZentraApi::isTraceSDKInited() {
    return isInited;
}

// The returned callback owns `fail`, so it can run long after the caller has returned. The flag
// needs no capture because it is a file-level variable.
ResultCallback ZentraApi::failDelegate(ResultCallback fail) {
    return [fail = std::move(fail)](const Text& message) {
        Log::Info("call failDelegate   message:" + message.Str());
        // Before the flag is cleared, so that the callback can still trace.
        if (fail)
            fail(message);
        isInited = false;
    };
}

void ZentraApi::enalbeDebugMode(bool isOpen) {
    instanceOfCall().enalbeDebugMode(isOpen);
}

void ZentraApi::becomeActive() {
    instanceOfCall().becomeActive();
}

void ZentraApi::resignActive() {
    instanceOfCall().resignActive();
}

Text ZentraApi::getOpenId() {
    return instanceOfCall().getOpenId();
}

Text ZentraApi::getOpenIdForAndroid() {
    return getOpenId();
}

Text ZentraApi::getCustomerIdForAndroid() {
    return instanceOfCall().getCustomerId();
}

void ZentraApi::setCustomerIdForAndroid(const Text& curstomerId) {
    instanceOfCall().setCustomerId(curstomerId);
}

void ZentraApi::disableAccessPrivacyInformation() {
    instanceOfCall().disableAccessPrivacyInformation();
}

void ZentraApi::initDurationReport(const Text& serverName, const Text& serverZone, const Text& uid, const Text& ggid) {
    instanceOfCall().initDurationReport(serverName, serverZone, uid, ggid);
}

void ZentraApi::guestLogin(const Text& playerId) {
    instanceOfCall().guestLogin(playerId);
}

void ZentraApi::portalLogin(const Text& playerId, const Text& portalId) {
    instanceOfCall().portalLogin(playerId, portalId);
}

void ZentraApi::facebookLogin(const Text& playerId, const Text& openId, const Text& openToken) {
    instanceOfCall().facebookLogin(playerId, openId, openToken);
}

void ZentraApi::twitterLogin(const Text& playerId, const Text& twitterId, const Text& twitterUserName,
                             const Text& twitterAuthToken) {
    instanceOfCall().twitterLogin(playerId, twitterId, twitterUserName, twitterAuthToken);
}

void ZentraApi::huaWeiLoginNonAuth(const Text& appId, const Text& cpId, const Text& gameServerId,
                                   const Text& playerId) {
    instanceOfCall().huaWeiLoginNonAuth(appId, cpId, gameServerId, playerId);
}

void ZentraApi::huaweiLogin(const Text& appId, const Text& cpId, const Text& gameServerId, const Text& playerId,
                            const Text& playerSSign, const Text& playerLevel, const Text& ts, const Text& diplayName) {
    instanceOfCall().huaweiLogin(appId, cpId, gameServerId, playerId, playerSSign, playerLevel, ts, diplayName);
}

void ZentraApi::logCommonLogin(const Text& loginType, const Text& playerId, const Text& loginToken, const TextMap&) {
    instanceOfCall().logCommonLogin(loginType, playerId, loginToken);
}

void ZentraApi::logZOQLogin(const Text& loginType, const Text& playerId, const Text& loginToken, const Text& ggid,
                            const TextMap& extension) {
    // An empty map converts to a null Text; Or swaps that for the literal, so the extension
    // argument is not null.
    instanceOfCall().logZOQLogin(loginType, playerId, loginToken, ggid, dicationaryToString(extension).Or(""));
}

// The name in the refusal line comes from __func__, so it reads "Fail to call traceKey(), ...".
// The key itself is checked later, in ZentraCall::logKey.
void ZentraApi::traceKey(const Text& key) {
    if (RequireInit(__func__))
        vantorCall->logKey(key);
}

void ZentraApi::countKey(const Text& key) {
    if (RequireInit(__func__))
        vantorCall->countKey(key);
}

void ZentraApi::traceString(const Text& key, const Text& value) {
    if (RequireInit(__func__))
        vantorCall->logString(key, value);
}

void ZentraApi::traceDictionary(const Text& key, const TextMap& dic) {
    if (RequireInit(__func__))
        vantorCall->logDictionary(key, dic);
}

// After a failed initialisation the object still exists, but the cleared flag keeps Java from
// being asked.
Text ZentraApi::getUserId() {
    return RequireInit(__func__) ? vantorCall->getUserId() : "";
}

void ZentraApi::traceZFLogReportForAndroid(const Text& gameAccountId, const Text& iabPurchaseOriginalJson,
                                           const Text& iabPurchaseSignature, const TextMap& dic) {
    if (RequireInit(__func__))
        vantorCall->logReport(gameAccountId, iabPurchaseOriginalJson, iabPurchaseSignature, dic);
}

void ZentraApi::traceZFLogReportWithServerForAndroid(const Text& gameAccountId, const Text& gameAccountServer,
                                                     const Text& iabPurchaseOriginalJson,
                                                     const Text& iabPurchaseSignature, const TextMap& dic) {
    if (RequireInit(__func__))
        vantorCall->logReportWithServer(gameAccountId, gameAccountServer, iabPurchaseOriginalJson, iabPurchaseSignature,
                                        dic);
}

// Tests the pointer and not the flag: after becomeActive() alone the id reaches Java, although
// traceKey() would still be refused.
void ZentraApi::setAFId(const Text& afid) {
    if (vantorCall)
        vantorCall->setAFId(afid);
}

// The id is checked before the pointer, so an empty id logs an error even while there is no
// object, whereas a good id is dropped without a line at that time.
void ZentraApi::setFirebaseId(const Text& firebaseId) {
    if (firebaseId.IsNullOrEmpty())
        ORBSDK::Util::Logger::LogError("firebaseId can not be null or error");
    else if (vantorCall)
        vantorCall->setFirebaseId(firebaseId);
}

void ZentraApi::showHelper(const Text& pid, const Text& channel) {
    if (vantorCall)
        vantorCall->showHelper(pid, channel);
}

// A null or empty afConversionData ends here: no request goes out, neither callback runs, and
// those of an earlier request stay registered.
void ZentraApi::getConversionData(const Text& afConversionData, ResultCallback success, ResultCallback fail) {
    if (vantorCall && !afConversionData.IsNullOrEmpty())
        vantorCall->getConversionData(afConversionData, std::move(success), std::move(fail));
}

void ZentraApi::getDeepLinkData(const Text& afConversionData, ResultCallback success, ResultCallback fail) {
    if (vantorCall && !afConversionData.IsNullOrEmpty())
        vantorCall->getDeepLinknData(afConversionData, std::move(success), std::move(fail));
}

void ZentraApi::getPayUserLayer(ResultCallback success, ResultCallback fail) {
    if (vantorCall)
        vantorCall->getPayUserLayer(std::move(success), std::move(fail));
}

void ZentraApi::getUserAdLayer(ResultCallback success, ResultCallback fail) {
    if (vantorCall)
        vantorCall->getUserAdLayer(std::move(success), std::move(fail));
}

void ZentraApi::getABTestData(ResultCallback success, ResultCallback fail) {
    if (vantorCall)
        vantorCall->getABTestData(std::move(success), std::move(fail));
}

// Shares its callback slot with getABTestData(), so starting either request replaces the callbacks
// of the other.
void ZentraApi::getABTestDataWithPlayerId(ResultCallback success, ResultCallback fail, const Text& playerId) {
    if (!vantorCall)
        return;
    // A missing id is answered through `fail` at once, before this method returns, and leaves the
    // registered callbacks alone. Without an object the method has already returned, and not even
    // `fail` runs.
    if (!playerId.IsNullOrEmpty())
        vantorCall->getABTestDataWithPlayerId(std::move(success), std::move(fail), playerId);
    else if (fail)
        fail("player id can not be empty");
}

void ZentraApi::getMeasureData(ResultCallback success, ResultCallback fail) {
    if (vantorCall)
        vantorCall->getMeasureData(std::move(success), std::move(fail));
}

void ZentraApi::logATTStatusForIos() {
    if (vantorCall)
        vantorCall->LogATTStatus();
}

// The arguments are ignored. What remains is the info line that RequireInit writes while the flag
// is off; its result is not needed.
void ZentraApi::traceThirdpartyZFLogReportForIos(const Text&, const Text&, const Text&) {
    RequireInit(__func__);
}

void ZentraApi::traceThirdpartyZFLogReportWithServerForIos(const Text&, const Text&, const Text&, const Text&) {
    RequireInit(__func__);
}

void ZentraApi::traceZFLogReportWithPlayerIdForIos(const Text&, const Text&, bool, const TextMap&) {
    RequireInit(__func__);
}

void ZentraApi::traceZFLogReportWithServerForIos(const Text&, const Text&, const Text&, bool, const TextMap&) {
    RequireInit(__func__);
}
