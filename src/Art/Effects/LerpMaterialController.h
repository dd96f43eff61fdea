#pragma once

#include "Engine/Assets/Material.h"
#include "Engine/Scene/Transform.h"

/// Copies `lerp`, each frame, into two materials and into the scale of an object.
class LerpMaterialController : public Engine::Component {
public:
    Engine::Ref<Engine::Material> material1;
    Engine::Ref<Engine::Material> material2;
    Engine::Ref<Engine::Transform> otherObject;
    /// Meant to run from 0 to 1, but not clamped.
    float lerp = 0;

    /// Writes both materials or, when one is missing, neither.
    void SetMaterialsLerp(float value);

private:
    void EachFrame() override;
};
