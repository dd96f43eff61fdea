/*
 * Loads the delivered code in two passes and hands over to the game. The first pass registers
 * metadata for the modules compiled into the app, one after another; the second loads the main
 * module. Both get their bytes from GetAssemblyBytes, which turns a failed load into an empty
 * result instead of an exception.
 */
#include <array>

#include "Boot/GameBoot.h"
#include "Engine/EnumName.h"
#include "Engine/Format.h"
#include "Engine/Log.h"
#include "Engine/Services/ModuleRuntime.h"

using namespace Engine;

namespace {

/// The modules that are compiled into the app.
constexpr std::array PatchedAOTAssemblyList{
    "Collections.dll", "BootTools.dll",  "Tween.dll",
    "Json.dll",        "Base.dll",       "BaseExtras.dll",
    "Tasks.dll",       "Content.dll",    "ContentResources.dll",
    "EngineJava.dll",  "EngineCore.dll", "EngineJson.dll",
    "BaseCore.dll",
};

}  // namespace

Task<> GameBoot::LoadAllAssembly() {
    UpdateProgress(0);
    stausTxt->SetText("Enter the game");
    infoText->SetText("");
    co_await LoadAOTReferenceAssembly();
    // The hand-over waits for the load to end, because it removes the request hook that the load
    // may still use.
    OnGetMainAssembly(co_await LoadAssembly("Assets/Dll/HotUpdate/HotUpdate.dll.bytes"));
}

// The bar stops one step short of its end, and the game takes it from there.
Task<> GameBoot::LoadAOTReferenceAssembly() {
    constexpr std::size_t count = PatchedAOTAssemblyList.size();
    for (std::size_t i = 0; i < count; ++i) {
        co_await LoadMetaData(PatchedAOTAssemblyList[i]);
        // With 13 modules the bar is set to 0 after the first and to 12/13, about 0.92, after the
        // last.
        UpdateProgress(static_cast<float>(i) / count);
    }
}

// Takes the name by value, so that the coroutine itself owns it across the wait. Missing bytes
// skip this module, and the loop goes on with the next.
Task<> GameBoot::LoadMetaData(std::string dllName) {
    const auto bytes = co_await GetAssemblyBytes("Assets/Dll/Meta/" + dllName + ".bytes");
    if (!bytes)
        co_return;
    // The result is logged and not acted on, so a refusal here does not stop the remaining
    // modules.
    const auto result = ModuleRuntime::Current().RegisterMetadata(*bytes, MetadataMode::Superset);
    Log::Info(format("LoadMetadataForAOTAssembly:{0}. ret:{1}", dllName, EnumName(result)));
}

Task<GameBoot::Module> GameBoot::LoadAssembly(std::string path) {
    Log::Info("加载Dll:" + path);
    const auto bytes = co_await GetAssemblyBytes(path);
    co_return bytes ? ModuleRuntime::Current().LoadModule(*bytes) : nullptr;
}

// Bytes that do not match the signed catalog fail the load, and so never reach the runtime.
Task<std::optional<std::string>> GameBoot::GetAssemblyBytes(std::string path) {
    const auto load = ContentSystem::Current().LoadBytes(path);
    co_await load;
    if (load.Succeeded())
        co_return load.Result();
    Log::Error(format("Request dll fail! State:{0}", EnumName(load.Status())));
    co_return std::nullopt;
}

void GameBoot::OnGetMainAssembly(const Module&) {
    auto& content = ContentSystem::Current();
    // The hook is bound to a GameBoot object, so it is taken off before the game takes over.
    content.SetRequestHook(nullptr);
    Log::Info("OnGetMainAssembly");
    SentLoadingEvent("T012");
    // The callback captures nothing, so it does not depend on the boot object still being there
    // when the instantiation ends.
    content.Instantiate(kMainManagerAddress).OnCompleted([](const auto& instantiation) {
        if (instantiation.Succeeded())
            Log::Info("GameManager 加载完成!");
        else
            Log::Error("GameManager could not be instantiated: " + instantiation.Error());
    });
}
