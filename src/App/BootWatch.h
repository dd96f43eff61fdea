#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/Async/Operation.h"
#include "Engine/Async/Task.h"
#include "Engine/Failure.h"
#include "Engine/Scene/SceneObject.h"

namespace BootApp {

/// Tells from outside whether the boot has started the game or never will. The boot itself does not care. The first
/// verdict stands.
class BootWatch {
public:
    /// The instantiation of the game's main manager object.
    void Follow(const Engine::Operation<Engine::Ref<Engine::SceneObject>>& instantiation);
    void Note(const Engine::Failure& failure);

    bool HasVerdict() const { return gameHasRun || obstacle; }
    bool GameHasRun() const { return gameHasRun; }
    /// Why the game cannot be started, once that is so.
    const std::optional<std::string>& Obstacle() const { return obstacle; }

private:
    Engine::Task<> Judge(Engine::Operation<Engine::Ref<Engine::SceneObject>> instantiation);
    void GiveUp(std::string reason);

    bool gameHasRun = false;
    std::optional<std::string> obstacle;
    /// Kept, since the manager wakes up before we learn which object it is.
    std::vector<Engine::Failure> componentFailures;
};

}  // namespace BootApp
