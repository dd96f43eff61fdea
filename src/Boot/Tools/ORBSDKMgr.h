#pragma once

#include <array>
#include <span>

#include "Boot/Tools/BootSettings.h"
#include "Boot/Tools/MonoSingleton.h"

/// The analytics manager. It starts the SDK as it wakes up, and does not try again after a failure.
class ONE_PER_PROCESS ORBSDKMgr : public MonoSingleton<ORBSDKMgr> {
    using Text = Engine::Text;

public:
    Text productId = BootSettings::Current().productId;
    Text channelId = BootSettings::Current().channelId;

    /// An event with parameters given as key, value, key, value; without any, a bare key.
    void SendEvent(const Text& eventName, std::span<const Text> strings = {});
    template <std::convertible_to<Text>... More>
    void SendEvent(const Text& eventName, const Text& key, const Text& value, const More&... more) {
        SendEvent(eventName, std::array{key, value, Text(more)...});
    }

    /// An event with one value.
    void SendEvent(const Text& eventName, const Text& eventValue);

    static Text GetOpenId();
    Text GetAndroidID();

protected:
    void WakeUp() override;

private:
    void InitORBSDK();
    void OnORBSDKSuccess(const Text& msg);
    void OnORBSDKFail(const Text& msg);

    bool isDebug = false;
};
