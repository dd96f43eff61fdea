/*
 * Receives the ad SDK's messages, decodes them and runs the stored action that each one names.
 * OnMessage accepts a single method name and hands the text to doCallback. An init answer passes
 * its message text to the init action, while an ad event is looked up by FindAction and gets the
 * message's parameter. The setters replace the actions of one ad type together, on the one
 * component that getInstance makes when it is missing.
 */
#include "SDKPackage/KVSDK/API/KVSDKNativeCallback.h"

#include <ctime>

#include "Engine/Format.h"
#include "Engine/Log.h"
#include "SDKPackage/CallbackObject.h"

using namespace Engine;

namespace Vantor {
namespace {

// The function names below are compared exactly with the one in a message, so they must stay equal
// to what the sender writes.
constexpr auto Hollen_Callback_Message_Function_Init_Complete = "KV_Init_Complete";
constexpr auto Hollen_Callback_Init_Message = "message";
constexpr auto Hollen_Callback_Message_Function_RewardAd_DidOpen = "KV_RewardAd_DidOpen";
constexpr auto Hollen_Callback_Message_Function_RewardAd_DidClick = "KV_RewardAd_DidClick";
constexpr auto Hollen_Callback_Message_Function_RewardAd_DidClose = "KV_RewardAd_DidClose";
constexpr auto Hollen_Callback_Message_Function_RewardAd_DidReward = "KV_RewardAd_DidReward";
constexpr auto Hollen_Callback_Message_Function_InterstitialAd_DidOpen = "KV_InterstitialAd_DidOpen";
constexpr auto Hollen_Callback_Message_Function_InterstitialAd_DidClick = "KV_InterstitialAd_DidClick";
constexpr auto Hollen_Callback_Message_Function_InterstitialAd_DidClose = "KV_InterstitialAd_DidClose";
constexpr auto Hollen_Callback_Message_Function_BannerAd_DidShow = "KV_BannerAd_DidShow";
constexpr auto Hollen_Callback_Message_Function_BannerAd_DidClick = "KV_BannerAd_DidClick";

std::string LocalTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    char text[32];
    // strftime returns the number of characters written, which becomes the string's length: 19 for
    // a four-digit year, well within the 32 bytes. localtime_r fills the local struct and so
    // avoids the buffer that localtime shares.
    return {text, std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", localtime_r(&now, &local))};
}

/// Takes the action by value, since it may replace itself while it runs.
template <class Action, class... Arguments>
void RunIfSet(Action action, const Arguments&... arguments) {  // NOLINT(performance-unnecessary-value-param)
    // An empty std::function would throw when called, so an event without an action is passed
    // over.
    if (action)
        action(arguments...);
}

}  // namespace

Ref<KVSDKNativeCallback> KVSDKNativeCallback::instance;

// The object gets the same name that initSDK gives to Java. If it has to be made again, the new
// component starts with no actions stored.
Ref<KVSDKNativeCallback> KVSDKNativeCallback::getInstance() {
    return EnsureCallbackObject(instance, Hollen_Callback_Class_Name);
}

// All four are replaced at once. Passing an empty callback turns that event off.
void KVSDKNativeCallback::setRewardCallback(AdCallback didOpen, AdCallback didClick, AdCallback didClose,
                                            AdCallback didReward) {
    RewardAdDidOpenAction = std::move(didOpen);
    RewardAdDidClickAction = std::move(didClick);
    RewardAdDidCloseAction = std::move(didClose);
    RewardAdDidRewardAction = std::move(didReward);
}

void KVSDKNativeCallback::setInterstitialCallback(AdCallback didOpen, AdCallback didClick, AdCallback didClose) {
    InterstitialAdDidOpenAction = std::move(didOpen);
    InterstitialAdDidClickAction = std::move(didClick);
    InterstitialAdDidCloseAction = std::move(didClose);
}

void KVSDKNativeCallback::setBannerCallback(AdCallback didShow, AdCallback didClick) {
    BannerAdDidShowAction = std::move(didShow);
    BannerAdDidClickAction = std::move(didClick);
}

void KVSDKNativeCallback::doCallback(const Text& message) {
    Log::Info("native json is " + message.Str());
    const auto answer = NativeCallbackMessage::Decode(message);
    // The raw text has been logged by now, so a message of another shape still leaves a trace.
    if (answer.shape != NativeCallbackMessage::Shape::Complete)
        return;
    Log::Info(format("===> function: {},cpadsid: {}, time at:{}", answer.function, answer.parameter, LocalTime()));
    // Leaves before the comparisons and Str() calls below, which need a function name.
    if (answer.function.IsNull())
        return;

    if (answer.function == Hollen_Callback_Message_Function_Init_Complete) {
        // An init answer without this text runs nothing, so neither of the callbacks given to
        // KVSDK::initSdk hears of it.
        if (const auto result = answer.members.GetText(Hollen_Callback_Init_Message))
            RunIfSet(InitSDKCompletedAction, *result);
    } else if (const AdCallback* action = FindAction(answer.function.Str())) {
        // A known event whose action is empty also comes here and ends quietly; only names missing
        // from the table are logged as unknown.
        RunIfSet(*action, answer.parameter, Text(""));
    } else {
        Log::Info("unkown function:" + answer.function.Str());
    }
}

bool KVSDKNativeCallback::OnMessage(std::string_view method, const Text& message) {
    // Returning false leaves a message for any other method unhandled.
    if (method != Hollen_Callback_Function_Name)
        return false;
    onNativeCallback(message);
    return true;
}

const AdCallback* KVSDKNativeCallback::FindAction(std::string_view function) const {
    // Holds pointers to the members, not copies, so a lookup yields whatever the setters stored
    // last. "KV_BannerAd_DidClick", for example, matches the last row and gives the address of
    // BannerAdDidClickAction. The init answer is not listed, because its action takes one text and
    // not two.
    const std::pair<std::string_view, const AdCallback*> actions[] = {
        {Hollen_Callback_Message_Function_RewardAd_DidOpen, &RewardAdDidOpenAction},
        {Hollen_Callback_Message_Function_RewardAd_DidClick, &RewardAdDidClickAction},
        {Hollen_Callback_Message_Function_RewardAd_DidClose, &RewardAdDidCloseAction},
        {Hollen_Callback_Message_Function_RewardAd_DidReward, &RewardAdDidRewardAction},
        {Hollen_Callback_Message_Function_InterstitialAd_DidOpen, &InterstitialAdDidOpenAction},
        {Hollen_Callback_Message_Function_InterstitialAd_DidClick, &InterstitialAdDidClickAction},
        {Hollen_Callback_Message_Function_InterstitialAd_DidClose, &InterstitialAdDidCloseAction},
        {Hollen_Callback_Message_Function_BannerAd_DidShow, &BannerAdDidShowAction},
        {Hollen_Callback_Message_Function_BannerAd_DidClick, &BannerAdDidClickAction},
    };
    for (const auto& [name, action] : actions) {
        if (name == function)
            return action;
    }
    return nullptr;
}

}  // namespace Vantor
