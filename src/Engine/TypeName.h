#pragma once

#include <string>
#include <type_traits>
#include <typeinfo>

namespace Engine {

/// C++ cannot tell an enclosing class from a namespace, so a nested type says which class it is in:
///
///     template <> struct Engine::NestedIn<Shop::Event> : std::type_identity<Shop> {};
template <class T>
struct NestedIn : std::type_identity<void> {};

/// The type's name with its scopes joined by ".".
std::string DottedName(const std::type_info& type);

/// Namespaces are joined by "." and a `NestedIn` type to its class by "+": "Game.Shop+Event".
template <class T>
std::string FullTypeName() {
    using Outer = typename NestedIn<T>::type;
    std::string name = DottedName(typeid(T));
    if constexpr (!std::is_void_v<Outer>)
        name.replace(0, DottedName(typeid(Outer)).size() + 1, FullTypeName<Outer>() + '+');
    return name;
}

}  // namespace Engine
