/*
 * Converts text between UTF-8 and UTF-16 and checks that valid text survives both ways and that
 * invalid units become U+FFFD.
 */
#include "Engine/Utf16.h"

#include <gtest/gtest.h>

using namespace std::literals;

TEST(Utf16, CarriesEveryLengthOfCharacterBothWays) {
    // The s suffix keeps the length, so the text does not end at its embedded zero.
    const auto utf8 = "a\0é统😀\U0010FFFF"s;
    const auto utf16 = u"a\0é统😀\U0010FFFF"s;
    EXPECT_EQ(Engine::ToUtf16(utf8), utf16);
    EXPECT_EQ(Engine::FromUtf16(utf16), utf8);
}

TEST(Utf16, ReplacesWhatIsInvalidAndKeepsWhatFollows) {
    const std::pair<std::string, std::u16string> cases[] = {
        {"\x80z", u"\uFFFDz"},                              // a stray continuation byte
        {"\xE7\xBB", u"\uFFFD\uFFFD"},                      // cut short
        {"\xE7yz", u"\uFFFDyz"},                            // no continuation
        {"\xC0\x80", u"\uFFFD\uFFFD"},                      // overlong
        {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},            // a surrogate
        {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // beyond Unicode
        {"\xFFz", u"\uFFFDz"},
    };
    // Each rejected byte gives one U+FFFD and decoding goes on at the next byte: "\xE7yz" loses
    // its first byte and keeps "yz".
    for (const auto& [utf8, utf16] : cases)
        EXPECT_EQ(Engine::ToUtf16(utf8), utf16);
    // A low surrogate with nothing before it and a high one at the end are replaced one for one.
    EXPECT_EQ(Engine::FromUtf16(std::u16string{0xDC00, u'z', 0xD800}), "\uFFFDz\uFFFD");
}
