/*
 * Handles the boot's dealings with the installed app: it reads the version code and restarts the
 * app through Java calls, opens the store page and stores a version string.
 */
#include "Boot/GameBoot.h"
#include "Boot/Tools/BootSettings.h"
#include "Engine/Log.h"
#include "Engine/Services/Application.h"
#include "Engine/Services/Java.h"
#include "Engine/Services/Preferences.h"

using namespace Engine;

namespace {

// Android's flags for an intent.
constexpr std::int32_t kNewTask = 0x10000000;
constexpr std::int32_t kClearTask = 0x8000;

}  // namespace

std::int32_t GameBoot::GetVersionCode() {
    try {
        // An exception from the Java calls ends here as 0, so the start of the boot goes on
        // without a version code.
        return GetAppVersionCode();
    } catch (const std::exception&) {
        return 0;
    }
}

std::int32_t GameBoot::GetAppVersionCode() {
    const auto activity = CurrentActivity();
    const auto packageManager = activity.Call<JavaObject>("getPackageManager");
    const auto packageName = activity.Call<Text>("getPackageName");
    // The 0 asks the package manager for no optional details; the version code is part of the
    // basic answer.
    return packageManager.Call<JavaObject>("getPackageInfo", packageName, 0).Get<std::int32_t>("versionCode");
}

void GameBoot::ResartApp() {
    Log::Info(" ResartApp");
    restartAndroid();
}

void GameBoot::restartAndroid() {
    const AppInfo& app = Application::Current().Info();
    // The editor has no Android activity to restart.
    if (app.isEditor)
        return;
    const auto activity = CurrentActivity();
    const auto packageManager = activity.Call<JavaObject>("getPackageManager");
    const auto intent = packageManager.Call<JavaObject>("getLaunchIntentForPackage", app.identifier);
    // Together the flags give 0x10008000. Android accepts the clearing flag only along with the
    // new-task flag.
    intent.Call<JavaObject>("setFlags", kNewTask | kClearTask);
    activity.Call("startActivity", intent);
    activity.Call("finish");

    const JavaClass process("android.os.Process");
    // Has to come last: the new launch must be requested before this process ends, and nothing
    // after this line would run.
    process.CallStatic("killProcess", process.CallStatic<std::int32_t>("myPid"));
}

void GameBoot::BtnAppReset() {
    PopWindows->Owner()->SetActive(false);
    ResartApp();
}

void GameBoot::GotoGooglePlayStore() {
    Application::Current().OpenUrl(BootSettings::Current().storeUrl + "/store/apps/details?id=" + appPackageName);
}

void GameBoot::SetVersion(const std::string& ver) {
    Preferences::Current().SetString("version", ver);
    Preferences::Current().Save();
}
