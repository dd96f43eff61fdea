#pragma once

#include <string>
#include <utility>

#include "Engine/Services/Service.h"

namespace Engine {

struct AppInfo {
    std::string versionName;
    /// Of the installed package.
    std::string identifier;
    /// The folder of the files that are packaged with the app.
    std::string streamingAssetsPath;
    bool isEditor = false;
    bool isDebugBuild = false;
};

/// The app as its system sees it.
class ONE_PER_PROCESS Application : public Service<Application> {
public:
    const AppInfo& Info() const { return info; }

    /// Whether `path` is a file that can be read. Never waits.
    virtual bool CanRead(const std::string& path) const = 0;

    virtual void OpenUrl(const std::string& url) = 0;

    /// The app ends after this frame.
    virtual void Quit() = 0;

protected:
    explicit Application(AppInfo info) : info(std::move(info)) {}

    AppInfo info;
};

}  // namespace Engine
