/*
 * Runs the boot from the wake-up to the loading of the game's code. The wake-up prepares the
 * screen, the request hook and the progress event; the start then has Connect schedule a routine
 * that waits and launches the version check. That check brings the content up to date and
 * afterwards loads the modules. The reconnect button takes the same path with a longer delay.
 */
#include "Boot/GameBoot.h"

#include "Boot/Tools/BootSettings.h"
#include "Boot/Tools/EventCenter.h"
#include "Boot/Tools/ORBSDKMgr.h"
#include "Engine/Async/Wait.h"
#include "Engine/Format.h"
#include "Engine/Log.h"
#include "Engine/Services/Application.h"
#include "Engine/Services/Preferences.h"
#include "SDKPackage/ORBSDK/API/ZentraApi.h"

using namespace Engine;

namespace {

constexpr auto kProgressEvent = "INIT_LOADPRO";
constexpr float kStartDelay = 0.1f;
constexpr float kReconnectDelay = 1.5f;

}  // namespace

std::string GameBoot::UrlPrefix() {
    return BootSettings::Current().contentUrl + "/Android/catalog";
}

void GameBoot::WakeUp() {
    PopWindows->Owner()->SetActive(false);
    UpdateProgress(0);
    infoText->SetText("");
    Preferences::Current().SetString("BootUrlPrefix", UrlPrefix());
    Preferences::Current().Save();
    // Set before the boot's first content request, so that bundles shipped with the app can be
    // served locally. OnGetMainAssembly takes it off again.
    ContentSystem::Current().SetRequestHook(Bind(this, &GameBoot::OverrideWebRequest));
    EventCenter::RegistEvent(kProgressEvent, {this, &GameBoot::InitLoadPro});
}

void GameBoot::Start() {
    Log::Info("Check Start begin");
    Log::SetEnabled(false);
    const std::int32_t code = GetVersionCode();
    Connect(kStartDelay);
    // Reads "1.2.0:0", for example, when the version code could not be determined.
    versionText->SetText(format("{0}:{1}", Application::Current().Info().versionName, code));
    SentLoadingEvent("T011");
    SentLoadingEvent("T01_START");
}

void GameBoot::OnPause(bool paused) {
    if (paused)
        ZentraApi::resignActive();
    else
        ZentraApi::becomeActive();
}

void GameBoot::Connect(float delaytime) {
    conectCoroutine.Stop();
    conectCoroutine = AutoLoading(delaytime);
}

void GameBoot::BtnReConect() {
    PopWindows->Owner()->SetActive(false);
    Connect(kReconnectDelay);
}

Routine GameBoot::AutoLoading(float delaytime) {
    progressTransform->Owner()->SetActive(true);
    UpdateProgress(0);
    co_await Wait(std::chrono::duration<float>(delaytime));
    StartLoading();
    co_await NextFrame();
}

void GameBoot::StartLoading() {
    // Detached from the routine, so that the Stop in Connect ends a wait but not a check that is
    // under way.
    CheckVersion().Forget();
    ScaleFill(0);
}

Task<> GameBoot::CheckVersion() {
    stausTxt->SetText("CHECK FOR UPDATES");
    co_await CheckCatalogAsync();
    // The modules are read through the content system, so the catalog and the downloads have to
    // come first.
    co_await LoadAllAssembly();
    stausTxt->SetText("UPDATING....");
    SentLoadingEvent("T012_LOADING");
}

void GameBoot::Exit() {
    // Names the same object and method as the registration in WakeUp, which identifies the handler
    // to remove.
    EventCenter::RemoveEvent(kProgressEvent, {this, &GameBoot::InitLoadPro});
    Application::Current().Quit();
}

void GameBoot::SentLoadingEvent(const std::string& eventname) {
    ORBSDKMgr::Inst()->SendEvent(eventname);
}
