#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "Engine/Object.h"
#include "Engine/Text.h"

/// How the bus carries arguments of any type from a broadcast to its handlers.
namespace EventBus {

struct ArgumentType;

/// One argument of a running broadcast.
struct Argument {
    const ArgumentType* type;
    /// The value itself or, for a pointer of any kind, what it points at.
    const void* address;
    std::shared_ptr<const void> owner = nullptr;
};

/// A declared type of an argument or a parameter.
struct ArgumentType {
    enum class Form { Value, Object, Pointer, SharedPointer, RootObject };

    Form form;
    /// Pointer to the type, since that keeps the `const` of what a pointer points at.
    const std::type_info* id;

    // Only exception handling can find, at run time, a base class of a type that is known just where it is thrown.
    void (*throwPointer)(const void* address);
    /// Moves `argument.address` to this type's part of the object. False when it has none.
    bool (*upcast)(Argument& argument);

    bool operator==(const ArgumentType& other) const { return form == other.form && *id == *other.id; }
};

template <class T>
void ThrowPointer(const void* address) {
    throw static_cast<T*>(const_cast<void*>(address));  // NOLINT(misc-throw-by-value-catch-by-reference)
}

template <class T>
bool Upcast(Argument& argument) {
    try {
        argument.type->throwPointer(argument.address);
    } catch (T* base) {  // NOLINT(misc-throw-by-value-catch-by-reference)
        argument.address = base;
        return true;
    } catch (...) {
        // An unrelated type.
    }
    return false;
}

template <ArgumentType::Form form, class T>
inline constexpr ArgumentType kArgumentType{form, &typeid(T*), &ThrowPointer<T>, &Upcast<T>};

}  // namespace EventBus

/// The root object type. A handler parameter of this type takes any text, class object or pointer to one, but no
/// number, boolean or enumeration value. It is valid only during the call.
class AnyObject {
public:
    explicit AnyObject(EventBus::Argument argument) : argument(std::move(argument)) {}

    /// The object, if it was broadcast as a `T` or as a class derived from it; otherwise null.
    template <class T>
    const T* As() const {
        auto converted = argument;
        return EventBus::Upcast<const T>(converted) ? static_cast<const T*>(converted.address) : nullptr;
    }

private:
    EventBus::Argument argument;
};

namespace EventBus {

using Form = ArgumentType::Form;

/// `Held` is what a broadcast keeps for its duration, `Pack` erases its type and `Unpack` restores it for a handler.
/// Only class objects are held by reference: a handler that changes the variable behind any other argument does not
/// change what the next handler receives.
template <class T>
struct Carrier {
    using Held = std::conditional_t<std::is_class_v<T>, const T&, T>;
    static constexpr Form form = std::is_class_v<T> ? Form::Object : Form::Value;
    static constexpr const ArgumentType* type = &kArgumentType<form, const T>;
    static Argument Pack(const T& value) { return {type, std::addressof(value)}; }
    static const T& Unpack(const Argument& argument) { return *static_cast<const T*>(argument.address); }
};

template <class T>
concept Textual = std::is_same_v<T, Engine::Text> || std::is_same_v<T, std::string> ||
    std::is_same_v<T, std::string_view> ||(std::is_convertible_v<T, const char*> && !std::is_class_v<T>);

/// Every spelling of a string is the one type "text". Those that cannot be null receive null as empty.
template <Textual T>
struct Carrier<T> {
    using Held = Engine::Text;
    static constexpr const ArgumentType* type = &kArgumentType<Form::Object, const Engine::Text>;
    static Argument Pack(const Engine::Text& text) { return {type, &text}; }
    static decltype(auto) Unpack(const Argument& argument) {
        const auto& text = *static_cast<const Engine::Text*>(argument.address);
        if constexpr (std::is_same_v<T, Engine::Text>)
            return text;
        else if constexpr (std::is_pointer_v<T>)
            return text.IsNull() ? nullptr : text.Str().c_str();
        else
            return text.Str();
    }
};

template <class T>
requires std::is_class_v<T>
struct Carrier<T*> {
    using Held = T*;
    static constexpr const ArgumentType* type = &kArgumentType<Form::Pointer, T>;
    static Argument Pack(T* pointer) {
        // So that `this` in a component reaches a handler that takes a `Ref`.
        if constexpr (requires { pointer->weak_from_this(); }) {
            // Null has no owner to show that it could be shared, so it goes as an empty shared pointer.
            if (!pointer)
                return {&kArgumentType<Form::SharedPointer, T>, nullptr};
            return {type, pointer, pointer->weak_from_this().lock()};
        } else {
            return {type, pointer};
        }
    }
    static T* Unpack(const Argument& argument) { return static_cast<T*>(const_cast<void*>(argument.address)); }
};

template <class T>
requires std::is_class_v<T>
struct Carrier<std::shared_ptr<T>> {
    using Held = const std::shared_ptr<T>&;
    static constexpr const ArgumentType* type = &kArgumentType<Form::SharedPointer, T>;
    static Argument Pack(const std::shared_ptr<T>& pointer) { return {type, pointer.get(), pointer}; }
    static std::shared_ptr<T> Unpack(const Argument& argument) {
        return {argument.owner, Carrier<T*>::Unpack(argument)};
    }
};

template <class T>
struct Carrier<Engine::Ref<T>> : Carrier<std::shared_ptr<T>> {
    using Held = const Engine::Ref<T>&;
    static Argument Pack(const Engine::Ref<T>& ref) { return Carrier<std::shared_ptr<T>>::Pack(ref.Shared()); }
};

/// Passed on by a handler, a root object is declared as just that: only other root-object handlers receive it.
template <>
struct Carrier<AnyObject> {
    using Held = const AnyObject&;
    static constexpr const ArgumentType* type = &kArgumentType<Form::RootObject, const AnyObject>;
    static Argument Pack(const AnyObject& object) { return {type, &object}; }
    static AnyObject Unpack(const Argument& argument) {
        return argument.type->form == Form::RootObject ? *static_cast<const AnyObject*>(argument.address)
                                                       : AnyObject(argument);
    }
};

/// `const T&` is `T`, and a literal is a pointer to its characters.
template <class T>
using CarrierOf = Carrier<std::decay_t<const T>>;

inline constexpr std::size_t kMostArguments = 4;

/// A handler type: its parameter types in order.
template <class... Parameters>
inline constexpr std::array<const ArgumentType*, sizeof...(Parameters)> kSignature{CarrierOf<Parameters>::type...};

}  // namespace EventBus
