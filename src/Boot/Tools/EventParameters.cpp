#include "Boot/Tools/EventParameters.h"

#include "Engine/Log.h"

using namespace Engine;

std::optional<TextMap> ReadEventParameters(std::span<const Text> strings) {
    TextMap map;
    for (; !strings.empty(); strings = strings.subspan(2)) {
        if (strings.size() < 2 || strings[0].IsNull() || !map.Add(strings[0].Str(), strings[1])) {
            Log::Error("Wrong Input");
            return std::nullopt;
        }
    }
    return map;
}
