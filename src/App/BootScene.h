#pragma once

#include "Engine/Scene/Scene.h"

/// The loading screen, with the `GameBoot` that drives it.
void BuildBootScene(Engine::Scene::Builder& scene);
