#include "Publish.h"

#include <chrono>
#include <iostream>

#include "Host/Content/Format/BundleArchive.h"
#include "Host/Content/Format/Sha256.h"
#include "Host/System/File.h"

namespace fs = std::filesystem;
using namespace std::chrono;
using namespace Host;

namespace {

/// The time, so that a release into an empty folder still outranks earlier ones; and above the published catalog's,
/// even if the clock has been set back.
std::int64_t NextSerial(const fs::path& published, const SigningKey& key) {
    const std::int64_t now = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    if (!fs::exists(published))
        return now;
    try {
        return std::max(now, Catalog::Open(ReadFile(published), key).Serial() + 1);
    } catch (const std::exception&) {
        // A change of key can be meant.
        std::cerr << "ruvuvude-publish: warning: replacing a catalog that is signed with another key, or damaged. "
                     "Apps installed with another key will not accept this release.\n";
        return now;
    }
}

}  // namespace

Catalog Publish(Manifest manifest, const SigningKey& key, const fs::path& root) {
    const fs::path folder = root / "Android/catalog";
    for (Bundle& bundle : manifest.bundles) {
        std::map<std::string, std::string> assets;
        for (const auto& address : bundle.addresses)
            assets[address] = ReadFile(manifest.filesByAddress.at(address));
        const std::string archive = BundleArchive::Pack(assets);
        bundle.size = std::ssize(archive);
        bundle.sha256 = Sha256::Of(archive);

        const fs::path file = folder / bundle.FileName();
        if (!fs::exists(file) || ReadFile(file) != archive)
            ReplaceFile(file, archive);
    }

    Catalog catalog(NextSerial(folder / Catalog::kFileName, key), std::move(manifest.bundles));
    ReplaceFile(folder / Catalog::kFileName, catalog.Seal(key));
    return catalog;
}
