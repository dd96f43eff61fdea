#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "Host/Content/Format/SigningKey.h"

namespace Host {

struct Bundle {
    /// Letters, digits, '.', '_' and '-', with '/' between subfolders.
    std::string name;
    std::vector<std::string> labels;
    std::vector<std::string> addresses;
    std::int64_t size = 0;
    std::string sha256;

    /// On the server. It changes with the content, so a bundle can be cached for ever on its way to the player.
    std::string FileName() const;
};

std::int64_t TotalSize(std::span<const Bundle> bundles);

/// One release's content. As a file it is a line with its signature, followed by JSON.
class Catalog {
public:
    static constexpr auto kFileName = "catalog.signed";
    static constexpr std::size_t kLargestFile = 16 << 20;

    /// Throws for a name that is unfit for a path or a URL, and for a name or an address that is given twice.
    static void CheckNames(std::span<const Bundle> bundles);

    /// Reads nothing that `key` has not signed. Throws with the reason for refusing the file.
    static Catalog Open(std::string_view file, const SigningKey& key);
    static Catalog FromJson(std::string_view json);

    /// The empty catalog, which is older than every other.
    Catalog() = default;
    Catalog(std::int64_t serial, std::vector<Bundle> bundles);

    std::string Seal(const SigningKey& key) const;

    /// Rises with each publication.
    std::int64_t Serial() const { return serial; }
    const std::vector<Bundle>& Bundles() const { return bundles; }

    /// The bundles that any of the addresses or labels names, each content once.
    std::vector<Bundle> Select(const std::vector<std::string>& keys) const;

    struct Location {
        Bundle bundle;
        std::string address;
    };
    /// The asset at that address, or else the first with that label. Throws when there is none.
    Location Locate(const std::string& key) const;

private:
    std::int64_t serial = 0;
    std::vector<Bundle> bundles;
};

}  // namespace Host
