#pragma once

#include <string>
#include <string_view>

namespace Engine {

// Neither conversion fails: each invalid byte, and each lone surrogate, becomes U+FFFD.
std::u16string ToUtf16(std::string_view utf8);
std::string FromUtf16(std::u16string_view utf16);

}  // namespace Engine
