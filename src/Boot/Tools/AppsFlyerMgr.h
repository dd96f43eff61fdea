#pragma once

#include <array>
#include <span>

#include "Boot/Tools/BootSettings.h"
#include "Boot/Tools/MonoSingleton.h"
#include "Engine/Services/AttributionSdk.h"

/// The attribution manager. It starts the SDK before its first frame, under the analytics SDK's open id.
class ONE_PER_PROCESS AppsFlyerMgr : public MonoSingleton<AppsFlyerMgr>, public Engine::AttributionSdk::Listener {
    using Text = Engine::Text;

public:
    Text devKey = BootSettings::Current().attributionDevKey;

    // Nothing reads these: the first two are for other platforms, and conversion data is always asked for.
    Text UWPAppID = "";
    Text macOSAppID = "";
    bool getConversionData = true;

    /// Has no effect on the SDK, whose debug mode is always off.
    void EnableDebug(bool isTrue) { isDebug = isTrue; }

    void SendEvent(const Text& eventName, const Engine::TextMap& strings);
    /// Without this, a single pair in braces would fit the list below just as well.
    void SendEvent(const Text& eventName, std::initializer_list<Engine::TextMap::Pair> strings) {
        SendEvent(eventName, Engine::TextMap(strings));
    }

    /// With parameters given as key, value, key, value.
    void SendEvent(const Text& eventName, std::span<const Text> strings);
    template <std::convertible_to<Text>... Strings>
    void SendEvent(const Text& eventName, const Strings&... strings) {
        const std::array<Text, sizeof...(Strings)> list{Text(strings)...};
        SendEvent(eventName, list);
    }

    static Text GetAppsFlyerId();

    void onConversionDataSuccess(const Text& conversionData) override;
    void onConversionDataFail(const Text& error) override;
    void onAppOpenAttribution(const Text& attributionData) override;
    void onAppOpenAttributionFailure(const Text& error) override;

protected:
    void WakeUp() override;

private:
    void Start() override;
    void Init();

    Text appID = BootSettings::Current().attributionAppId;
    bool isDebug = true;
};
