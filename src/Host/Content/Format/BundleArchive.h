#pragma once

#include <map>
#include <string>
#include <string_view>

/// A bundle's bytes: a zip archive with one entry for each asset, named by its address. It is read in memory and never
/// unpacked, so no name in it is ever a path.
namespace Host::BundleArchive {

/// From the assets' bytes by address. Equal input gives equal bytes.
std::string Pack(const std::map<std::string, std::string>& assets);

/// Throws when the archive is damaged or lacks the address.
std::string Read(std::string_view archive, const std::string& address);

}  // namespace Host::BundleArchive
