#pragma once

#include <optional>

#include "Engine/Services/ContentSystem.h"
#include "Host/Content/BundleStore.h"

namespace Host {

/// Content from a static web server. Every operation that fails also goes to `ReportFailure`.
class BundleContentSystem final : public Engine::ContentSystem {
    template <class T = std::monostate>
    using Operation = Engine::Operation<T>;
    template <class T = void>
    using Task = Engine::Task<T>;
    using SceneObjectRef = Engine::Ref<Engine::SceneObject>;

public:
    struct Options {
        /// The server's folder with the catalog and the bundles.
        std::string baseUrl;
        SigningKey publicKey;
        /// Holds the catalog that the app was shipped with.
        std::filesystem::path packagedFolder;
        /// For the cache and the last accepted catalog.
        std::filesystem::path dataFolder;
    };

    /// Starts from the newer of the packaged catalog and the last accepted one.
    BundleContentSystem(WebClient& web, Options options);

    Operation<Keys> CheckForCatalogUpdates() override;
    Operation<> UpdateCatalogs(const Keys& ids) override;
    Operation<std::int64_t> GetDownloadSize(const Keys& keys) override;
    Operation<> DownloadDependencies(const Keys& keys) override;
    Operation<std::string> LoadBytes(const std::string& key) override;
    Operation<Engine::ObjectTemplate> LoadTemplate(const std::string& key) override;
    Operation<SceneObjectRef> Instantiate(const std::string& key) override;

    /// Told of each instantiation as it is requested.
    std::function<void(const std::string& key, const Operation<SceneObjectRef>&)> onInstantiate;

private:
    struct SignedCatalog {
        std::string file;
        Catalog catalog;

        bool Is(std::string_view other) const { return !file.empty() && file == other; }
    };

    /// False when the file is unusable.
    bool AdoptIfNewer(const std::filesystem::path& path);
    void AdoptAccepted();
    std::vector<Bundle> Missing(const Keys& keys) const;

    Task<Keys> Check();
    Task<> Update(Keys ids);
    Task<std::string> ReadAsset(std::string key);
    Task<Engine::ObjectTemplate> ReadTemplate(std::string key);
    Task<SceneObjectRef> Build(std::string key);

    WebClient& web;
    Options options;
    BundleCache cache;
    BundleStore store;
    SignedCatalog current;
    /// What the last check found, if it is newer.
    std::optional<SignedCatalog> found;
};

}  // namespace Host
