#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>

#include "Engine/Async/Task.h"
#include "Host/Content/Format/Catalog.h"
#include "Host/Content/Format/Sha256.h"
#include "Host/System/File.h"

namespace Host {

/// Holds the bytes of a bundle against the catalog as they go by, and throws as soon as they cannot match.
class BundleCheck {
public:
    struct Mismatch : std::runtime_error {
        using runtime_error::runtime_error;
    };

    explicit BundleCheck(const Bundle& bundle) : expected(bundle.sha256), remaining(bundle.size) {}

    void Add(std::string_view bytes);
    void Finish();

private:
    std::string expected;
    std::int64_t remaining;
    Sha256 hash;
};

/// The bundles on this device, each in a file named by its hash. Several processes may share it. Its folders
/// may be links to ones that hold other things too, so it removes only entries with names such as it gives.
///
/// Nothing here is flushed to the disk, which would make downloads several times slower. A file that a power cut has
/// torn is found out when it is opened.
class BundleCache {
public:
    /// A bundle on its way in. Unless it is committed, it leaves nothing behind.
    class Draft {
    public:
        Draft(BundleCache& cache, const Bundle& bundle);
        ~Draft();

        void Write(std::string_view bytes);
        /// Throws unless the bytes match the catalog.
        void Commit();

    private:
        BundleCheck check;
        std::filesystem::path destination;
        File file;
        bool committed = false;
    };

    /// Removes what interrupted downloads have left, unless another process may still be writing it.
    explicit BundleCache(const std::filesystem::path& folder);

    // A string, since making a `path` for each of thousands of bundles costs more than asking the disk about them.
    std::string PathOf(const Bundle& bundle) const { return bundles.native() + '/' + bundle.sha256 + ".bundle"; }

    /// Looks only at the file's size.
    bool Has(const Bundle& bundle) const;
    void Drop(const Bundle& bundle) const;

    /// Removes every bundle that `catalog` does not list, over as many frames as that takes.
    Engine::Task<> KeepOnly(const Catalog& catalog) const;

private:
    void Prepare();
    File NewDraftFile();

    std::filesystem::path bundles;
    std::filesystem::path drafts;
    /// Every process that uses the cache holds a shared lock on the drafts' folder.
    std::optional<File> presence;
    std::uint64_t draftCount = 0;
};

}  // namespace Host
