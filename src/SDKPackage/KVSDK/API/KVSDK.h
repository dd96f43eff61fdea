#pragma once

#include "SDKPackage/KVSDK/API/AdCallback.h"
#include "SDKPackage/ResultCallback.h"

namespace Vantor {

/// The door to the ad mediation SDK. Main thread only. Until `initSdk` has been called, the ad operations do nothing
/// and the queries say false; from then on they go out, without waiting for the SDK's answer.
class KVSDK {
    using Text = Engine::Text;

public:
    static constexpr auto Version_Of_Ios_In_Plugin = "4.0.0.2";
    static constexpr auto Version_Of_Android_In_Plugin = "4.0.0.7";
    static constexpr auto Version_Of_Plugin = "3.0.1.8";

    static Text getVersionOfPlugin() { return Version_Of_Plugin; }
    static Text getVersionOfPlatform() { return Version_Of_Android_In_Plugin; }

    /// Needs both callbacks, and starts the SDK once per process. A later call is answered at once through the first
    /// call's callbacks: `onFailed` if the SDK has reported a failure, and otherwise `onSuccess`.
    static void initSdk(ResultCallback onSuccess, ResultCallback onFailed);

    static bool isRewardReady();
    static void setRewardCallback(AdCallback didOpen, AdCallback didClick, AdCallback didClose, AdCallback didReward);
    /// A null id stands for the default unit.
    static void showRewardAd(const Text& cpAdUnitID);

    static bool isInterstitialReady(const Text& cpAdUnitID);
    static void setInterstitialCallback(AdCallback didOpen, AdCallback didClick, AdCallback didClose);
    static void showInterstitialAd(const Text& cpAdUnitID);

    static void setBannerCallback(AdCallback didShow, AdCallback didClick);
    /// Shows nothing on this platform, where a banner is either at the top or at the bottom.
    static void showBannerAd(const Text& cpAdUnitID, double x, double y, double width, double height);
    static void showAndroidBannerAdAtBottom(const Text& cpAdUnitID);
    static void showAndroidBannerAdAtTop(const Text& cpAdUnitID);
    static void removeBannerAd(const Text& cpAdUnitID);

    static void openLog(bool open);
    static void grantConsent();
    static void revokeConsent();
    static void ShowAdmobTestSuite();
    static void ShowMaxTestSuite();
};

}  // namespace Vantor
