/*
 * Passes lines to one replaceable sink and drops them while the log is off or no sink is set.
 */
#include "Engine/Log.h"

namespace Engine::Log {
namespace {

bool isEnabled = true;

Sink& CurrentSink() {
    // Built on first use, so it is ready even during another file's static initialisation.
    static Sink sink;
    return sink;
}

void Write(Level level, std::string_view line) {
    if (isEnabled && CurrentSink())
        CurrentSink()(level, line);
}

}  // namespace

void Info(std::string_view line) {
    Write(Level::Info, line);
}

void Warning(std::string_view line) {
    Write(Level::Warning, line);
}

void Error(std::string_view line) {
    Write(Level::Error, line);
}

void SetEnabled(bool enabled) {
    isEnabled = enabled;
}

void SetSink(Sink sink) {
    CurrentSink() = std::move(sink);
}

}  // namespace Engine::Log
