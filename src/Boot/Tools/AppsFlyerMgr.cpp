/*
 * Connects the game to the attribution SDK. The start configures the SDK with this object as its
 * listener; events are then passed straight on, and the SDK's answers come back through the
 * listener methods, which log them.
 */
#include "Boot/Tools/AppsFlyerMgr.h"

#include "Boot/Tools/EventParameters.h"
#include "Engine/Services/Preferences.h"
#include "SDKPackage/ORBSDK/API/ZentraApi.h"

using namespace Engine;

void AppsFlyerMgr::WakeUp() {
    MonoSingleton::WakeUp();
    Owner()->KeepAcrossSceneLoads();
}

void AppsFlyerMgr::Start() {
    Init();
}

void AppsFlyerMgr::Init() {
    Owner()->KeepAcrossSceneLoads();
    auto& sdk = AttributionSdk::Current();
    sdk.SetDebug(false);
    sdk.Init(devKey, appID, Ref(this).Shared());
    // The id is set before Start, so that the session begins with it.
    sdk.SetCustomerUserId(ZentraApi::getOpenId());
    sdk.Start();
}

void AppsFlyerMgr::SendEvent(const Text& eventName, const TextMap& strings) {
    AttributionSdk::Current().SendEvent(eventName, strings);
}

void AppsFlyerMgr::SendEvent(const Text& eventName, std::span<const Text> strings) {
    // A list that cannot be read as parameters sends no event at all.
    if (const auto parameters = ReadEventParameters(strings))
        SendEvent(eventName, *parameters);
}

Text AppsFlyerMgr::GetAppsFlyerId() {
    return AttributionSdk::Current().DeviceId();
}

void AppsFlyerMgr::onConversionDataSuccess(const Text& conversionData) {
    AttributionSdk::Current().WriteLog("didReceiveConversionData", conversionData);
    // One fixed key holds the data, so each success replaces the previous one.
    Preferences::Current().SetString("didReceiveConversionData", conversionData.Str());
    Preferences::Current().Save();
}

// Leaves the preferences alone, so data from an earlier success stays stored.
void AppsFlyerMgr::onConversionDataFail(const Text& error) {
    AttributionSdk::Current().WriteLog("didReceiveConversionDataWithError", error);
}

void AppsFlyerMgr::onAppOpenAttribution(const Text& attributionData) {
    AttributionSdk::Current().WriteLog("onAppOpenAttribution", attributionData);
}

void AppsFlyerMgr::onAppOpenAttributionFailure(const Text& error) {
    AttributionSdk::Current().WriteLog("onAppOpenAttributionFailure", error);
}
