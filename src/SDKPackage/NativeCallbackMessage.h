#pragma once

#include "Engine/Json.h"

/// One answer of a native SDK: a JSON object that names a function and may carry a parameter for it.
struct NativeCallbackMessage {
    static constexpr auto kMethod = "onNativeCallback";
    static constexpr auto kFunctionKey = "callbackMessageKeyFunctionName";
    static constexpr auto kParameterKey = "callbackMessageKeyParameter";

    enum class Shape { Malformed, WithoutFunction, Complete };

    /// Safe on any text.
    static NativeCallbackMessage Decode(const Engine::Text& json);

    Shape shape = Shape::Malformed;
    /// Null for a JSON null.
    Engine::Text function = nullptr;
    /// Null for a JSON null, and empty when there is none.
    Engine::Text parameter = nullptr;
    Engine::JsonObject members = {};
};
