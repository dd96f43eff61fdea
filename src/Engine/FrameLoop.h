#pragma once

#include <chrono>

/// The engine's heartbeat. The app steps it with the wall clock and tests with whatever time they like.
namespace Engine::FrameLoop {

/// One frame: delivers messages, starts new components, gives each its frame, resumes the waits that are over, and
/// destroys what was doomed.
void Step(std::chrono::nanoseconds elapsed);

/// Game time passes at `scale` times the time given to `Step`.
void SetTimeScale(double scale);

/// Ends every waiting task and routine without resuming it, and destroys every scene object. Not from within a frame.
void Shutdown();

}  // namespace Engine::FrameLoop
