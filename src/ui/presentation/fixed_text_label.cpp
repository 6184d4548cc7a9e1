#include "ui/presentation/fixed_text_label.h"

#include <unicode/uchar.h>

#include <string>

#include "engine/core/utf8.h"

namespace fh::ui {

namespace {

bool 数字(char32_t c) {
    return u_charType(static_cast<UChar32>(c)) == U_DECIMAL_DIGIT_NUMBER;
}

// White space of the rules: tab, line feed, vertical tab, form feed, carriage return, U+0085 and the
// separators (category Z). ICU's own \s leaves out U+000B and U+0085, so the set is spelled out here.
bool 空白(char32_t c) {
    if (c < 0x80) return c == ' ' || (c >= 0x09 && c <= 0x0D);
    if (c == 0x85) return true;
    const int8_t t = u_charType(static_cast<UChar32>(c));
    return t == U_SPACE_SEPARATOR || t == U_LINE_SEPARATOR || t == U_PARAGRAPH_SEPARATOR;
}
bool 非空白(char32_t c) {
    return !空白(c);
}

bool 字母(char32_t c) {
    return (c >= 0x4E00 && c <= 0x9FA5) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
bool 算符(char32_t c) {
    return c == '+' || c == '-' || c == '*' || c == U'×' || c == '/' || c == '=';
}
bool 算符括号(char32_t c) {
    return 算符(c) || c == ']';
}
bool 闭标点(char32_t c) {
    return std::u32string_view(U"，。、；：！？）】》’”」』").find(c) != std::u32string_view::npos;
}
bool 开标点(char32_t c) {
    return std::u32string_view(U"，。、；：！？,.;:!?（【《'「『").find(c) != std::u32string_view::npos;
}

// Step 1: a run of four or more digits gets a break before each group of three counted from the right.
std::u32string 数字分组(const std::u32string& s) {
    std::u32string out;
    out.reserve(s.size() + s.size() / 3);
    for (size_t i = 0; i < s.size();) {
        if (!数字(s[i])) {
            out.push_back(s[i++]);
            continue;
        }
        size_t j = i;
        while (j < s.size() && 数字(s[j])) ++j;
        const size_t n = j - i;
        for (size_t k = 0; k < n; ++k) {
            // Positions n-3, n-6 ... greater than 0: never in front of the run.
            if (n >= 4 && k > 0 && (n - k) % 3 == 0) out.push_back(kZeroWidthSpace);
            out.push_back(s[i + k]);
        }
        i = j;
    }
    return out;
}

// Step 2: a digit, then an operator followed by a percent sign.
std::u32string 数字算符百分(const std::u32string& s) {
    std::u32string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        if (i + 2 < s.size() && 数字(s[i]) && 算符(s[i + 1]) && s[i + 2] == '%') {
            out += {s[i], kZeroWidthSpace, s[i + 1], s[i + 2]};
            i += 3;
        } else {
            out.push_back(s[i++]);
        }
    }
    return out;
}

// Steps 3 to 6: a character of one class followed by one of another; matches never overlap, scanning
// from the left, and a match takes both characters.
template <class A, class B>
std::u32string 成对(const std::u32string& s, A a, B b) {
    std::u32string out;
    out.reserve(s.size() + 8);
    for (size_t i = 0; i < s.size();) {
        if (i + 1 < s.size() && a(s[i]) && b(s[i + 1])) {
            out += {s[i], kZeroWidthSpace, s[i + 1]};
            i += 2;
        } else {
            out.push_back(s[i++]);
        }
    }
    return out;
}

}  // namespace

std::string PreprocessText(std::string_view text) {
    if (text.empty()) return std::string(text);
    std::u32string s = ToUtf32(text);
    s = 数字分组(s);
    s = 数字算符百分(s);
    s = 成对(s, 算符括号, 字母);
    s = 成对(s, 数字, 字母);
    s = 成对(s, 非空白, 闭标点);
    s = 成对(s, 开标点, 非空白);
    return ToUtf8(s);
}

void 安装断行() {
    widgets::Label::SetTextRewrite(&PreprocessText);
}

}  // namespace fh::ui
