#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// One pass from left to right. `from` must not be empty.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// Keeps empty pieces. They point into `text`.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator);

}  // namespace Engine
