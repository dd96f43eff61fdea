/*
 * Keeps downloaded bundles as files and lets one in only once its size and SHA-256 match the
 * catalog. Bytes pass the check into a draft file, and a successful commit renames that file into
 * the bundles' folder; otherwise the draft is deleted with its object. Leftover drafts are swept
 * under a lock on their folder, and bundles that the catalog no longer lists are removed in slices
 * across frames.
 */
#include "Host/Content/BundleCache.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <unordered_set>

#include "Engine/Async/Wait.h"
#include "Engine/Format.h"
#include "Engine/Strings.h"

namespace fs = std::filesystem;
using namespace std::chrono;

namespace Host {
namespace {

constexpr auto kSweepTimePerFrame = 8ms;

// Tidying up is best effort: whatever stays only takes up room until the next time.
void Remove(const fs::path& path) {
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

/// Whatever has taken the folder's place goes.
void EnsureFolder(const fs::path& folder) {
    if (fs::is_directory(folder))
        return;
    unlink(folder.c_str());
    fs::create_directories(folder);
}

std::vector<fs::path> List(const fs::path& folder) {
    std::vector<fs::path> paths;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error))
        paths.push_back(entry->path());
    return paths;
}

bool IsBundle(const fs::path& path) {
    return path.extension() == ".bundle" && Sha256::IsDigest(path.stem().native());
}

/// Two numbers could also name someone's folder for a month, but a draft is a file and has no leading zero.
bool IsDraft(const fs::path& path) {
    const auto isCount = [](std::string_view text) {
        return !text.empty() && text.front() != '0' && text.find_first_not_of("0123456789") == text.npos;
    };
    const std::string name = path.filename();
    const auto parts = Engine::Split(name, "-");
    std::error_code ignored;
    return parts.size() == 2 && std::ranges::all_of(parts, isCount) && fs::is_regular_file(path, ignored);
}

Engine::Task<> RemoveAll(std::vector<fs::path> paths) {
    auto begun = steady_clock::now();
    for (const auto& path : paths) {
        Remove(path);
        // Checked after each removal, so every frame makes progress even when a single one takes
        // longer than the limit.
        if (steady_clock::now() - begun > kSweepTimePerFrame) {
            co_await Engine::NextFrame();
            begun = steady_clock::now();
        }
    }
}

}  // namespace

void BundleCheck::Add(std::string_view bytes) {
    remaining -= std::ssize(bytes);
    if (remaining < 0)
        throw Mismatch("it is longer than the catalog says");
    hash.Add(bytes);
}

void BundleCheck::Finish() {
    if (remaining > 0)
        throw Mismatch("it is shorter than the catalog says");
    if (hash.Finish() != expected)
        throw Mismatch("its SHA-256 differs from the catalog's");
}

BundleCache::Draft::Draft(BundleCache& cache, const Bundle& bundle)
    : check(bundle), destination(cache.PathOf(bundle)), file(cache.NewDraftFile()) {}

BundleCache::Draft::~Draft() {
    if (!committed)
        Remove(file.Path());
}

void BundleCache::Draft::Write(std::string_view bytes) {
    // The check comes first, so bytes beyond the listed size never reach the disk.
    check.Add(bytes);
    file.Write(bytes);
}

void BundleCache::Draft::Commit() {
    check.Finish();
    // A file cannot be renamed over a directory, whereas a file already there is replaced in one
    // step.
    if (fs::is_directory(destination))
        Remove(destination);
    fs::rename(file.Path(), destination);
    committed = true;
}

BundleCache::BundleCache(const fs::path& folder)
    : bundles(fs::absolute(folder) / "bundles"), drafts(fs::absolute(folder) / "drafts") {
    try {
        Prepare();
    } catch (const std::system_error&) {
        // A download tries again, and has someone to tell.
    }
}

bool BundleCache::Has(const Bundle& bundle) const {
    struct stat file {};
    return stat(PathOf(bundle).c_str(), &file) == 0 && S_ISREG(file.st_mode) && file.st_size == bundle.size;
}

void BundleCache::Drop(const Bundle& bundle) const {
    Remove(PathOf(bundle));
}

Engine::Task<> BundleCache::KeepOnly(const Catalog& catalog) const {
    std::unordered_set<std::string_view> listed;
    for (const Bundle& bundle : catalog.Bundles())
        listed.insert(bundle.sha256);
    // The paths are gathered before the task is returned, so the task itself keeps no reference to
    // `catalog`.
    auto stale = List(bundles);
    std::erase_if(stale,
                  [&](const fs::path& path) { return listed.contains(path.stem().native()) || !IsBundle(path); });
    return RemoveAll(std::move(stale));
}

void BundleCache::Prepare() {
    EnsureFolder(bundles.parent_path());
    EnsureFolder(bundles);
    EnsureFolder(drafts);
    // Once the lock is held there is no second sweep, which would delete this process's own
    // unfinished drafts.
    if (presence)
        return;
    File folder(drafts, O_RDONLY | O_DIRECTORY);
    // The exclusive lock is granted only while no other process holds the shared one, so nobody is
    // still writing the drafts found then. If it is refused, they stay.
    if (folder.Lock(LOCK_EX | LOCK_NB)) {
        for (const auto& leftover : List(drafts)) {
            if (IsDraft(leftover))
                Remove(leftover);
        }
    }
    // This waits while another process sweeps, and the lock is then kept for as long as the cache
    // lives.
    folder.Lock(LOCK_SH);
    presence.emplace(std::move(folder));
}

File BundleCache::NewDraftFile() {
    Prepare();
    // The count starts at 1, so a name such as 4121-1 passes `IsDraft`. Truncation clears what an
    // earlier process with the same number left.
    return {drafts / Engine::format("{}-{}", getpid(), ++draftCount), O_WRONLY | O_CREAT | O_TRUNC};
}

}  // namespace Host
