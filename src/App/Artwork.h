#pragma once

#include "Engine/Assets/Texture.h"

/// The loading screen's pictures. They are painted by code, so the first frame depends on no file.
namespace BootApp::Artwork {

Engine::Sprite TownAtDusk();
Engine::Sprite Gem();

}  // namespace BootApp::Artwork
