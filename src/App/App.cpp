#include "App/App.h"

#include <cstdlib>
#include <iostream>
#include <optional>

#include "App/BootScene.h"
#include "App/BootWatch.h"
#include "App/Settings.h"
#include "Boot/GameBoot.h"
#include "Engine/FrameLoop.h"
#include "Engine/Log.h"
#include "Engine/ScopeExit.h"
#include "Host/Content/BundleContentSystem.h"
#include "Host/Java/JniBridge.h"
#include "Host/Modules/SharedObjectRuntime.h"
#include "Host/Preferences/FilePreferences.h"
#include "Host/Sdks/OfflineAttribution.h"
#include "Host/Sdks/OfflineSocialLogin.h"
#include "Host/System/LinuxApplication.h"
#include "Host/Window/TerminalEcho.h"
#include "Host/Window/Window.h"

using namespace Engine;
using namespace Host;
using Clock = WebClient::Clock;

namespace BootApp {
namespace {

constexpr auto kPackageName = "com.quorvane.idle.ruvuvude.gp";
constexpr auto kFramePeriod = std::chrono::microseconds(1'000'000 / 60);

#ifdef NDEBUG
constexpr bool kIsDebugBuild = false;
#else
constexpr bool kIsDebugBuild = true;
#endif

void Complain(std::string_view reason) {
    std::cerr << "ruvuvude: " + std::string(reason) + '\n';
}

void WriteLogLine(Log::Level level, std::string_view line) {
    const char* prefix = level == Log::Level::Error ? "error: " : level == Log::Level::Warning ? "warning: " : "";
    std::cerr << prefix + std::string(line) + '\n';
}

/// A data folder is one installation, and so stands for one device.
std::string DeviceId(const Settings& settings) {
    return Sha256::Of(settings.dataDir.string()).substr(0, 16);
}

int Run(const Settings& settings, const std::vector<std::string>& arguments) {
    BootSettings::Current() = settings.boot;
    Log::SetSink(WriteLogLine);
    BootWatch watch;
    // Past the log, which the boot switches off.
    SetFailureObserver([&watch](const Failure& failure) {
        Complain(failure.reason);
        watch.Note(failure);
    });
    const ScopeExit stopObserving([] { SetFailureObserver(nullptr); });

    LinuxApplication application({.versionName = RUVUVUDE_VERSION_NAME,
                                  .identifier = kPackageName,
                                  .streamingAssetsPath = settings.streamingAssets,
                                  .isDebugBuild = kIsDebugBuild},
                                 arguments);
    FilePreferences preferences(settings.dataDir / "preferences.json");
    OfflineAttribution attribution(DeviceId(settings));
    OfflineSocialLogin socialLogin;
    SharedObjectRuntime modules;
    WebClient web(std::chrono::round<Clock::duration>(settings.stallTimeout));
    BundleContentSystem content(web, {GameBoot::UrlPrefix(), settings.publicKey.value(), settings.streamingAssets,
                                      settings.dataDir / "content"});
    content.onInstantiate = [&watch](const std::string& key, const auto& instantiation) {
        if (key == GameBoot::kMainManagerAddress)
            watch.Follow(instantiation);
    };

    std::optional<Window> window;
    if (!settings.headless)
        window.emplace("Ruvuvude");
    JniBridge java({.jar = application.Executable().parent_path().parent_path() / "lib/ruvuvude.jar",
                    .journal = settings.journal,
                    .packageName = kPackageName,
                    .versionCode = RUVUVUDE_VERSION_CODE,
                    .deviceId = DeviceId(settings),
                    .launch = [&] { application.Launch(); },
                    .quit = [&] { application.Quit(); }});

    // While the services are still there for whatever ends with the scene.
    const ScopeExit shutdown(FrameLoop::Shutdown);
    Scene::Load(BuildBootScene);
    TerminalEcho echo;

    for (auto previous = Clock::now(); !application.IsQuitting();) {
        const auto frameStart = Clock::now();
        if (window)
            window->HandleEvents();
        FrameLoop::Step(frameStart - std::exchange(previous, frameStart));
        echo.Update();
        if (window)
            window->Draw();
        if (settings.exitAfterBoot && watch.HasVerdict())
            break;
        web.WorkUntil(frameStart + kFramePeriod);
    }

    if (settings.exitAfterBoot && !watch.GameHasRun())
        throw std::runtime_error("the game did not start: " + watch.Obstacle().value_or("the app was asked to quit"));
    return EXIT_SUCCESS;
}

int ExitCodeOf(const std::vector<std::string>& arguments) {
    try {
        const auto settings = Settings::Read(arguments);
        return settings ? Run(*settings, arguments) : EXIT_SUCCESS;
    } catch (const BadSetting& error) {
        Complain(error.what());
        return 2;
    } catch (const std::exception& error) {
        Complain(error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace

void Main(const std::vector<std::string>& arguments) {
    const int code = ExitCodeOf(arguments);
    std::cout.flush();
    std::fflush(nullptr);
    // The JVM's threads are still running, and must not see the process's statics destroyed under them.
    std::quick_exit(code);
}

}  // namespace BootApp
