#pragma once

#include "Boot/Tools/MonoSingleton.h"

/// Bus events of a rewarded ad. Each carries the game's ad id; `OnAdClose` also whether the reward may be claimed.
enum class AddEvent { OnAddOpen, OnAdClose, OnAdClick, OnAdReward };

/// Shows rewarded ads and reports their progress on the bus. It starts the ad SDK before its first frame.
///
/// There is one current ad for the process: whatever the SDK answers is reported under the id of the last `ShowAd`.
class ONE_PER_PROCESS AdManager : public MonoSingleton<AdManager> {
    using Text = Engine::Text;

public:
    void EnableLog(bool isTrue);
    bool IsAdReady();

    /// For a player who is `adfree`, the ad closes with its reward before this returns. A null `unitID` stands for the
    /// default unit.
    void ShowAd(const Text& adID, bool adfree, const Text& unitID);

protected:
    void WakeUp() override;

private:
    void Start() override;
    void InitKVSDK();
    void OnInitSuccess(const Text& msg);
    void OnInitFail(const Text& msg);

    bool isDebug = false;
};
