#pragma once

#include <any>
#include <unordered_map>
#include <vector>

#include "Engine/Scene/Component.h"
#include "SDKPackage/KVSDK/API/AdCallback.h"
#include "SDKPackage/NativeCallbackMessage.h"
#include "SDKPackage/ResultCallback.h"

namespace Vantor {

class KVSDKNativeCall;

/// Receives the ad SDK's answers, and hands each to the action that was stored for it. An action stays stored until a
/// setter replaces it, which it may do itself while it runs.
class KVSDKNativeCallback : public Engine::Component {
public:
    static constexpr auto Hollen_Callback_Class_Name = "KVSDK_Callback_Object";
    static constexpr auto Hollen_Callback_Function_Name = NativeCallbackMessage::kMethod;
    static constexpr auto Hollen_Callback_Message_Key_Function = NativeCallbackMessage::kFunctionKey;
    static constexpr auto Hollen_Callback_Message_Key_Parameter = NativeCallbackMessage::kParameterKey;

    KVSDKNativeCallback() { cachedMessages.reserve(12); }

    static Engine::Ref<KVSDKNativeCallback> getInstance();

    void setKVSDKNativeCall(const KVSDKNativeCall* call) { adCall = call; }
    void setInitSDKCallback(ResultCallback completed) { InitSDKCompletedAction = std::move(completed); }
    void setRewardCallback(AdCallback didOpen, AdCallback didClick, AdCallback didClose, AdCallback didReward);
    void setInterstitialCallback(AdCallback didOpen, AdCallback didClick, AdCallback didClose);
    void setBannerCallback(AdCallback didShow, AdCallback didClick);

    void onNativeCallback(const Engine::Text& message) { doCallback(message); }
    /// A message of the wrong shape runs no action.
    void doCallback(const Engine::Text& message);

private:
    bool OnMessage(std::string_view method, const Engine::Text& message) override;
    const AdCallback* FindAction(std::string_view function) const;

    static Engine::Ref<KVSDKNativeCallback> instance;

    ResultCallback InitSDKCompletedAction;
    AdCallback RewardAdDidOpenAction, RewardAdDidClickAction, RewardAdDidCloseAction, RewardAdDidRewardAction;
    AdCallback InterstitialAdDidOpenAction, InterstitialAdDidClickAction, InterstitialAdDidCloseAction;
    AdCallback BannerAdDidShowAction, BannerAdDidClickAction;

    // Nothing reads these on this platform, where an answer is never held back until the app has the focus.
    const KVSDKNativeCall* adCall = nullptr;
    std::unordered_map<std::string, std::any> actionInitsFailMaps, actionInitsSuccessMaps;
    std::vector<std::string> cachedMessages;
    bool isAppFocus = false;
    bool enableCallbackAfterAppFocus = false;
    bool canObserverAppFocusCall = false;
};

}  // namespace Vantor
