#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

#include "Engine/Services/Service.h"
#include "Engine/Text.h"

namespace Engine {

/// A Java exception, or a class, method or field that is not there. The text says which.
struct JavaError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class JavaObject;

/// As an argument, a null `Text` is a null String. As a result, `monostate` stands for void and for null.
using JavaValue = std::variant<std::monostate, bool, std::int32_t, Text, JavaObject>;

/// A bridge's reference to a class, whose static members it reaches, or to an object.
class JavaReference {
public:
    virtual ~JavaReference() = default;
    virtual JavaValue Call(std::string_view method, std::span<const JavaValue> arguments) const = 0;
    virtual JavaValue Get(std::string_view field) const = 0;
};

/// The way into the Java side of the app. Main thread only; every failure is a `JavaError`.
class ONE_PER_PROCESS JavaBridge : public Service<JavaBridge> {
public:
    /// The engine's own class, whose static field "currentActivity" holds the running activity.
    static constexpr auto kPlayerClass = "com.quorvane.engine.Player";

    virtual std::shared_ptr<JavaReference> OpenClass(std::string_view name) = 0;
};

/// A Java object, or null. The last copy releases the reference.
class JavaObject {
public:
    JavaObject() = default;
    explicit JavaObject(std::shared_ptr<JavaReference> reference) : reference(std::move(reference)) {}

    /// Calls the overload that takes the arguments' Java types. With `Result` void, any result is dropped.
    template <class Result = void, class... Arguments>
    Result Call(std::string_view method, const Arguments&... arguments) const {
        const std::array<JavaValue, sizeof...(Arguments)> values{JavaValue(arguments)...};
        return As<Result>(Target(method).Call(method, values), method);
    }

    template <class Result>
    Result Get(std::string_view field) const {
        return As<Result>(Target(field).Get(field), field);
    }

    const JavaReference* Reference() const { return reference.get(); }

private:
    const JavaReference& Target(std::string_view member) const {
        if (!reference)
            throw JavaError(std::string(member) + " was asked of a null Java object");
        return *reference;
    }

    template <class Result, class Value>
    static Result As([[maybe_unused]] Value value, [[maybe_unused]] std::string_view member) {
        if constexpr (!std::is_void_v<Result>) {
            if (auto* result = std::get_if<Result>(&value))
                return std::move(*result);
            if (std::is_class_v<Result> && std::holds_alternative<std::monostate>(value))
                return {};
            throw JavaError(std::string(member) + " did not give a " + FullTypeName<Result>());
        }
    }

    std::shared_ptr<JavaReference> reference;
};

/// The static members of a Java class, named as in Java: "android.provider.Settings$Secure".
class JavaClass {
public:
    explicit JavaClass(std::string_view name) : statics(JavaBridge::Current().OpenClass(name)) {}

    template <class Result = void, class... Arguments>
    Result CallStatic(std::string_view method, const Arguments&... arguments) const {
        return statics.Call<Result>(method, arguments...);
    }

    template <class Result>
    Result GetStatic(std::string_view field) const {
        return statics.Get<Result>(field);
    }

private:
    JavaObject statics;
};

inline JavaObject CurrentActivity() {
    return JavaClass(JavaBridge::kPlayerClass).GetStatic<JavaObject>("currentActivity");
}

}  // namespace Engine
