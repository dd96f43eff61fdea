#include "Boot/Tools/ORBSDKMgr.h"

#include "Boot/Tools/EventParameters.h"
#include "Engine/Log.h"
#include "Engine/Services/Application.h"
#include "Engine/Services/AttributionSdk.h"
#include "Engine/Services/Java.h"
#include "Engine/Services/Preferences.h"
#include "SDKPackage/ORBSDK/API/ZentraApi.h"

using namespace Engine;

void ORBSDKMgr::WakeUp() {
    MonoSingleton::WakeUp();
    Owner()->KeepAcrossSceneLoads();
    InitORBSDK();
}

void ORBSDKMgr::InitORBSDK() {
    ZentraApi::enalbeDebugMode(isDebug);
    ZentraApi::initTraceSDKWithCallback(productId, channelId, Bind(this, &ORBSDKMgr::OnORBSDKSuccess),
                                        Bind(this, &ORBSDKMgr::OnORBSDKFail));
    if (isDebug)
        Log::Info("ORBSDK目前为Debug模式，正式版需取消勾选isDebug");
}

void ORBSDKMgr::OnORBSDKSuccess(const Text& msg) {
    Log::Info("ORBSDK init success:" + msg.Str());
    if (const Text deviceId = AttributionSdk::Current().DeviceId(); !deviceId.IsNullOrEmpty())
        ZentraApi::setAFId(deviceId);
    if (!msg.IsNullOrEmpty()) {
        Preferences::Current().SetString("android_id", msg.Str());
        Preferences::Current().Save();
    }
    SendEvent("T01");
}

void ORBSDKMgr::OnORBSDKFail(const Text& msg) {
    Log::Error("ORBSDK init fail:" + msg.Str());
}

void ORBSDKMgr::SendEvent(const Text& eventName, std::span<const Text> strings) {
    const auto parameters = ReadEventParameters(strings);
    if (!parameters)
        return;
    Log::Info("发送统计:" + eventName.Str());
    if (parameters->empty())
        ZentraApi::traceKey(eventName);
    else
        ZentraApi::traceDictionary(eventName, *parameters);
}

void ORBSDKMgr::SendEvent(const Text& eventName, const Text& eventValue) {
    ZentraApi::traceString(eventName, eventValue);
}

Text ORBSDKMgr::GetOpenId() {
    return ZentraApi::getOpenId();
}

Text ORBSDKMgr::GetAndroidID() {
    const auto resolver = CurrentActivity().Call<JavaObject>("getContentResolver");
    auto id = JavaClass("android.provider.Settings$Secure").CallStatic<Text>("getString", resolver, "android_id");
    if (Application::Current().Info().isDebugBuild)
        Log::Info("android_id:" + id.Str());
    return id;
}
