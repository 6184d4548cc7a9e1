/*
 * Decodes, checks, repairs and converts UTF-8. One strict decoder does the reading and reports a
 * bad sequence as length 0; the functions around it differ in how they answer that: reject the
 * text, put in the replacement character, or step over one byte. Encoding goes through a single
 * append function.
 */
#include "engine/core/utf8.h"

namespace fh {

namespace {

// The decoder itself, inlined where whole texts are walked.
[[gnu::always_inline]] inline std::size_t Decode(std::string_view text, std::size_t i, char32_t& cp) {
    // Also makes the later `text.size() - i` unable to wrap. On a return of 0, `cp` is left
    // unchanged.
    if (i >= text.size()) return 0;
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char b0 = byte(i);
    if (b0 < 0x80) {
        cp = b0;
        return 1;
    }
    std::size_t len;
    char32_t c, min;
    // The lead byte sets the length, and `min` is the smallest value that needs it. E2 82 AC gives
    // c = 0x20AC, above 0x800, and passes.
    if ((b0 & 0xE0) == 0xC0) {
        len = 2, c = b0 & 0x1F, min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        len = 3, c = b0 & 0x0F, min = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        len = 4, c = b0 & 0x07, min = 0x10000;
    } else {
        return 0;
    }
    if (len > text.size() - i) return 0;
    for (std::size_t k = 1; k < len; ++k) {
        const unsigned char b = byte(i + k);
        if ((b & 0xC0) != 0x80) return 0;
        c = (c << 6) | (b & 0x3F);
    }
    // Refuses overlong forms (C0 80 gives 0, below 0x80), values past the Unicode range and
    // surrogates.
    if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
    cp = c;
    return len;
}

}  // namespace

std::size_t DecodeUtf8(std::string_view text, std::size_t i, char32_t& cp) {
    return Decode(text, i, cp);
}

char32_t NextCodePoint(std::string_view text, std::size_t& i) {
    char32_t cp = kReplacementChar;
    const std::size_t len = DecodeUtf8(text, i, cp);
    // Moves on by at least one byte even on bad input, so loops such as ToUtf32's come to an end.
    i += len ? len : 1;
    return len ? cp : kReplacementChar;
}

bool ValidUtf8(std::string_view text) {
    char32_t cp;
    for (std::size_t i = 0, len; i < text.size(); i += len) {
        // Runs of ASCII, the most of most texts, need no decoding.
        while (i < text.size() && static_cast<unsigned char>(text[i]) < 0x80) ++i;
        if (i == text.size()) break;
        if ((len = Decode(text, i, cp)) == 0) return false;
    }
    return true;
}

std::string ToValidUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    char32_t cp;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t len = DecodeUtf8(text, i, cp);
        // Each bad byte is replaced by itself: E2 82 followed by 'A' gives two replacement
        // characters and then 'A'.
        if (len == 0) {
            AppendUtf8(out, kReplacementChar);
            ++i;
        } else {
            out.append(text.substr(i, len));
            i += len;
        }
    }
    return out;
}

std::string_view FirstChar(std::string_view text) {
    char32_t cp;
    const std::size_t len = DecodeUtf8(text, 0, cp);
    // A bad first byte counts as one character, and empty text gives an empty view. The result
    // points into `text`.
    return text.substr(0, len ? len : 1);
}

// Expects a code point up to 0x10FFFF that is not a surrogate. The top bits go into the lead byte
// and six into each following one: 0x20AC becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::u32string ToUtf32(std::string_view text) {
    std::u32string out;
    // Enough for any input, as each code point uses up at least one byte.
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) out += NextCodePoint(text, i);
    return out;
}

std::string ToUtf8(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t cp : text) AppendUtf8(out, cp);
    return out;
}

}  // namespace fh
