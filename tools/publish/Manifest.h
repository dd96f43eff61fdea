#pragma once

#include <filesystem>
#include <map>
#include <vector>

#include "Host/Content/Format/Catalog.h"

/// What is to be published.
struct Manifest {
    /// Without their sizes and hashes.
    std::vector<Host::Bundle> bundles;
    std::map<std::string, std::filesystem::path> filesByAddress;
};

/// Throws for everything that would keep the manifest from being published, a missing file included.
Manifest ReadManifest(const std::filesystem::path& path);
