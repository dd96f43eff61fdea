/*
 * Converts text between UTF-8 and UTF-16 by way of whole code points. Each direction reads one
 * code point at a time, puts U+FFFD where the input is malformed, and writes the point in the
 * other encoding. Malformed input therefore never stops a conversion.
 */
#include "Engine/Utf16.h"

#include <bit>

namespace Engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;
constexpr char32_t kFirstPaired = 0x10000;

bool IsHighSurrogate(char32_t unit) {
    return unit >= kHighSurrogates && unit < kLowSurrogates;
}

bool IsLowSurrogate(char32_t unit) {
    return unit >= kLowSurrogates && unit < 0xE000;
}

bool IsSurrogate(char32_t unit) {
    return IsHighSurrogate(unit) || IsLowSurrogate(unit);
}

/// Takes one character off the front of `utf8`, or one byte if no valid character starts there.
char32_t TakeCharacter(std::string_view& utf8) {
    const auto lead = static_cast<unsigned char>(utf8.front());
    utf8.remove_prefix(1);
    if (lead < 0x80)
        return lead;

    // The leading one bits count the whole sequence: 0xE2 has three, so two bytes follow. A stray
    // continuation byte such as 0x80 has one, gives zero here and is rejected below.
    const auto trailing = static_cast<std::size_t>(std::countl_one(lead) - 1);
    if (trailing < 1 || trailing > 3 || trailing > utf8.size())
        return kReplacement;
    char32_t character = lead & (0x3F >> trailing);
    for (const char byte : utf8.substr(0, trailing)) {
        if ((byte & 0xC0) != 0x80)
            return kReplacement;
        character = character << 6 | (byte & 0x3F);
    }

    // A longer form than needed is refused: 0xC0 0x80 would decode to 0, below 0x80. The trailing
    // bytes are still in `utf8` then, so each is judged anew.
    constexpr char32_t smallest[] = {0x80, 0x800, kFirstPaired};
    if (character < smallest[trailing - 1] || character > 0x10FFFF || IsSurrogate(character))
        return kReplacement;
    utf8.remove_prefix(trailing);
    return character;
}

void AppendCharacter(std::string& utf8, char32_t character) {
    constexpr char32_t leads[] = {0x00, 0xC0, 0xE0, 0xF0};
    // U+20AC gives 2, so its lead is 0xE0 | 0x2, followed by two bytes of six bits.
    const int trailing = (character >= 0x80) + (character >= 0x800) + (character >= kFirstPaired);
    utf8 += static_cast<char>(leads[trailing] | character >> (6 * trailing));
    for (int i = trailing - 1; i >= 0; --i)
        utf8 += static_cast<char>(0x80 | (character >> (6 * i) & 0x3F));
}

}  // namespace

std::u16string ToUtf16(std::string_view utf8) {
    std::u16string utf16;
    utf16.reserve(utf8.size());
    while (!utf8.empty()) {
        const char32_t character = TakeCharacter(utf8);
        if (character < kFirstPaired) {
            utf16 += static_cast<char16_t>(character);
        } else {
            // For U+1F600, 0xF600 >> 10 is 0x3D, which gives 0xD83D, and the low ten bits, 0x200,
            // give 0xDE00. 0x10000 has no low bits, so the second half needs no subtraction.
            utf16 += static_cast<char16_t>(kHighSurrogates + ((character - kFirstPaired) >> 10));
            utf16 += static_cast<char16_t>(kLowSurrogates + (character & 0x3FF));
        }
    }
    return utf16;
}

std::string FromUtf16(std::u16string_view utf16) {
    std::string utf8;
    utf8.reserve(utf16.size());
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        char32_t character = utf16[i];
        if (IsHighSurrogate(character) && i + 1 < utf16.size() && IsLowSurrogate(utf16[i + 1]))
            character = kFirstPaired + ((character - kHighSurrogates) << 10) + (utf16[++i] - kLowSurrogates);
        AppendCharacter(utf8, IsSurrogate(character) ? kReplacement : character);
    }
    return utf8;
}

}  // namespace Engine
