#pragma once

#include <vector>

#include "Engine/Assets/DataAsset.h"
#include "Engine/Assets/Material.h"
#include "Engine/Assets/Texture.h"

/// A scene's lighting by day and by night, for the game to apply.
class CreateLightingData : public Engine::DataAsset {
public:
    static constexpr MenuEntry kMenuEntry{.menuName = "CreateLightingData", .fileName = "LightingMapData", .order = 0};

    /// One lightmap set: the directional, light and shadow-mask textures.
    struct LightMapOption {
        Engine::Ref<Engine::Texture> dirT;
        Engine::Ref<Engine::Texture> lightT;
        Engine::Ref<Engine::Texture> shadowmaskT;
    };

    Engine::Ref<Engine::Material> skyboxDay;
    Engine::Ref<Engine::Material> skyboxNight;
    Engine::Color dayAmbientcolor;
    Engine::Color dayLightingcolor;
    float dayLightingIntensity = 1;
    Engine::Color nightAmbientcolor;
    Engine::Color nightLightingcolor;
    float nightLightingIntensity = 0.3f;
    std::vector<LightMapOption> LightMaps;
};
