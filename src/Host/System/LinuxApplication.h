#pragma once

#include <filesystem>
#include <vector>

#include "Engine/Services/Application.h"

namespace Host {

/// The app as a Linux process. From its construction on, Ctrl-C and SIGTERM ask it to quit.
class LinuxApplication final : public Engine::Application {
public:
    /// `arguments` is the whole command line.
    LinuxApplication(Engine::AppInfo info, std::vector<std::string> arguments);

    bool CanRead(const std::string& path) const override;
    void OpenUrl(const std::string& url) override;
    void Quit() override;

    bool IsQuitting() const;

    /// Starts another process with the same command line, which outlives this one.
    void Launch() const;

    const std::filesystem::path& Executable() const { return executable; }

private:
    std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe");
    std::vector<std::string> arguments;
};

}  // namespace Host
