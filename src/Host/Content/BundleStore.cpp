/*
 * Downloads bundles into the cache through several workers and opens cached ones as checked bytes
 * in memory. The workers of one download draw from a shared batch, and each transfer writes a
 * draft that is committed only after the check. Opening first tries the bytes kept from the last
 * read, then joins a read already under way, and otherwise reads the file, fetching it when it is
 * absent or damaged. Hashes of failed downloads are remembered to order later attempts.
 */
#include "Host/Content/BundleStore.h"

#include <algorithm>
#include <system_error>

#include "Engine/Format.h"

using namespace Engine;

namespace Host {
namespace {

constexpr int kParallelTransfers = 8;

/// Whether the file is to blame for a failure to read it. When memory or descriptors are short, it is not.
bool IsFaultOfFile(const std::exception& error) {
    // `ReadCached` lets exceptions through unwrapped, so their types still tell the cause here.
    if (const auto* system = dynamic_cast<const std::system_error*>(&error)) {
        const int cause = system->code().value();
        return cause != ENOMEM && cause != EMFILE && cause != ENFILE;
    }
    return dynamic_cast<const BundleCheck::Mismatch*>(&error) != nullptr;
}

}  // namespace

struct BundleStore::Batch {
    std::vector<Bundle> bundles;
    ByteCounter count;
    std::size_t begun = 0;
    std::size_t arrived = 0;
    std::string firstError = {};
};

BundleStore::BundleStore(WebClient& web, BundleCache& cache, std::string baseUrl, Redirector redirect)
    : web(web), cache(cache), baseUrl(std::move(baseUrl)), redirect(std::move(redirect)) {}

Task<> BundleStore::Download(std::vector<Bundle> bundles, std::function<void(float)> onProgress) {
    PutEarlierFailuresLast(bundles);
    const std::int64_t total = TotalSize(bundles);
    std::int64_t received = 0;
    Batch batch{std::move(bundles), [&](std::int64_t bytes) {
                    received += bytes;
                    onProgress(static_cast<float>(received) / static_cast<float>(std::max<std::int64_t>(total, 1)));
                }};

    std::vector<Task<>> workers;
    workers.reserve(kParallelTransfers);
    for (int i = 0; i < kParallelTransfers; ++i)
        workers.push_back(WorkThrough(&batch));
    // The workers hold a pointer to `batch` in this frame, so all must end before it goes.
    for (auto& worker : workers)
        co_await worker;

    // Counts failed bundles and those never begun: if 20 are wanted and all eight workers stop at
    // their first failure, 20 are missing.
    if (const std::size_t missing = batch.bundles.size() - batch.arrived)
        throw std::runtime_error(
            format("{} ({} of {} bundles missing)", batch.firstError, missing, batch.bundles.size()));
}

// Otherwise a few that always fail could end every attempt before the rest have had their turn.
void BundleStore::PutEarlierFailuresLast(std::vector<Bundle>& bundles) const {
    std::ranges::stable_partition(bundles, [&](const Bundle& bundle) { return !failedHashes.contains(bundle.sha256); });
}

// One bad bundle must not keep the others from arriving, and a dead server must not be asked for each of thousands. So
// a worker goes on after a failure only if something has arrived since its last.
Task<> BundleStore::WorkThrough(Batch* batch) {
    std::size_t arrivedAtLastFailure = 0;
    while (batch->begun < batch->bundles.size()) {
        const Bundle& bundle = batch->bundles[batch->begun++];
        try {
            co_await Fetch(bundle, batch->count);
            ++batch->arrived;
        } catch (const std::exception& error) {
            failedHashes.insert(bundle.sha256);
            if (batch->firstError.empty())
                batch->firstError = error.what();
            // The exchange stores the present count and yields the one from the last failure. With
            // 5 arrived, a first failure compares 0 with 5 and goes on; a second with still 5
            // stops this worker.
            if (std::exchange(arrivedAtLastFailure, batch->arrived) == batch->arrived)
                break;
        }
    }
}

Task<> BundleStore::Fetch(Bundle bundle, ByteCounter count) {
    const std::string url = baseUrl + '/' + bundle.FileName();
    const std::string location = redirect(url);
    try {
        co_await FetchFrom(location, bundle, count);
        co_return;
    } catch (const std::exception& error) {
        // Only a local path has the server to fall back on; a failed web address is final.
        if (!location.starts_with('/'))
            throw;
        // A packaged copy never mends, and would be chosen again on every attempt.
        ReportFailure({format("{}; asking the server instead", error.what())});
    }
    co_await FetchFrom(url, bundle, count);
}

Task<> BundleStore::FetchFrom(std::string location, Bundle bundle, ByteCounter count) {
    std::int64_t received = 0;
    try {
        BundleCache::Draft draft(cache, bundle);
        const WebClient::Sink sink = [&](std::string_view bytes) {
            // Written first, so bytes that the check refuses are not counted.
            draft.Write(bytes);
            received += std::ssize(bytes);
            count(std::ssize(bytes));
        };
        co_await web.Get(location, sink);
        draft.Commit();
    } catch (const std::exception& error) {
        // Takes the progress back: if 700 bytes had come, 700 are subtracted, and a second try
        // from the server does not count them twice.
        count(-received);
        throw std::runtime_error(location + ": " + error.what());
    }
}

Task<BundleStore::Bytes> BundleStore::Open(Bundle bundle) {
    if (bundle.sha256 == lastOpenedHash)
        co_return lastOpened;
    // Asked before `operator[]` below inserts an entry. The copy of the operation outlives that
    // entry, which `OpenForAll` takes out.
    const bool first = !openingByHash.contains(bundle.sha256);
    const auto opening = openingByHash[bundle.sha256];
    if (first)
        OpenForAll(bundle).Forget();
    co_await opening;
    if (!opening.Succeeded())
        throw std::runtime_error(opening.Error());
    co_return opening.Result();
}

Task<> BundleStore::OpenForAll(Bundle bundle) {
    Bytes bytes;
    std::string error;
    try {
        bytes = co_await ReadOrFetch(bundle);
    } catch (...) {
        error = Describe(std::current_exception());
    }
    // Taken out first: whoever hears of a failure may try again at once.
    const auto opening = openingByHash.extract(bundle.sha256).mapped();
    // A null pointer means failure, since even an empty bundle comes as a pointer to an empty
    // string.
    bytes ? opening.Succeed(bytes) : opening.Fail(error);
}

Task<BundleStore::Bytes> BundleStore::ReadOrFetch(Bundle bundle) {
    if (cache.Has(bundle)) {
        try {
            co_return co_await ReadCached(bundle);
        } catch (const std::exception& error) {
            // A shortage says nothing against the file, so it stays cached.
            if (!IsFaultOfFile(error))
                throw;
            cache.Drop(bundle);
            ReportFailure({format("the cached bundle {} was dropped: {}", bundle.name, error.what())});
        }
    }
    const ByteCounter ignore = [](std::int64_t) {};
    co_await Fetch(bundle, ignore);
    // Read back and checked again; a failure here is not retried.
    co_return co_await ReadCached(bundle);
}

Task<BundleStore::Bytes> BundleStore::ReadCached(Bundle bundle) {
    BundleCheck check(bundle);
    const auto content = std::make_shared<std::string>();
    content->reserve(static_cast<std::size_t>(bundle.size));
    const WebClient::Sink sink = [&](std::string_view bytes) {
        check.Add(bytes);
        content->append(bytes);
    };
    co_await web.Get(cache.PathOf(bundle), sink);
    check.Finish();
    // Set only after the check has passed, so `Open` never hands out unchecked bytes from here.
    lastOpenedHash = bundle.sha256;
    co_return lastOpened = content;
}

}  // namespace Host
