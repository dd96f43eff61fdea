#pragma once

#include <cstdint>

#include "Engine/Text.h"

/// A record for the delivered game. The boot itself compares no versions.
struct VersionInfo {
    Engine::Text ver;
    std::int32_t vercode = 0;
    Engine::Text notice;
    std::int64_t time = 0;
    Engine::Text url;
};
