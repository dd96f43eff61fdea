#pragma once

#include "Engine/Text.h"

namespace ORBSDK::Util {

/// Writes to the engine log behind the analytics bridge's tag. A null message is dropped.
class Logger {
public:
    static void LogInfo(const Engine::Text& msg);
    static void LogWarning(const Engine::Text& msg);
    static void LogError(const Engine::Text& msg);
};

}  // namespace ORBSDK::Util
