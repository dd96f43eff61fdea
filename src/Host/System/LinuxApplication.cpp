#include "Host/System/LinuxApplication.h"

#include <SDL.h>
#include <spawn.h>
#include <unistd.h>

#include <atomic>
#include <csignal>

#include "Engine/Failure.h"
#include "Engine/ScopeExit.h"

namespace Host {
namespace {

std::atomic_bool quitting = false;

}  // namespace

LinuxApplication::LinuxApplication(Engine::AppInfo info, std::vector<std::string> arguments)
    : Application(std::move(info)), arguments(std::move(arguments)) {
    for (const int signal : {SIGINT, SIGTERM})
        std::signal(signal, [](int) { quitting = true; });
    // A closed pipe or a file that may grow no further is then an error of the write that meets it.
    for (const int signal : {SIGPIPE, SIGXFSZ})
        std::signal(signal, [](int) {});
}

bool LinuxApplication::CanRead(const std::string& path) const {
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored) && access(path.c_str(), R_OK) == 0;
}

void LinuxApplication::OpenUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0)
        Engine::ReportFailure({"cannot open " + url + ": " + SDL_GetError()});
}

void LinuxApplication::Quit() {
    quitting = true;
}

bool LinuxApplication::IsQuitting() const {
    return quitting;
}

void LinuxApplication::Launch() const {
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (const auto& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const Engine::ScopeExit release([&] { posix_spawn_file_actions_destroy(&actions); });
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    if (const int error = posix_spawn(nullptr, executable.c_str(), &actions, nullptr, argv.data(), environ))
        throw std::system_error(error, std::generic_category(), "cannot start " + executable.string());
}

}  // namespace Host
