#pragma once

#include <functional>
#include <string_view>

/// The process's one log. Main thread only.
namespace Engine::Log {

enum class Level { Info, Warning, Error };

using Sink = std::function<void(Level, std::string_view line)>;

void Info(std::string_view line);
void Warning(std::string_view line);
void Error(std::string_view line);

/// While the log is off, every line is dropped. It starts on.
void SetEnabled(bool enabled);

/// Without a sink, lines go nowhere.
void SetSink(Sink sink);

}  // namespace Engine::Log
