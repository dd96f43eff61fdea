#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Engine/Async/Routine.h"
#include "Engine/Async/Task.h"
#include "Engine/CodeModule.h"
#include "Engine/Services/ContentSystem.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/Widgets.h"

/// Starts the game: shows the loading screen, brings the content up to date, loads the delivered module and has the
/// game's main manager object made. After that the game can still move the bar, by broadcasting "INIT_LOADPRO" with a
/// float from 0 to 1.
class GameBoot : public Engine::Component {
    template <class T>
    using Ref = Engine::Ref<T>;
    template <class T = void>
    using Task = Engine::Task<T>;
    using Keys = Engine::ContentSystem::Keys;

public:
    using Module = std::shared_ptr<const Engine::CodeModule>;

    static constexpr auto kMainManagerAddress = "Assets/RuntimeAssets/Prefabs/GameManager.prefab";

    // The scene sets all of these before the wake-up.
    Ref<Engine::Label> infoText;
    Ref<Engine::Label> versionText;
    Ref<Engine::Label> stausTxt;
    Ref<Engine::Label> popwincontext;
    Ref<Engine::Transform> progressTransform;
    /// The bar's fill, with its pivot at the left end. Its parent is as wide as the full bar.
    Ref<Engine::Image> Progressbar;
    /// The marker, anchored at the bar's left end.
    Ref<Engine::RectTransform> imgl;
    Ref<Engine::Transform> PopWindows;
    Ref<Engine::Button> Btn_Conect;
    Ref<Engine::Button> Btn_Google;

    // The boot neither sets nor reads these.
    Ref<Engine::Image> effect;
    std::string assetReference;

    /// The folder on the content server that holds the catalog and the bundles.
    static std::string UrlPrefix();

    /// Starts the loading flow after `delaytime` seconds, in place of one that is still waiting to start. A flow that
    /// has begun runs on.
    void Connect(float delaytime);
    void BtnReConect();
    void Exit();

    /// Updates the catalog and downloads what is missing. A download that fails for good raises the pop-up and still
    /// ends normally. Does nothing while an earlier check stands, which it does until a download fails.
    Task<> CheckCatalogAsync();

    /// The hand-over. It returns before the main manager object exists.
    static void OnGetMainAssembly(const Module& mainAssembly);

    /// Reports a step of the boot to the analytics service.
    static void SentLoadingEvent(const std::string& eventname);

    /// The installed package's version code, or 0 when it cannot be read.
    static std::int32_t GetVersionCode();
    /// The same, but a failure reaches the caller.
    static std::int32_t GetAppVersionCode();
    std::int32_t GetAndroidCode() const { return 1; }

    /// Starts the app anew and ends this process.
    static void ResartApp();
    void GotoGooglePlayStore();

private:
    friend struct GameBootAccess;

    enum ConnectType : std::int32_t { kOfferReconnect = 0, kOfferStore = 1 };

    // Start-up and flow: GameBoot.cpp
    void WakeUp() override;
    void Start() override;
    void OnPause(bool paused) override;
    Engine::Routine AutoLoading(float delaytime);
    void StartLoading();
    Task<> CheckVersion();

    // GameBootScreen.cpp
    void UpdateProgress(float progress);
    void ScaleFill(float progress);
    void ShowPercentage(float progress);
    void InitLoadPro(float pro);
    void ShowDownloadProgress(float progress);
    static std::string GetFileSizeText(std::int64_t fileSize);
    void PopWin(const std::string& context, std::int32_t conectType);
    Engine::Routine ProProgressComplete();

    // GameBootLocalBundles.cpp
    void OverrideWebRequest(Engine::WebRequest& request);
    static bool CheckFileExistence(const std::string& path);

    // GameBootDownload.cpp
    Task<> CheckDownloadAsync(Keys keys);
    Task<> DownloadAsync(Keys keys);
    Task<> LoadAssets();

    // GameBootCodeLoading.cpp
    Task<> LoadAllAssembly();
    Task<> LoadAOTReferenceAssembly();
    static Task<> LoadMetaData(std::string dllName);
    static Task<Module> LoadAssembly(std::string path);
    static Task<std::optional<std::string>> GetAssemblyBytes(std::string path);

    // GameBootApp.cpp
    static void restartAndroid();
    void BtnAppReset();
    void SetVersion(const std::string& ver);

    static constexpr auto updatefailtxt = "Version update failed. Please check the network settings.";
    static constexpr auto appPackageName = "com.quorvane.idle.ruvuvude.gp";

    Engine::Routine conectCoroutine;
    std::optional<Engine::Operation<Keys>> _catalogHandle;
    bool _isChecking = false;
    bool _loadFromLocal = false;
    std::int64_t downloadSize = 0;
    /// Failed downloads. A reconnect does not reset it, so from then on each failure raises the pop-up at once.
    std::int32_t dowmErrtimes = 0;

    // For a forced update and an eased bar, neither of which the flow has.
    static std::string VersionUrl() { return UrlPrefix() + "/gversion.json"; }
    static constexpr auto DllAddressPrefix = "Assets/Dll";
    static constexpr auto updateandroid =
        "Your game version is too low. Please download the latest version to play the game.";
    static constexpr auto version = "ver:1.1.5";
    static constexpr float _interval = 0.1f;
    static constexpr float _endinterval = 0.1f;
    static constexpr float progress = 0;
};
