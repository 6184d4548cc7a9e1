/*
 * Checks the UTF-8 helpers on good and malformed bytes: strict decoding, repair for display,
 * conversion to and from UTF-32 and taking the first character. The decoder reports the length of
 * a sequence, with 0 for a refusal. Repair and conversion put U+FFFD for a refused byte and move
 * on by that one byte, so both see the same characters in the same text.
 */
#include "engine/core/utf8.h"

#include <gtest/gtest.h>

namespace fh {
namespace {

TEST(Utf8, DecodeTakesWellFormedSequencesAndRefusesTheRest) {
    struct Case {
        std::string bytes;
        std::size_t len;  // 0: refused
        char32_t cp;
    };
    const Case cases[] = {
        {"A", 1, U'A'},
        {"\xC2\xA9", 2, 0xA9},
        {"中", 3, U'中'},
        {"\xF0\x9F\x98\x80", 4, 0x1F600},
        {"\xF4\x8F\xBF\xBF", 4, 0x10FFFF},
        {"\x80", 0, 0},              // a continuation byte alone
        {"\xFF", 0, 0},              // never a lead byte
        {"\xC0\x80", 0, 0},          // overlong NUL
        {"\xE0\x80\xAF", 0, 0},      // overlong '/'
        {"\xF0\x80\x80\xAF", 0, 0},  // overlong '/'
        {"\xED\xA0\x80", 0, 0},      // a surrogate
        {"\xF4\x90\x80\x80", 0, 0},  // past U+10FFFF
        {"\xE4\xB8", 0, 0},          // cut off
        {"\xE4\x41\xAD", 0, 0},      // a lead byte followed by ASCII
    };
    for (const Case& c : cases) {
        char32_t cp = 0;
        EXPECT_EQ(DecodeUtf8(c.bytes, 0, cp), c.len) << testing::PrintToString(c.bytes);
        // The code point is compared only when something was decoded.
        if (c.len) {
            EXPECT_EQ(cp, c.cp) << testing::PrintToString(c.bytes);
        }
        // Each good case is one sequence filling its whole string. A refused one has length 0 but
        // is not empty, so the comparison is false.
        EXPECT_EQ(ValidUtf8(c.bytes), c.len == c.bytes.size()) << testing::PrintToString(c.bytes);
    }
    char32_t cp = 0;
    EXPECT_EQ(DecodeUtf8("ab", 2, cp), 0u);  // past the end
}

TEST(Utf8, ShownTextGetsOneReplacementPerMalformedByteAndKeepsTheRest) {
    const std::string bad = "洛\xE4\xB8" "阳\xC0\x80!";
    EXPECT_EQ(ToValidUtf8(bad), "洛\uFFFD\uFFFD阳\uFFFD\uFFFD!");
    EXPECT_TRUE(ValidUtf8(ToValidUtf8(bad)));
    EXPECT_EQ(ToUtf32(bad), (std::u32string{U'洛', 0xFFFD, 0xFFFD, U'阳', 0xFFFD, 0xFFFD, U'!'}));
    std::size_t i = 0;
    // Seven calls for seven code points: two characters, four replacements and the "!". A call
    // that stood still on a bad byte would leave i short of the end.
    for (int n = 0; n < 7; ++n) NextCodePoint(bad, i);
    EXPECT_EQ(i, bad.size()) << "every call moves on";
    EXPECT_EQ(ToUtf8(U"许昌\U0001F600"), "许昌\xF0\x9F\x98\x80");
}

TEST(Utf8, FirstCharIsOneWholeCharacter) {
    EXPECT_EQ(FirstChar(""), "");
    EXPECT_EQ(FirstChar("曹操"), "曹");
    EXPECT_EQ(FirstChar("\xF0\x9F\x98\x80x"), "\xF0\x9F\x98\x80");
    EXPECT_EQ(FirstChar("\xE4\xB8"), "\xE4");  // a cut-off character: its first byte alone
}

}  // namespace
}  // namespace fh
