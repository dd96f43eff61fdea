#include "Engine/FrameLoop.h"

#include "Engine/Async/Wait.h"
#include "Engine/Scene/Messages.h"
#include "Engine/Scene/Scene.h"

namespace Engine::FrameLoop {
namespace {

double timeScale = 1;

}  // namespace

void Step(std::chrono::nanoseconds elapsed) {
    // Chosen first, so that a wait begun anywhere in this frame lasts at least until the next.
    const auto due = Wait::AdvanceClock(std::chrono::round<std::chrono::nanoseconds>(elapsed * timeScale));
    Messages::Deliver();
    Scene::RunFrame();
    for (const auto& coroutine : due)
        coroutine.Resume();
    Scene::EndFrame();
}

void SetTimeScale(double scale) {
    timeScale = scale;
}

void Shutdown() {
    Scene::DestroyAll();
    Coroutine::DestroyAll();
}

}  // namespace Engine::FrameLoop
