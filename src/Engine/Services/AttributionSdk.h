#pragma once

#include <memory>
#include <string_view>

#include "Engine/Services/Service.h"
#include "Engine/TextMap.h"

namespace Engine {

/// Finds out which campaign or link brought the player.
class ONE_PER_PROCESS AttributionSdk : public Service<AttributionSdk> {
public:
    /// Called on the main thread, on a later frame than `Start`.
    class Listener {
    public:
        virtual void onConversionDataSuccess(const Text& conversionData) = 0;
        virtual void onConversionDataFail(const Text& error) = 0;
        virtual void onAppOpenAttribution(const Text& attributionData) = 0;
        virtual void onAppOpenAttributionFailure(const Text& error) = 0;

    protected:
        ~Listener() = default;
    };

    virtual void SetDebug(bool enabled) = 0;
    /// `devKey` is a secret.
    virtual void Init(const Text& devKey, const Text& appId, std::shared_ptr<Listener> listener) = 0;
    virtual void SetCustomerUserId(const Text& id) = 0;
    virtual void Start() = 0;
    virtual void SendEvent(const Text& name, const TextMap& values) = 0;

    /// Known even before `Init`.
    virtual Text DeviceId() const = 0;

    /// Writes an info line, in the SDK's own format, to the engine log.
    virtual void WriteLog(std::string_view tag, const Text& text) const = 0;
};

}  // namespace Engine
