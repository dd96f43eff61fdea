#pragma once

#include <map>
#include <string>
#include <string_view>

#include "Engine/Scene/Component.h"
#include "Engine/TypeName.h"

namespace Engine {

/// What a delivered module offers the app: the component types that an object template can name.
class CodeModule {
public:
    /// Under the type's full name, such as "Game.GameManager".
    template <std::derived_from<Component> T>
    void Register() {
        factories[FullTypeName<T>()] = [] { return Ref<Component>(Make<T>()); };
    }

    /// None for a type that was not registered.
    Ref<Component> Create(std::string_view typeName) const {
        const auto found = factories.find(typeName);
        return found != factories.end() ? found->second() : nullptr;
    }

private:
    std::map<std::string, Ref<Component> (*)(), std::less<>> factories;
};

}  // namespace Engine

/// Raise it with every change to a header that breaks a module which has already been built.
#define RUVUVUDE_INTERFACE_VERSION "1"

/// Stands in every module's bytes, so that the app can read the version before it runs any of the module's code.
#define RUVUVUDE_INTERFACE_STAMP "ruvuvude module interface " RUVUVUDE_INTERFACE_VERSION

/// Begins a module's entry point, which runs once, when the module is loaded:
///
///     RUVUVUDE_MODULE(game) {
///         game.Register<GameManager>();
///     }
#define RUVUVUDE_MODULE(parameter)                                                                    \
    extern "C" [[gnu::visibility("default")]] const char kRuvuvudeStamp[] = RUVUVUDE_INTERFACE_STAMP; \
    extern "C" [[gnu::visibility("default")]] void RuvuvudeModuleEntry(Engine::CodeModule&(parameter))
