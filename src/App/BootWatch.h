#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/Async/Operation.h"
#include "Engine/Failure.h"
#include "Engine/Scene/SceneObject.h"

namespace BootApp {

/// Tells from outside whether the boot has started the game or never will. The boot itself does not care.
class BootWatch {
public:
    /// The instantiation of the game's main manager object.
    void Follow(const Engine::Operation<Engine::Ref<Engine::SceneObject>>& instantiation);
    void Note(const Engine::Failure& failure);
    void BeginFrame();

    // Between frames.
    bool HasVerdict() const { return managerHadFrame || Obstacle(); }
    bool GameHasRun() const { return managerHadFrame && !Obstacle(); }
    /// Why the game cannot be started, once that is so.
    std::optional<std::string> Obstacle() const;

private:
    Engine::Ref<Engine::SceneObject> manager;
    bool managerHadFrame = false;
    bool managerIsPastFirstFrame = false;
    std::optional<std::string> bootFailure;
    /// Kept, since the manager wakes up before we learn which object it is.
    std::vector<Engine::Failure> componentFailures;
};

}  // namespace BootApp
