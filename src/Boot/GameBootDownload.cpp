/*
 * Updates the content in a chain: the catalog check, the size query for a fixed set of labels,
 * then the download if bytes are missing. `_isChecking` keeps later calls out once a check has
 * begun, and a failed download clears it again. The queried size is kept in `downloadSize`, from
 * which the progress text is made.
 */
#include "Boot/GameBoot.h"
#include "Engine/Async/Wait.h"
#include "Engine/Format.h"
#include "Engine/Log.h"

using namespace Engine;
using namespace std::chrono_literals;

namespace {

constexpr auto updateInterval = 200ms;
constexpr auto kRetryDelay = 500ms;
constexpr int kRetryLimit = 4;

// The same labels go to the size query and to the download, so the size shown belongs to what is
// fetched.
ContentSystem::Keys ContentLabels() {
    return {"dll", "default", "meta", "bldg", "ico", "config", "uires", "common", "scenes", "zdyexcel", "start"};
}

}  // namespace

// A check or an update that fails is passed over: the game then starts from the catalog that it has.
Task<> GameBoot::CheckCatalogAsync() {
    if (_isChecking)
        co_return;
    Log::Info("check catalog begin");
    _isChecking = true;

    auto& content = ContentSystem::Current();
    // Read through our own copy: a second pass may replace the member while this one waits.
    const auto check = _catalogHandle.emplace(content.CheckForCatalogUpdates());
    while (!check.IsDone())
        co_await NextFrame();
    // Copied out before the release, because the update below still needs the list.
    const Keys catalogs = check.Result();
    content.Release(check);

    Log::Info(format("catalogs:{}", catalogs.size()));
    if (!catalogs.empty()) {
        Log::Info("Updatecatalogs begin");
        co_await content.UpdateCatalogs(catalogs);
    }
    co_await CheckDownloadAsync(ContentLabels());
}

Task<> GameBoot::CheckDownloadAsync(Keys keys) {
    Log::Info("等待進入下載");
    auto& content = ContentSystem::Current();
    const auto query = content.GetDownloadSize(keys);
    co_await query;
    downloadSize = query.Result();
    Log::Info(format("downloadsize:{}", downloadSize));
    content.Release(query);
    // With 0 bytes missing, the progress text, the completion label and the T011E event are all
    // skipped.
    if (downloadSize > 0)
        co_await DownloadAsync(keys);
}

Task<> GameBoot::DownloadAsync(Keys keys) {
    Log::Info("dowload begin");
    auto& content = ContentSystem::Current();
    const auto download = content.DownloadDependencies(keys);
    while (!download.IsDone()) {
        ShowDownloadProgress(download.Progress());
        co_await Wait(updateInterval);
    }
    Log::Info("download finish");

    if (download.Succeeded()) {
        Log::Info("download success!");
        content.Release(download);
        stausTxt->SetText("UPDATE COMPLETED!");
        SentLoadingEvent("T011E");
        co_return;
    }

    Log::Error("download failed! error:" + download.Error());
    // Cleared before the retry or the pop-up, so that a reconnect gets past the guard in
    // CheckCatalogAsync.
    _isChecking = false;
    SentLoadingEvent("T013");
    // Counted from 0, failures 1 to 4 each lead to another attempt after 500 ms, and the fifth
    // raises the pop-up. The counter thus also bounds the recursion.
    if (++dowmErrtimes <= kRetryLimit) {
        co_await Wait(kRetryDelay);
        co_await DownloadAsync(keys);
    } else {
        PopWin(updatefailtxt, kOfferReconnect);
    }
}

Task<> GameBoot::LoadAssets() {
    auto& content = ContentSystem::Current();
    const Keys labels = ContentLabels();
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const auto load = content.LoadTemplate(labels[i]);
        while (!load.IsDone()) {
            // Each label gets an equal share of the bar: with 11 labels, the third one half loaded
            // gives (2 + 0.5) / 11, about 0.23, shown as 23%.
            ShowPercentage((static_cast<float>(i) + load.Progress()) / static_cast<float>(labels.size()));
            stausTxt->SetText("LOADING FILE!");
            co_await NextFrame();
        }
        content.Release(load);
    }
    ShowPercentage(1);
}
