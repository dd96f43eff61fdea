#pragma once

#include "Engine/Scene/Component.h"

/// Sizes its object's image, once at its start, so that the sprite covers the parent's rectangle and keeps its shape.
class AdaptiveImageBackground : public Engine::Component {
private:
    void Start() override { AdaptiveFunction(); }
    void AdaptiveFunction();
};
