/*
 * Builds the array text pair by pair, escaping keys and values so that a quote inside one cannot
 * end its string early.
 */
#include "SDKPackage/ORBSDK/API/KeyValueArray.h"

#include "Engine/Format.h"
#include "Engine/Json.h"

using namespace Engine;

Text dicationaryToString(const TextMap& dic) {
    if (dic.empty())
        return nullptr;
    std::vector<std::string> pairs;
    for (const auto& [key, value] : dic)
        pairs.push_back(format(R"({{"k":"{}","v":"{}"}})", EscapeJson(key), EscapeJson(value.Str())));
    // Doubled braces are the format escape for one literal brace.
    return format(R"({{ "array":[{}]}})", join(pairs, ","));
}
