/*
 * Puts a fixed tag before each message and passes it to the engine log through a function pointer
 * that selects the level.
 */
#include "SDKPackage/ORBSDK/API/Logger.h"

#include "Engine/Log.h"

namespace ORBSDK::Util {
namespace {

constexpr auto TAG = "ORBSDK-hollen-plugin==>";

// An empty message is not null, so it still writes a line that holds only the tag.
void Write(void (*atLevel)(std::string_view), const Engine::Text& msg) {
    if (!msg.IsNull())
        atLevel(TAG + msg.Str());
}

}  // namespace

void Logger::LogInfo(const Engine::Text& msg) {
    Write(Engine::Log::Info, msg);
}

void Logger::LogWarning(const Engine::Text& msg) {
    Write(Engine::Log::Warning, msg);
}

void Logger::LogError(const Engine::Text& msg) {
    Write(Engine::Log::Error, msg);
}

}  // namespace ORBSDK::Util
