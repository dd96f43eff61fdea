#pragma once

#include "SDKPackage/KVSDK/API/AdCallback.h"
#include "SDKPackage/ResultCallback.h"

namespace Vantor {

/// Checks ids and calls the ad SDK's Java proxy class. A failure of the Java side reaches the caller as an
/// `Engine::JavaError`. Games go through `KVSDK`.
class KVSDKNativeCall {
    using Text = Engine::Text;

public:
    /// Makes the callback object and opens the Java class, where that has not been done yet.
    KVSDKNativeCall();

    void initSDK(ResultCallback completed);
    Text getPlatformName() { return "HOLLEN_ANDROID"; }

    bool isRewardAdReady();
    void setRewardCallback(AdCallback didOpen, AdCallback didClick, AdCallback didClose, AdCallback didReward);
    void showRewardAd(const Text& cpAdUnitID);

    bool isInterstitialAdReady(const Text& cpAdUnitID);
    void setInterstitialCallback(AdCallback didOpen, AdCallback didClick, AdCallback didClose);
    void showInterstitialAd(const Text& cpAdUnitID);

    void setBannerCallback(AdCallback didShow, AdCallback didClick);
    void showBannerAd(const Text& cpAdUnitID, double x, double y, double width, double height);
    void showAndroidBannerAdAtBottom(const Text& cpPlaceId);
    void showAndroidBannerAdAtTop(const Text& cpPlaceId);
    void removeBannerAd(const Text& cpAdUnitID);

    void openLogNativeCall(bool open);
    void grantConsentNativeCall();
    void revokeConsentNativeCall();
    void ShowAdmobTestSuite();
    void ShowMaxTestSuite();
};

}  // namespace Vantor
