#pragma once

#include <map>
#include <set>
#include <string>

#include "Engine/Services/ModuleRuntime.h"

namespace Host {

/// Delivered code as a shared object. It is loaded from memory, so what runs is exactly what was verified, and it links
/// against the symbols that the app exports.
class SharedObjectRuntime final : public Engine::ModuleRuntime {
public:
    /// A record reads `{"module": "BootTools.dll", "interface": 1}`.
    Engine::MetadataResult RegisterMetadata(std::string_view record, Engine::MetadataMode mode) override;

    std::shared_ptr<const Engine::CodeModule> LoadModule(std::string_view bytes) override;
    Engine::Ref<Engine::Component> CreateComponent(std::string_view typeName) const override;

private:
    std::set<std::string> registered;
    std::map<std::string, std::shared_ptr<const Engine::CodeModule>> modulesByHash;
    std::shared_ptr<const Engine::CodeModule> latest;
};

}  // namespace Host
