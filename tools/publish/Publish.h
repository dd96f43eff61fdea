#pragma once

#include "Manifest.h"

/// Writes the bundles and then the catalog under `root`, so that a server never offers a catalog without its bundles.
/// Those of earlier releases stay, for the players who are in the middle of downloading them.
Host::Catalog Publish(Manifest manifest, const Host::SigningKey& key, const std::filesystem::path& root);
