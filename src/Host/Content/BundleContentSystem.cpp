#include "Host/Content/BundleContentSystem.h"

#include <algorithm>

#include "Engine/Async/Wait.h"
#include "Engine/Format.h"
#include "Engine/Services/ModuleRuntime.h"
#include "Host/Content/Format/BundleArchive.h"
#include "Host/Content/Format/TemplateJson.h"

using namespace Engine;

namespace Host {
namespace {

constexpr auto kCatalogId = "main";
// In bytes a second. A game that is all cached waits for the catalog, so one that merely drips is given up.
constexpr std::size_t kLeastCatalogRate = 1 << 10;

template <class T, class Result>
Task<> Settle(Operation<T> operation, Task<Result> work, std::string failure) {
    T result{};
    std::optional<std::string> error;
    try {
        if constexpr (std::is_void_v<Result>)
            co_await work;
        else
            result = co_await work;
    } catch (...) {
        error = failure + ": " + Describe(std::current_exception());
    }
    if (error) {
        ReportFailure({*error});
        operation.Fail(*error);
    } else {
        operation.Succeed(std::move(result));
    }
}

/// Ends `operation` as `work` ends. Its error is `failure` followed by the cause.
template <class T, class Result>
Operation<T> Run(Operation<T> operation, Task<Result> work, std::string failure) {
    Settle(operation, std::move(work), std::move(failure)).Forget();
    return operation;
}

}  // namespace

BundleContentSystem::BundleContentSystem(WebClient& web, Options given)
    : web(web),
      options(std::move(given)),
      cache(options.dataFolder),
      store(web, cache, options.baseUrl, [this](std::string url) { return PassThroughHook(std::move(url)); }) {
    AdoptIfNewer(options.packagedFolder / Catalog::kFileName);
    AdoptAccepted();
}

// Also before anything is stored or swept: another process on this data folder may have moved on to a later release.
void BundleContentSystem::AdoptAccepted() {
    const auto accepted = options.dataFolder / Catalog::kFileName;
    if (std::error_code ignored; std::filesystem::exists(accepted, ignored) && !AdoptIfNewer(accepted))
        std::filesystem::remove_all(accepted, ignored);
}

bool BundleContentSystem::AdoptIfNewer(const std::filesystem::path& path) {
    try {
        std::string file = ReadFile(path, Catalog::kLargestFile);
        if (current.Is(file))
            return true;
        Catalog catalog = Catalog::Open(file, options.publicKey);
        if (catalog.Serial() > current.catalog.Serial())
            current = {std::move(file), std::move(catalog)};
        return true;
    } catch (const std::exception& error) {
        ReportFailure({format("the catalog {} is not used: {}", path.string(), error.what())});
        return false;
    }
}

Operation<ContentSystem::Keys> BundleContentSystem::CheckForCatalogUpdates() {
    return Hold(Run(Operation<Keys>(), Check(), format("no catalog from {}", options.baseUrl)));
}

Task<ContentSystem::Keys> BundleContentSystem::Check() {
    std::string file;
    const WebClient::Sink sink = [&file](std::string_view bytes) {
        if (file.size() + bytes.size() > Catalog::kLargestFile)
            throw std::runtime_error("it is larger than a catalog may be");
        file.append(bytes);
    };
    co_await web.Get(PassThroughHook(options.baseUrl + '/' + Catalog::kFileName), sink, kLeastCatalogRate);

    AdoptAccepted();
    if (!current.Is(file)) {
        Catalog catalog = Catalog::Open(file, options.publicKey);
        if (catalog.Serial() <= current.catalog.Serial())
            throw std::runtime_error("it is older than the one in use");
        found = {std::move(file), std::move(catalog)};
        co_return Keys(1, kCatalogId);
    }
    // Only with the server's word that this is the release to keep: a start from the packaged catalog, after the
    // accepted one was damaged, must not cost the player the whole cache.
    co_await cache.KeepOnly(current.catalog);
    co_return Keys();
}

Operation<> BundleContentSystem::UpdateCatalogs(const Keys& ids) {
    return Run(Operation<>(), Update(ids), "the new catalog is not used");
}

Task<> BundleContentSystem::Update(Keys ids) {
    AdoptAccepted();
    if (!found || found->catalog.Serial() <= current.catalog.Serial() || std::ranges::count(ids, kCatalogId) == 0)
        co_return;
    // Stored first. Otherwise the next start without a network would look for bundles that have been removed.
    ReplaceFile(options.dataFolder / Catalog::kFileName, found->file);
    current = std::move(*found);
    found.reset();
    co_await cache.KeepOnly(current.catalog);
}

std::vector<Bundle> BundleContentSystem::Missing(const Keys& keys) const {
    auto bundles = current.catalog.Select(keys);
    std::erase_if(bundles, [this](const Bundle& bundle) { return cache.Has(bundle); });
    return bundles;
}

Operation<std::int64_t> BundleContentSystem::GetDownloadSize(const Keys& keys) {
    const Operation<std::int64_t> query;
    query.Succeed(TotalSize(Missing(keys)));
    return Hold(query);
}

Operation<> BundleContentSystem::DownloadDependencies(const Keys& keys) {
    const Operation<> download;
    auto work = store.Download(Missing(keys), [download](float progress) { download.SetProgress(progress); });
    return Hold(Run(download, std::move(work), "the download failed"));
}

Operation<std::string> BundleContentSystem::LoadBytes(const std::string& key) {
    return Hold(Run(Operation<std::string>(), ReadAsset(key), "cannot load " + key));
}

Task<std::string> BundleContentSystem::ReadAsset(std::string key) {
    const auto location = current.catalog.Locate(key);
    const auto archive = co_await store.Open(location.bundle);
    co_return BundleArchive::Read(*archive, location.address);
}

Operation<ObjectTemplate> BundleContentSystem::LoadTemplate(const std::string& key) {
    return Hold(Run(Operation<ObjectTemplate>(), ReadTemplate(key), "cannot load " + key));
}

Task<ObjectTemplate> BundleContentSystem::ReadTemplate(std::string key) {
    co_return ParseTemplate(co_await ReadAsset(key));
}

Operation<Ref<SceneObject>> BundleContentSystem::Instantiate(const std::string& key) {
    auto instantiation = Hold(Run(Operation<SceneObjectRef>(), Build(key), "cannot instantiate " + key));
    if (onInstantiate)
        onInstantiate(key, instantiation);
    return instantiation;
}

Task<Ref<SceneObject>> BundleContentSystem::Build(std::string key) {
    // The bundle is read while the frame passes.
    auto reading = ReadTemplate(key);
    co_await NextFrame();
    const ObjectTemplate description = co_await reading;

    // All of them first, so that a failure leaves no half of an object in the scene.
    std::vector<Ref<Component>> components;
    for (const auto& type : description.components) {
        if (!components.emplace_back(ModuleRuntime::Current().CreateComponent(type)))
            throw std::runtime_error("no loaded module has the component type " + type);
    }
    co_return SceneObject::Assemble(description.name, components);
}

}  // namespace Host
