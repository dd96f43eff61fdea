/*
 * Redirects requests for bundles to copies shipped with the app, where a readable one exists.
 * Other requests, and bundles without a local copy, keep their URL.
 */
#include <algorithm>

#include "Boot/GameBoot.h"
#include "Engine/Log.h"
#include "Engine/Services/Application.h"
#include "Engine/Strings.h"

using namespace Engine;

namespace {

std::string Join(std::string folder, std::string_view name) {
    if (!folder.ends_with('/'))
        folder += '/';
    return folder.append(name);
}

/// The name comes from a URL, and must not lead out of the folder that it is joined to.
bool StaysInFolder(std::string_view name) {
    // Compares whole segments: "a/../b" is refused, while "a..b" passes.
    const auto segments = Split(name, "/");
    return !name.starts_with('/') && std::find(segments.begin(), segments.end(), "..") == segments.end();
}

bool LogExistence(bool exists, const std::string& path) {
    Log::Info((exists ? "文件存在----" : "文件不存在") + path);
    return exists;
}

}  // namespace

void GameBoot::OverrideWebRequest(WebRequest& request) {
    Log::Info("request.url:" + request.url);
    if (!request.url.ends_with(".bundle"))
        return;

    // What follows the prefix is the path below LocalBundles: prefix + "/ui/a.bundle" becomes
    // "ui/a.bundle".
    const std::string name = ReplaceAll(request.url, UrlPrefix() + '/', "");
    Log::Info("检查本地的文件.bundlename:" + name);
    const std::string path = Join(Join(Application::Current().Info().streamingAssetsPath, "LocalBundles"), name);
    Log::Info("load path" + path);
    // The name is checked before the file system is asked; a refused name counts as a missing
    // file.
    const bool exists = StaysInFolder(name) ? CheckFileExistence(path) : LogExistence(false, path);
    if (!exists) {
        Log::Info(" No Exists " + path);
        return;
    }
    request.url = path;
    Log::Info("从本地加载.url:" + request.url);
    // One redirected bundle is enough for ShowDownloadProgress to show a fixed text in place of
    // the sizes.
    _loadFromLocal = true;
}

bool GameBoot::CheckFileExistence(const std::string& path) {
    return LogExistence(Application::Current().CanRead(path), path);
}
