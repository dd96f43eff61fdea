#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Engine/Assets/ObjectTemplate.h"
#include "Engine/Async/Operation.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Services/Service.h"

namespace Engine {

struct WebRequest {
    /// A web address, or the absolute path of a file that is packaged with the app.
    std::string url;
};

/// The game's content: assets in bundles, which a catalog lists by address and by label. A key is either.
///
/// Whatever it hands out has been verified against a signed catalog. It holds each operation, and so its result, until
/// that is released. An operation may already have ended when it is returned.
class ONE_PER_PROCESS ContentSystem : public Service<ContentSystem> {
public:
    using Keys = std::vector<std::string>;
    using RequestHook = std::function<void(WebRequest&)>;

    /// The ids of the catalogs that have changed on the server.
    virtual Operation<Keys> CheckForCatalogUpdates() = 0;
    /// Puts to use the catalogs that the last check found. Releases itself.
    virtual Operation<> UpdateCatalogs(const Keys& ids) = 0;

    /// The bytes that `DownloadDependencies` would fetch.
    virtual Operation<std::int64_t> GetDownloadSize(const Keys& keys) = 0;
    /// Fetches the bundles that any of the keys names and that are not cached. Its progress follows bytes.
    virtual Operation<> DownloadDependencies(const Keys& keys) = 0;

    // These fetch the asset's bundle if need be. A label stands for its first asset.
    virtual Operation<std::string> LoadBytes(const std::string& key) = 0;
    virtual Operation<ObjectTemplate> LoadTemplate(const std::string& key) = 0;
    /// The object has no parent, and appears on a later frame.
    virtual Operation<Ref<SceneObject>> Instantiate(const std::string& key) = 0;

    template <class T>
    void Release(const Operation<T>& operation) {
        held.erase(operation.Identity());
    }

    /// The hook sees every request before it goes out, and may change its URL. Null removes it.
    void SetRequestHook(RequestHook hook) { requestHook = std::move(hook); }

protected:
    template <class T>
    Operation<T> Hold(Operation<T> operation) {
        held.insert(operation.Identity());
        return operation;
    }

    std::string PassThroughHook(std::string url) const {
        WebRequest request{std::move(url)};
        // A copy, since the hook may remove itself.
        if (const auto hook = requestHook)
            hook(request);
        return request.url;
    }

    std::set<std::shared_ptr<const void>> held;

private:
    RequestHook requestHook;
};

}  // namespace Engine
