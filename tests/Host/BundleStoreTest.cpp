/*
 * Checks how the store shares, checks and caches the bundles it loads. Publish writes the content
 * that the server will give and describes it by size and hash; Load begins several loads and works
 * the web client until each has answered. The counter goes up whenever the store asks for an
 * address, so zero means that the bytes came from memory or disk. A test can also make one read
 * fail, through the wrapped read.
 */
#include "Host/Content/BundleStore.h"

#include "Support/EngineTest.h"
#include "Support/TemporaryFolder.h"

using namespace Host;
using namespace std::chrono_literals;

namespace {

/// Runs in place of the next read of a file.
std::function<void()> failNextRead;

}  // namespace

// The linker sends every read of ours through here.
extern "C" ssize_t __real_read(int descriptor, void* buffer, std::size_t size);
// The hook is emptied before it is called, so just one read fails even if the hook throws. A hook
// that returns has set errno, which the caller reads after the -1.
extern "C" ssize_t __wrap_read(int descriptor, void* buffer, std::size_t size) {
    if (!failNextRead)
        return __real_read(descriptor, buffer, size);
    std::exchange(failNextRead, nullptr)();
    return -1;
}

namespace {

/// A file stands in for the server.
class Store : public EngineTest {
protected:
    using Bytes = BundleStore::Bytes;

    // The returned Bundle keeps describing this content after a later Publish has replaced the
    // file. That is how a test makes the server give the wrong bytes.
    Bundle Publish(const std::string& content) {
        ReplaceFile(server, content);
        return {"art", {}, {}, std::ssize(content), Sha256::Of(content)};
    }

    /// Begins so many loads at once. One that fails gives null.
    std::vector<Bytes> Load(const Bundle& bundle, std::size_t count = 1) {
        std::vector<Bytes> results;
        // All loads are begun before the web client does any work, so they overlap.
        for (std::size_t i = 0; i < count; ++i)
            Collect(store.Open(bundle), &results).Forget();
        while (results.size() < count)
            web.WorkUntil({});
        return results;
    }

    // Takes the task by value, so the coroutine owns it while it waits. The vector must outlive
    // it, which holds because Load does not return before every result is in.
    static Engine::Task<> Collect(Engine::Task<Bytes> load, std::vector<Bytes>* results) {
        try {
            results->push_back(co_await load);
        } catch (const std::exception&) {
            results->push_back(nullptr);
        }
    }

    TemporaryFolder folder;
    const std::filesystem::path server = folder / "server";
    int requests = 0;
    WebClient web{10s};
    BundleCache cache{folder / "cache"};
    // Declared after the client and the cache it is built with, so it is destroyed before them.
    BundleStore store{web, cache, "", [this](const std::string&) {
                          ++requests;
                          return server.string();
                      }};
};

TEST_F(Store, LoadsThatOverlapShareOneRequestAndOneCopy) {
    const Bundle bundle = Publish("first");
    for (const bool cached : {false, true}) {
        SCOPED_TRACE(cached ? "from the cache" : "from the server");
        requests = 0;
        const auto results = Load(bundle, 40);
        EXPECT_THAT(results.front(), testing::Pointee(std::string("first")));
        // Compares the pointers, not the text: all 40 loads must hold the same copy.
        EXPECT_THAT(results, testing::Each(results.front()));
        EXPECT_EQ(requests, cached ? 0 : 1);
        // Pushes the first bundle out of memory, so that the second pass has to read it from disk.
        Load(Publish("another, which takes its place in memory"));
    }
}

TEST_F(Store, LoadsThatOverlapFailTogetherAndALaterOneTriesAgain) {
    const Bundle bundle = Publish("right");
    Publish("wrong");
    // The bundle carries the hash of "right" while the server gives "wrong", so the single
    // download is refused for all three loads.
    EXPECT_THAT(Load(bundle, 3), testing::Each(nullptr));
    EXPECT_EQ(requests, 1);
    Publish("right");
    EXPECT_NE(Load(bundle).front(), nullptr);
    TakeLog();
}

TEST_F(Store, ACachedBundleIsDroppedWhenItIsUnreadableButNotInAShortage) {
    const std::tuple<std::string, std::function<void()>, bool> cases[] = {
        {"a bad sector", [] { errno = EIO; }, true},
        {"the process is out of descriptors", [] { errno = EMFILE; }, false},
        {"the system is out of descriptors", [] { errno = ENFILE; }, false},
        {"the system is out of memory", [] { errno = ENOMEM; }, false},
        {"the process is out of memory", [] { throw std::bad_alloc(); }, false},
    };
    // When the file is dropped, the first load recovers through one request. In a shortage it
    // gives null but the file stays, so the second load succeeds without a request.
    for (const auto& [name, failure, dropped] : cases) {
        SCOPED_TRACE(name);
        const Bundle bundle = Publish(name);
        // Puts the file straight into the cache. The content differs from case to case, so no copy
        // left in memory can answer for it.
        ReplaceFile(cache.PathOf(bundle), name);
        requests = 0;
        failNextRead = failure;
        EXPECT_EQ(Load(bundle).front() != nullptr, dropped);
        EXPECT_NE(Load(bundle).front(), nullptr);
        EXPECT_EQ(requests, dropped ? 1 : 0);
        EXPECT_EQ(TakeLog().size(), dropped ? 1 : 0);
    }
}

}  // namespace
