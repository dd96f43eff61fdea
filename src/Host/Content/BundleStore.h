#pragma once

#include <functional>
#include <map>
#include <set>

#include "Engine/Async/Operation.h"
#include "Host/Content/BundleCache.h"
#include "Host/Web/WebClient.h"

namespace Host {

/// Gets bundles into the cache and out of it, and checks them both ways. Its tasks throw with the reason of a failure.
class BundleStore {
public:
    /// Where a request for a web address really goes.
    using Redirector = std::function<std::string(std::string url)>;
    using Bytes = std::shared_ptr<const std::string>;

    BundleStore(WebClient& web, BundleCache& cache, std::string baseUrl, Redirector redirect);

    /// Several at a time. The bundles that arrive stay in the cache even when others fail.
    Engine::Task<> Download(std::vector<Bundle> bundles, std::function<void(float)> onProgress);

    /// The very bytes that were checked, which nothing on the disk can change any more. A bundle that is not cached,
    /// or is damaged, is fetched first. Calls that overlap share the work, and its result or its failure.
    Engine::Task<Bytes> Open(Bundle bundle);

private:
    struct Batch;
    using ByteCounter = std::function<void(std::int64_t)>;

    void PutEarlierFailuresLast(std::vector<Bundle>& bundles) const;
    Engine::Task<> WorkThrough(Batch* batch);
    Engine::Task<> Fetch(Bundle bundle, ByteCounter count);
    Engine::Task<> FetchFrom(std::string location, Bundle bundle, ByteCounter count);
    Engine::Task<> OpenForAll(Bundle bundle);
    Engine::Task<Bytes> ReadOrFetch(Bundle bundle);
    Engine::Task<Bytes> ReadCached(Bundle bundle);

    WebClient& web;
    BundleCache& cache;
    std::string baseUrl;
    Redirector redirect;

    std::set<std::string> failedHashes;
    std::map<std::string, Engine::Operation<Bytes>> openingByHash;

    // Assets tend to be loaded bundle by bundle.
    std::string lastOpenedHash;
    Bytes lastOpened;
};

}  // namespace Host
