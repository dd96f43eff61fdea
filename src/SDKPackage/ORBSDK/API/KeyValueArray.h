#pragma once

#include "Engine/TextMap.h"

/// A map as the analytics SDK reads it: `{ "array":[{"k":"a","v":"1"},{"k":"b","v":"2"}]}`. Null for an empty map.
Engine::Text dicationaryToString(const Engine::TextMap& dic);
