#pragma once

#include "Engine/Async/Task.h"
#include "Engine/Services/AttributionSdk.h"

namespace Host {

/// An attribution SDK without a service behind it: every install is organic, and events go no further than its debug
/// log. Without a developer key, the conversion data fails.
class OfflineAttribution final : public Engine::AttributionSdk {
    using Text = Engine::Text;

public:
    explicit OfflineAttribution(std::string deviceId) : deviceId(std::move(deviceId)) {}

    void SetDebug(bool enabled) override { debug = enabled; }
    void Init(const Text& devKey, const Text& appId, std::shared_ptr<Listener> listener) override;
    void SetCustomerUserId(const Text& id) override { customerUserId = id; }
    void Start() override;
    void SendEvent(const Text& name, const Engine::TextMap& values) override;
    Text DeviceId() const override { return deviceId; }
    void WriteLog(std::string_view tag, const Text& text) const override;

private:
    Engine::Task<> AnswerStart();

    std::string deviceId;
    Text customerUserId;
    std::shared_ptr<Listener> listener;
    bool hasAccount = false;
    bool debug = false;
};

}  // namespace Host
