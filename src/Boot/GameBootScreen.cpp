#include <cmath>

#include "Boot/GameBoot.h"
#include "Engine/Async/Wait.h"
#include "Engine/Format.h"
#include "Engine/Log.h"

using namespace Engine;
using namespace std::chrono_literals;

namespace {

/// Ties round away from zero, as a player expects, where the formatter would round them to even.
std::string Fixed(double value, int decimals) {
    const double scale = std::pow(10, decimals);
    return format("{:.{}f}", std::round(value * scale) / scale + 0.0, decimals);  // Adding zero turns -0 into 0.
}

}  // namespace

void GameBoot::UpdateProgress(float progress) {
    // The game may have loaded a scene of its own, while the bus or a second loading task still calls here.
    if (!Progressbar)
        return;
    const float width = Progressbar->Owner()->Parent()->GetComponent<RectTransform>()->sizeDelta.x;
    ScaleFill(progress);
    imgl->anchoredPosition = {width * progress, 0};
}

void GameBoot::ScaleFill(float progress) {
    if (Progressbar)
        Progressbar->Owner()->GetComponent<Transform>()->localScale = {progress, 1, 1};
}

void GameBoot::ShowPercentage(float progress) {
    UpdateProgress(progress);
    infoText->SetText(Fixed(progress * 100, 0) + '%');
}

void GameBoot::InitLoadPro(float pro) {
    Log::Info(format("init_{}", pro));
    ShowPercentage(pro);
}

void GameBoot::ShowDownloadProgress(float progress) {
    const auto done = static_cast<std::int64_t>(std::ceil(static_cast<float>(downloadSize) * progress));
    infoText->SetText(_loadFromLocal ? "Load resources locally"
                                     : GetFileSizeText(done) + '/' + GetFileSizeText(downloadSize));
    UpdateProgress(progress);
}

std::string GameBoot::GetFileSizeText(std::int64_t fileSize) {
    // The unit changes with every third decimal digit, so a number never has more than three before its point.
    const std::size_t digits = format("{:.0f}", std::abs(static_cast<float>(fileSize))).size();
    const auto size = static_cast<double>(fileSize);
    constexpr double kilo = 1024;
    if (digits >= 13)
        return Fixed(size / (kilo * kilo * kilo * kilo), 2) + "T";
    if (digits >= 10)
        return Fixed(size / (kilo * kilo * kilo), 2) + "G";
    if (digits >= 7)
        return Fixed(size / (kilo * kilo), 2) + "M";
    if (digits >= 4)
        return Fixed(std::trunc(size / kilo), 2) + "KB";
    return Fixed(size, 2) + "B";
}

void GameBoot::PopWin(const std::string& context, std::int32_t conectType) {
    PopWindows->Owner()->SetActive(true);
    popwincontext->SetText(context);
    if (conectType == kOfferReconnect || conectType == kOfferStore) {
        Btn_Conect->Owner()->SetActive(conectType == kOfferReconnect);
        Btn_Google->Owner()->SetActive(conectType == kOfferStore);
    }
}

Routine GameBoot::ProProgressComplete() {
    float shown = 0;
    while (shown < 1) {
        shown += 0.05f;
        UpdateProgress(shown);
        co_await Wait(100ms);
    }
    co_await NextFrame();
}
