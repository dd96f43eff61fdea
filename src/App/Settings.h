#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <vector>

#include "Boot/Tools/BootSettings.h"
#include "Host/Content/Format/SigningKey.h"

namespace BootApp {

/// Its text is one line that names the flag or setting.
struct BadSetting : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// From the command line and the file that --config names; a flag wins. Every path is absolute.
struct Settings {
    /// Nothing when the command line only asked for help, which has then been printed. Throws `BadSetting`.
    static std::optional<Settings> Read(const std::vector<std::string>& arguments);

    BootSettings boot;
    std::optional<Host::SigningKey> publicKey;
    std::filesystem::path dataDir;
    std::filesystem::path streamingAssets;
    std::filesystem::path journal;
    std::chrono::duration<double> stallTimeout{10};
    bool headless = false;
    bool exitAfterBoot = false;
};

}  // namespace BootApp
