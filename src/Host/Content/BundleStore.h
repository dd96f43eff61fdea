#pragma once

#include <functional>
#include <set>

#include "Host/Content/BundleCache.h"
#include "Host/Web/WebClient.h"

namespace Host {

/// Gets bundles into the cache and out of it, and checks them both ways. Its tasks throw with the reason of a failure.
class BundleStore {
public:
    /// Where a request for a web address really goes.
    using Redirector = std::function<std::string(std::string url)>;

    BundleStore(WebClient& web, BundleCache& cache, std::string baseUrl, Redirector redirect);

    /// Several at a time. The bundles that arrive stay in the cache even when others fail.
    Engine::Task<> Download(std::vector<Bundle> bundles, std::function<void(float)> onProgress);

    /// The very bytes that were checked, which nothing on the disk can change any more. A bundle that is not cached,
    /// or is damaged, is fetched first.
    Engine::Task<std::shared_ptr<const std::string>> Open(Bundle bundle);

private:
    struct Batch;
    using ByteCounter = std::function<void(std::int64_t)>;

    void PutEarlierFailuresLast(std::vector<Bundle>& bundles) const;
    Engine::Task<> WorkThrough(Batch* batch);
    Engine::Task<> Fetch(Bundle bundle, ByteCounter count);
    Engine::Task<> FetchFrom(std::string location, Bundle bundle, ByteCounter count);
    Engine::Task<std::shared_ptr<const std::string>> ReadCached(Bundle bundle);

    WebClient& web;
    BundleCache& cache;
    std::string baseUrl;
    Redirector redirect;

    std::set<std::string> failedHashes;

    // Assets tend to be loaded bundle by bundle.
    std::string lastOpenedHash;
    std::shared_ptr<const std::string> lastOpened;
};

}  // namespace Host
