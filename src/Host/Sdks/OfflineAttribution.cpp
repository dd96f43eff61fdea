#include "Host/Sdks/OfflineAttribution.h"

#include "Engine/Async/Wait.h"
#include "Engine/Format.h"
#include "Engine/Log.h"

using namespace Engine;

namespace Host {

void OfflineAttribution::Init(const Text& devKey, const Text& appId, std::shared_ptr<Listener> newListener) {
    hasAccount = !devKey.IsNullOrEmpty() && !appId.IsNullOrEmpty();
    listener = std::move(newListener);
}

void OfflineAttribution::Start() {
    AnswerStart().Forget();
}

Task<> OfflineAttribution::AnswerStart() {
    co_await NextFrame();
    if (!listener)
        co_return;
    if (hasAccount)
        listener->onConversionDataSuccess(R"({"status":"Organic"})");
    else
        listener->onConversionDataFail("the developer key or the app id is missing");
}

void OfflineAttribution::SendEvent(const Text& name, const TextMap& values) {
    if (!debug)
        return;
    std::string line = format("{} by {}", name, customerUserId);
    for (const auto& [key, value] : values)
        line += format(" {}={}", key, value);
    WriteLog("event", line);
}

void OfflineAttribution::WriteLog(std::string_view tag, const Text& text) const {
    Log::Info(format("Attribution_offline_v1 {} called with {}", tag, text));
}

}  // namespace Host
