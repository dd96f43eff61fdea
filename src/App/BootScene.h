#pragma once

#include "Engine/Scene/Scene.h"

namespace BootApp {

/// The loading screen, with the `GameBoot` that drives it.
void BuildBootScene(Engine::Scene::Builder& scene);

}  // namespace BootApp
