#pragma once

#include <filesystem>
#include <functional>

#include "Engine/Services/Java.h"

namespace Host {

/// A JVM inside the process, running the classes of java/. A process can start only one, which stays until the
/// process ends.
class JniBridge final : public Engine::JavaBridge {
public:
    struct Options {
        std::filesystem::path jar;
        /// Where the SDK proxies record their calls. Empty for nowhere.
        std::filesystem::path journal;

        // What the stand-ins for Android's classes report.
        std::string packageName;
        std::int32_t versionCode = 0;
        std::string deviceId;

        // What becomes of a launch intent, and of an activity that finishes.
        std::function<void()> launch;
        std::function<void()> quit;
    };

    explicit JniBridge(const Options& options);

    std::shared_ptr<Engine::JavaReference> OpenClass(std::string_view name) override;
};

}  // namespace Host
