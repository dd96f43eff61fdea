#pragma once

#include "Engine/Format.h"
#include "Engine/Scene/Messages.h"
#include "Support/EngineTest.h"

/// `value` is JSON.
inline std::string NativeMessage(std::string_view function, std::string_view value,
                                 std::string_view key = "callbackMessageKeyParameter") {
    return Engine::format(R"({{"callbackMessageKeyFunctionName":"{}","{}":{}}})", function, key, value);
}

inline void Deliver(const char* objectName, const Text& message) {
    Engine::Messages::Post(objectName, "onNativeCallback", message);
    Engine::Messages::Deliver();
}

inline void AnalyticsSays(std::string_view function, std::string_view parameter = R"("data")") {
    Deliver("ZentraSDK_Callback_Object", NativeMessage(function, parameter));
}

inline void AdSdkSays(std::string_view function, std::string_view parameter = R"("unit")") {
    Deliver("KVSDK_Callback_Object", NativeMessage(function, parameter));
}

inline void AdSdkEndsInit(std::string_view message) {
    Deliver("KVSDK_Callback_Object", NativeMessage("KV_Init_Complete", message, "message"));
}

/// Messages that come close to being an answer for `function`, and must be dropped.
inline std::vector<Text> HostileMessages(std::string_view function) {
    const std::string valid = NativeMessage(function, R"("x")");
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    return {
        nullptr,
        "",
        "not json",
        "5",
        '[' + valid + ']',
        valid.substr(0, valid.size() - 1),
        valid + "x",
        valid + '\0' + "x",
        R"({"callbackMessageKeyFunctionName":null})",
        R"({"callbackMessageKeyFunctionName":5})",
        Engine::format(R"({{"callbackMessageKeyFunctionName":["{}"]}})", function),
        NativeMessage(std::string(function) + "\\u0000", R"("x")"),
        NativeMessage(function, "5"),
        NativeMessage(function, "{}"),
        NativeMessage(function, "1e999"),
        NativeMessage(function, "\"\xFF\xFE\""),
        NativeMessage(function, R"("\ud800")"),
        NativeMessage(function, deep),
        std::string(100'000, '['),
        NativeMessage(std::string(3'000'000, 'x'), R"("x")"),
    };
}

/// A callback that writes its name and what it got to `heard`.
inline auto Recorder(Lines& heard, std::string name) {
    return [&heard, name](const auto&... texts) { heard.push_back((name + ... + (' ' + Show(texts)))); };
}
