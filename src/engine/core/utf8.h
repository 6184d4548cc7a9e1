#pragma once
// Small UTF-8 helpers shared by the text code.

#include <cstddef>
#include <string>
#include <string_view>

namespace fh {

inline constexpr char32_t kZeroWidthSpace = 0x200B;
inline constexpr char32_t kReplacementChar = 0xFFFD;

// Decodes the code point at text[i] and advances i past it; a malformed byte gives U+FFFD and advances
// by one, so bad input never stalls a loop.
char32_t NextCodePoint(std::string_view text, std::size_t& i);

void AppendUtf8(std::string& out, char32_t cp);

std::u32string ToUtf32(std::string_view text);
std::string ToUtf8(std::u32string_view text);

}  // namespace fh
