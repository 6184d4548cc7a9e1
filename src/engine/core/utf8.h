#pragma once
// UTF-8 decoding and encoding, the one decoder of the game. DecodeUtf8 is strict (the save reader refuses
// what it refuses); the rest replace a malformed byte with U+FFFD, for text that is shown.

#include <cstddef>
#include <string>
#include <string_view>

namespace fh {

inline constexpr char32_t kZeroWidthSpace = 0x200B;
inline constexpr char32_t kReplacementChar = 0xFFFD;

// The length (1 to 4) of the well-formed sequence at text[i], its code point in `cp`; 0 when the bytes
// there are not one: a stray or cut-off byte, an overlong form, a surrogate or a value past U+10FFFF.
std::size_t DecodeUtf8(std::string_view text, std::size_t i, char32_t& cp);

// Decodes the code point at text[i] and advances i past it; a malformed byte gives U+FFFD and advances
// by one, so bad input never stalls a loop.
char32_t NextCodePoint(std::string_view text, std::size_t& i);

bool ValidUtf8(std::string_view text);
// The text with every malformed byte replaced by U+FFFD.
std::string ToValidUtf8(std::string_view text);
// The first character of the text (its first byte alone when that starts no well-formed sequence).
std::string_view FirstChar(std::string_view text);

void AppendUtf8(std::string& out, char32_t cp);

std::u32string ToUtf32(std::string_view text);
std::string ToUtf8(std::u32string_view text);

}  // namespace fh
