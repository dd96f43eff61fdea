/*
 * Passes the ad SDK's callbacks on to the event bus. The start initialises the SDK, and the reward
 * callbacks are set once that has succeeded. ShowAd stores the ad id and resets the reward flag;
 * the reward callback raises the flag, and the close callback reports and clears it. A reward
 * therefore has to arrive before the close to count.
 */
#include "Boot/Tools/AdManager.h"

#include "Boot/Tools/EventCenter.h"
#include "Engine/Format.h"
#include "Engine/Log.h"
#include "SDKPackage/KVSDK/API/KVSDK.h"

using namespace Engine;
using Vantor::KVSDK;

namespace {

// Kept at file level because the SDK's callbacks are free functions without an object.
Text curAdId;
bool canClaimReward = false;

void Announce(AddEvent event) {
    Log::Info(format("{} AdID:{}", EnumName(event), curAdId));
    EventCenter::Boardcast(event, curAdId);
}

void DidOpen(const Text&, const Text&) {
    Announce(AddEvent::OnAddOpen);
}

void DidClick(const Text&, const Text&) {
    Announce(AddEvent::OnAdClick);
}

void DidClose(const Text&, const Text&) {
    Log::Info(format("OnAdClose AdID:{0};CanClaimReward:{1}", curAdId, canClaimReward ? "True" : "False"));
    EventCenter::Boardcast(AddEvent::OnAdClose, curAdId, canClaimReward);
    canClaimReward = false;
}

void DidReward(const Text&, const Text&) {
    Announce(AddEvent::OnAdReward);
    canClaimReward = true;
}

}  // namespace

void AdManager::WakeUp() {
    MonoSingleton::WakeUp();
    Owner()->KeepAcrossSceneLoads();
}

void AdManager::Start() {
    InitKVSDK();
}

void AdManager::InitKVSDK() {
    KVSDK::initSdk(Bind(this, &AdManager::OnInitSuccess), Bind(this, &AdManager::OnInitFail));
    if (isDebug) {
        KVSDK::openLog(true);
        Log::Info("KVSDK目前为Debug模式，正式版需取消勾选isDebug");
    }
}

// Takes effect at once; the stored flag is read when the SDK is initialised.
void AdManager::EnableLog(bool isTrue) {
    KVSDK::openLog(isTrue);
    isDebug = isTrue;
}

void AdManager::OnInitSuccess(const Text&) {
    Log::Info("OnInitSuccess");
    KVSDK::setRewardCallback(DidOpen, DidClick, DidClose, DidReward);
}

void AdManager::OnInitFail(const Text& msg) {
    Log::Error("KVSDK init fail:" + msg.Str());
}

bool AdManager::IsAdReady() {
    return KVSDK::isRewardReady();
}

void AdManager::ShowAd(const Text& adID, bool adfree, const Text& unitID) {
    Log::Info("显示广告");
    curAdId = adID;
    // Drops a reward left over from an ad whose close was not reported.
    canClaimReward = false;
    // Listeners get the close event without an open or reward event before it.
    if (adfree)
        EventCenter::Boardcast(AddEvent::OnAdClose, curAdId, true);
    else
        KVSDK::showRewardAd(unitID);
}
