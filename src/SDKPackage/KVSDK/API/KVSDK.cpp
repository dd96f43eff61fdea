/*
 * Starts the ad SDK once and passes the ad calls on to a single native call object. That object
 * exists from initSdk onwards; before that, Forward has nowhere to send a call. The SDK's answer
 * comes back through InternalOnInitCompleted, which records whether it was a failure and runs one
 * of the two stored callbacks. The same record decides how a repeated initSdk is answered.
 */
#include "SDKPackage/KVSDK/API/KVSDK.h"

#include <memory>
#include <utility>

#include "Engine/Log.h"
#include "Engine/ScopeExit.h"
#include "SDKPackage/KVSDK/API/KVSDKNativeCall.h"

using namespace Engine;

namespace Vantor {
namespace {

bool _sInited = false;
std::unique_ptr<KVSDKNativeCall> nativeCall;
ResultCallback initSuccessCallback;
ResultCallback initFailedCallback;
bool initHasFailed = false;

// Only the text "success" counts as success. A null message reaches the callback as an empty text.
void InternalOnInitCompleted(const Text& message) {
    initHasFailed = message != "success";
    (initHasFailed ? initFailedCallback : initSuccessCallback)(message.Or(""));
}

void AnswerRepeatedInit() {
    constexpr auto repeated = "The sdk has been initialized, please do not repeat the initialization";
    // A failure callback that tries again would otherwise be answered until the stack runs out.
    static bool reportingFailure = false;
    // Also taken while the first answer is still pending, because initHasFailed starts out false.
    if (!initHasFailed) {
        initSuccessCallback(repeated);
    } else if (!std::exchange(reportingFailure, true)) {
        // An initSdk call made inside the failure callback finds the flag set and returns without
        // an answer. The flag is cleared even if the callback throws, so a later call is answered
        // again.
        const ScopeExit reported([] { reportingFailure = false; });
        initFailedCallback(repeated);
    }
}

template <class Result, class... Parameters, class... Arguments>
Result Forward(Result (KVSDKNativeCall::*operation)(Parameters...), Arguments&&... arguments) {
    // Result() is false for the queries and is valid for void too, so one template serves both
    // kinds of operation.
    return nativeCall ? (*nativeCall.*operation)(std::forward<Arguments>(arguments)...) : Result();
}

}  // namespace

void KVSDK::initSdk(ResultCallback onSuccess, ResultCallback onFailed) {
    // Checked before _sInited, so a repeated call that lacks a callback is logged and not
    // answered.
    if (!onSuccess || !onFailed) {
        Log::Error("KVSDK-Hollen Init failed !! ,set init callback first!!");
        return;
    }
    if (_sInited) {
        AnswerRepeatedInit();
        return;
    }
    // Made before _sInited is set: if the constructor throws, a later call can start afresh.
    nativeCall = std::make_unique<KVSDKNativeCall>();
    initSuccessCallback = std::move(onSuccess);
    _sInited = true;
    initFailedCallback = std::move(onFailed);
    // Comes last because the answer runs the stored callbacks without checking that they are set.
    nativeCall->initSDK(InternalOnInitCompleted);
}

bool KVSDK::isRewardReady() {
    return Forward(&KVSDKNativeCall::isRewardAdReady);
}

// Callbacks given before initSdk are dropped and not kept for later, so the setters must be called
// after it.
void KVSDK::setRewardCallback(AdCallback didOpen, AdCallback didClick, AdCallback didClose, AdCallback didReward) {
    Forward(&KVSDKNativeCall::setRewardCallback, didOpen, didClick, didClose, didReward);
}

void KVSDK::showRewardAd(const Text& cpAdUnitID) {
    Forward(&KVSDKNativeCall::showRewardAd, cpAdUnitID);
}

bool KVSDK::isInterstitialReady(const Text& cpAdUnitID) {
    return Forward(&KVSDKNativeCall::isInterstitialAdReady, cpAdUnitID);
}

void KVSDK::setInterstitialCallback(AdCallback didOpen, AdCallback didClick, AdCallback didClose) {
    Forward(&KVSDKNativeCall::setInterstitialCallback, didOpen, didClick, didClose);
}

void KVSDK::showInterstitialAd(const Text& cpAdUnitID) {
    Forward(&KVSDKNativeCall::showInterstitialAd, cpAdUnitID);
}

void KVSDK::setBannerCallback(AdCallback didShow, AdCallback didClick) {
    Forward(&KVSDKNativeCall::setBannerCallback, didShow, didClick);
}

void KVSDK::showBannerAd(const Text& cpAdUnitID, double x, double y, double width, double height) {
    Forward(&KVSDKNativeCall::showBannerAd, cpAdUnitID, x, y, width, height);
}

void KVSDK::showAndroidBannerAdAtBottom(const Text& cpAdUnitID) {
    Forward(&KVSDKNativeCall::showAndroidBannerAdAtBottom, cpAdUnitID);
}

void KVSDK::showAndroidBannerAdAtTop(const Text& cpAdUnitID) {
    Forward(&KVSDKNativeCall::showAndroidBannerAdAtTop, cpAdUnitID);
}

void KVSDK::removeBannerAd(const Text& cpAdUnitID) {
    Forward(&KVSDKNativeCall::removeBannerAd, cpAdUnitID);
}

void KVSDK::openLog(bool open) {
    Forward(&KVSDKNativeCall::openLogNativeCall, open);
}

void KVSDK::grantConsent() {
    Forward(&KVSDKNativeCall::grantConsentNativeCall);
}

void KVSDK::revokeConsent() {
    Forward(&KVSDKNativeCall::revokeConsentNativeCall);
}

void KVSDK::ShowAdmobTestSuite() {
    Forward(&KVSDKNativeCall::ShowAdmobTestSuite);
}

void KVSDK::ShowMaxTestSuite() {
    Forward(&KVSDKNativeCall::ShowMaxTestSuite);
}

}  // namespace Vantor
