#pragma once

#include <string>

#include "Engine/Text.h"

/// The way into the engine from other threads: texts sent to a named method of a named scene object.
namespace Engine::Messages {

/// From any thread. Messages arrive on the main thread at the start of the next frame, in the order of posting.
void Post(std::string objectName, std::string method, Text message);

/// For the frame loop. A message that nobody receives is an error line.
void Deliver();

}  // namespace Engine::Messages
