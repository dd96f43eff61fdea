#pragma once

#include <memory>
#include <string_view>

#include "Engine/CodeModule.h"
#include "Engine/Services/Service.h"

namespace Engine {

/// Whether a metadata record must describe exactly the interface that the app was built with, or may be a later one's.
enum class MetadataMode { Consistent, Superset };

enum class MetadataResult { Ok, BadRecord, WrongInterface, AlreadyRegistered };

/// Runs delivered code. It checks no signature: give it only bytes that came from the content system.
class ONE_PER_PROCESS ModuleRuntime : public Service<ModuleRuntime> {
public:
    /// `record` describes one of the modules that are compiled into the app.
    virtual MetadataResult RegisterMetadata(std::string_view record, MetadataMode mode) = 0;

    /// Throws when the bytes are no module, or one for another version of the shell's interface. A module is never
    /// unloaded, and the same bytes give the same module again.
    virtual std::shared_ptr<const CodeModule> LoadModule(std::string_view bytes) = 0;

    /// A component of the type that the most recently loaded module registered under that name, or none.
    virtual Ref<Component> CreateComponent(std::string_view typeName) const = 0;
};

}  // namespace Engine
