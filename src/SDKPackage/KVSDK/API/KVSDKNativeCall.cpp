/*
 * Drives the ad SDK through static methods of one Java class, while the callbacks stay on the C++
 * side in KVSDKNativeCallback. initSDK tells Java the name of that object and its method, to which
 * the answers are then addressed. Operations that take an id check it for null first, and all but
 * the rewarded ad go no further without one. The Java class is shared by all instances and is
 * opened by the first constructor that succeeds.
 */
#include "SDKPackage/KVSDK/API/KVSDKNativeCall.h"

#include <optional>

#include "Engine/Format.h"
#include "Engine/Log.h"
#include "Engine/Services/Java.h"
#include "SDKPackage/KVSDK/API/KVSDKNativeCallback.h"
#include "SDKPackage/KVSDK/API/KvProxyNames.h"

using namespace Engine;

namespace Vantor {
namespace {

using namespace KvProxyNames;

// The constructor opens it, so it is there whenever a KVSDKNativeCall is.
std::optional<JavaClass> jc;

// Logs a null id and returns false, so that callers can skip the Java call. The operation is just
// text for the log and need not match the method's name: removeBannerAd passes "removeBanner".
bool IsPresent(const char* operation, const char* parameter, const Text& id) {
    if (id.IsNull())
        Log::Info(format("===> call {}(), the param {} can't be null. ", operation, parameter));
    return !id.IsNull();
}

}  // namespace

KVSDKNativeCall::KVSDKNativeCall() {
    // Done by each new instance, so the callback object points to the latest one, whereas the Java
    // class is opened only if it is not open yet.
    KVSDKNativeCallback::getInstance()->setKVSDKNativeCall(this);
    if (!jc) {
        Log::Info("===> KVSDKNativeCall instanced");
        jc.emplace(JavaClassName);
    }
}

void KVSDKNativeCall::initSDK(ResultCallback completed) {
    constexpr auto object = KVSDKNativeCallback::Hollen_Callback_Class_Name;
    constexpr auto method = KVSDKNativeCallback::Hollen_Callback_Function_Name;
    // Stored before Java is called, so that an answer finds its action however early it comes.
    KVSDKNativeCallback::getInstance()->setInitSDKCallback(std::move(completed));
    Log::Info(format("===> init android call:{}", object));
    Log::Info(format("===> init android fun:{}", method));
    // The returned text is not used. The outcome arrives later, as a message that runs the stored
    // action.
    jc->CallStatic<Text>(JavaClassStaticMethod_InitSDK, object, method);
}

bool KVSDKNativeCall::isRewardAdReady() {
    return jc->CallStatic<bool>(JavaClassStaticMethod_IsRewardReady);
}

// Java is not told about the callbacks. They are stored in the callback object, which picks one by
// the function name in a message.
void KVSDKNativeCall::setRewardCallback(AdCallback didOpen, AdCallback didClick, AdCallback didClose,
                                        AdCallback didReward) {
    KVSDKNativeCallback::getInstance()->setRewardCallback(std::move(didOpen), std::move(didClick), std::move(didClose),
                                                          std::move(didReward));
}

// Unlike the other operations, this one goes on after logging a null id, and sends "reward_vedio"
// in its place. A given id is passed on unchanged.
void KVSDKNativeCall::showRewardAd(const Text& cpAdUnitID) {
    if (cpAdUnitID.IsNull())
        Log::Info("===> call showRewardAd(), the param cpAdUnitID be null. ");
    jc->CallStatic(JavaClassStaticMethod_ShowRewardVideo, cpAdUnitID.Or("reward_vedio"));
}

bool KVSDKNativeCall::isInterstitialAdReady(const Text& cpAdUnitID) {
    // The && stops at a null id, so the answer is false without asking Java.
    return IsPresent("isInterstitialAdReady", "cpAdUnitID", cpAdUnitID) &&
           jc->CallStatic<bool>(JavaClassStaticMethod_IsInterstitialReady, cpAdUnitID);
}

void KVSDKNativeCall::setInterstitialCallback(AdCallback didOpen, AdCallback didClick, AdCallback didClose) {
    KVSDKNativeCallback::getInstance()->setInterstitialCallback(std::move(didOpen), std::move(didClick),
                                                                std::move(didClose));
}

void KVSDKNativeCall::showInterstitialAd(const Text& cpAdUnitID) {
    if (IsPresent("showInterstitialAd", "cpAdUnitID", cpAdUnitID))
        jc->CallStatic(JavaClassStaticMethod_ShowInterstitial, cpAdUnitID);
}

void KVSDKNativeCall::setBannerCallback(AdCallback didShow, AdCallback didClick) {
    KVSDKNativeCallback::getInstance()->setBannerCallback(std::move(didShow), std::move(didClick));
}

// Only the check and its log line happen here. The position and size have no names because nothing
// uses them.
void KVSDKNativeCall::showBannerAd(const Text& cpAdUnitID, double, double, double, double) {
    IsPresent("showBannerAd", "cpAdUnitID", cpAdUnitID);
}

void KVSDKNativeCall::showAndroidBannerAdAtBottom(const Text& cpPlaceId) {
    if (IsPresent("showBannerAdAtBottom", "cpPlaceId", cpPlaceId))
        jc->CallStatic(JavaClassStaticMethod_ShowBottomBanner, cpPlaceId);
}

void KVSDKNativeCall::showAndroidBannerAdAtTop(const Text& cpPlaceId) {
    if (IsPresent("showBannerAdAtTop", "cpPlaceId", cpPlaceId))
        jc->CallStatic(JavaClassStaticMethod_ShowTopBanner, cpPlaceId);
}

void KVSDKNativeCall::removeBannerAd(const Text& cpAdUnitID) {
    if (IsPresent("removeBanner", "cpAdUnitID", cpAdUnitID))
        jc->CallStatic(JavaClassStaticMethod_RemoveBanner, cpAdUnitID);
}

void KVSDKNativeCall::openLogNativeCall(bool open) {
    jc->CallStatic(JavaClassStaticMethod_SetDebuggable, open);
}

void KVSDKNativeCall::grantConsentNativeCall() {
    jc->CallStatic(JavaClassStaticMethod_GrantConsent);
}

void KVSDKNativeCall::revokeConsentNativeCall() {
    jc->CallStatic(JavaClassStaticMethod_RevokeConsent);
}

void KVSDKNativeCall::ShowAdmobTestSuite() {
    Log::Info("hollen ShowAdmobTestSuite");
    jc->CallStatic(JavaClassStaticMethod_ShowTestSuite);
}

// Calls the same Java method as ShowAdmobTestSuite; the two differ only in what they log.
void KVSDKNativeCall::ShowMaxTestSuite() {
    Log::Info("hollen ShowMaxTestSuite");
    jc->CallStatic(JavaClassStaticMethod_ShowTestSuite);
}

}  // namespace Vantor
