#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Text.h"

namespace Engine {

/// A small map that holds each key once and keeps its pairs in the order in which they were added.
class TextMap {
public:
    using Pair = std::pair<std::string, Text>;

    TextMap() = default;
    TextMap(std::initializer_list<Pair> initial) {
        for (const auto& [key, value] : initial)
            Add(key, value);
    }

    /// False, and no change, when the key is already there.
    bool Add(std::string key, Text value) {
        for (const auto& pair : pairs) {
            if (pair.first == key)
                return false;
        }
        pairs.emplace_back(std::move(key), std::move(value));
        return true;
    }

    bool empty() const { return pairs.empty(); }
    auto begin() const { return pairs.begin(); }
    auto end() const { return pairs.end(); }

    friend bool operator==(const TextMap&, const TextMap&) = default;

private:
    std::vector<Pair> pairs;
};

}  // namespace Engine
