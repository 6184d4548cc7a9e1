/*
 * Splits marked-up text into runs that each have one style, for the label layout to measure and
 * draw. A single left-to-right scan keeps the current style and a stack of earlier styles per tag
 * kind; text is emitted with the style in force before a tag changes it. Whatever cannot be read
 * as a tag stays in the output as plain text, so bad markup is shown and never reported as an
 * error. The helpers for literal and stripped text rely on the same scan, so they agree with what
 * a label shows.
 */
#include "engine/widgets/rich_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

namespace fh::widgets {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

struct NamedColor {
    std::string_view name;
    Color color;
};

// Names match exactly and in lower case, so "Red" is not found.
constexpr std::array<NamedColor, 12> kNamedColors{{
    {"black", {0, 0, 0, 1}},
    {"blue", {0, 0, 1, 1}},
    {"cyan", {0, 1, 1, 1}},
    {"gray", {0.5f, 0.5f, 0.5f, 1}},
    {"green", {0, 1, 0, 1}},
    {"grey", {0.5f, 0.5f, 0.5f, 1}},
    {"magenta", {1, 0, 1, 1}},
    {"orange", {1, 0.5f, 0, 1}},
    {"purple", {0.627f, 0.125f, 0.941f, 1}},
    {"red", {1, 0, 0, 1}},
    {"white", {1, 1, 1, 1}},
    {"yellow", {1, 1, 0, 1}},
}};

// Strips one pair of matching quotes: "red" in quotes becomes red, while a lone quote or a mixed
// pair stays and makes the value fail later.
std::string_view Unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

// The values index the array of stacks in ParseRichText, so a new kind needs a larger array there
// and a case in its restoring switch.
enum class TagKind { kColor, kSize, kBold, kLink };

struct Tag {
    TagKind kind = TagKind::kBold;
    bool closing = false;
    TextStyle applied;  // opening tags: the style after the tag
};

// Reads one tag body (between '<' and '>'); nullopt when it is not a tag we handle.
std::optional<Tag> ReadTag(std::string_view body, const TextStyle& current) {
    Tag tag;
    // A closing tag must match to the letter; "</b >" with a space is not a tag and stays in the
    // text.
    if (!body.empty() && body.front() == '/') {
        tag.closing = true;
        body.remove_prefix(1);
        if (body == "color")
            tag.kind = TagKind::kColor;
        else if (body == "size")
            tag.kind = TagKind::kSize;
        else if (body == "b")
            tag.kind = TagKind::kBold;
        else if (body == "link")
            tag.kind = TagKind::kLink;
        else
            return std::nullopt;
        return tag;
    }
    // Starting from the current style lets nested tags add up, as each one changes a single field.
    tag.applied = current;
    if (body == "b") {
        tag.kind = TagKind::kBold;
        tag.applied.bold = true;
        return tag;
    }
    // Splits at the first '=', so a link value may contain more of them: "link=a=b" has the value
    // "a=b".
    const auto eq = body.find('=');
    if (eq == std::string_view::npos) return std::nullopt;
    const std::string_view name = body.substr(0, eq);
    const std::string_view value = Unquote(body.substr(eq + 1));
    if (name == "color") {
        tag.kind = TagKind::kColor;
        if (!ParseColor(value, tag.applied.color)) return std::nullopt;
        return tag;
    }
    if (name == "size") {
        tag.kind = TagKind::kSize;
        std::string_view digits = value;
        bool percent = false;
        if (digits.ends_with("px"))
            digits.remove_suffix(2);
        else if (digits.ends_with('%'))
            digits.remove_suffix(1), percent = true;
        float n = 0;
        const auto res = std::from_chars(digits.data(), digits.data() + digits.size(), n);
        // The whole value must be a number, so "24 px" fails on the space left after "24". The
        // limit of 1000 is on the written number, before a percentage is applied.
        if (res.ec != std::errc() || res.ptr != digits.data() + digits.size() || !(n > 0) || n > 1000)
            return std::nullopt;
        // A percentage is of the surrounding size, so nesting multiplies: 50% inside 50% of 24
        // gives 6.
        tag.applied.size = percent ? current.size * n / 100.0f : n;
        return tag;
    }
    if (name == "link") {
        tag.kind = TagKind::kLink;
        // An empty link id means "no link" to the label's click handling, so it cannot be a link's
        // value.
        if (value.empty()) return std::nullopt;
        tag.applied.link = std::string(value);
        return tag;
    }
    return std::nullopt;
}

// Appends to the last run when the style is the same, so neighbouring runs always differ in style
// and a tag pair with nothing inside does not split the text.
void Emit(std::vector<TextRun>& runs, std::string_view text, const TextStyle& style) {
    if (text.empty()) return;
    if (!runs.empty() && runs.back().style == style) {
        runs.back().text.append(text);
        return;
    }
    runs.push_back({std::string(text), style});
}

}  // namespace

// Leaves out unchanged when it returns false. Hex forms have 3, 4, 6 or 8 digits, the 4 and 8
// digit ones ending in alpha.
bool ParseColor(std::string_view value, Color& out) {
    if (!value.empty() && value.front() == '#') {
        const std::string_view hex = value.substr(1);
        // Checked before the helpers below run, so the -1 of HexDigit never enters their sums.
        for (char c : hex)
            if (HexDigit(c) < 0) return false;
        const auto pair = [&](std::size_t k) {
            return static_cast<float>(HexDigit(hex[k]) * 16 + HexDigit(hex[k + 1])) / 255.0f;
        };
        // Multiplying by 17 doubles the digit: 8 becomes 136, which is hex 88, and f becomes 255.
        const auto single = [&](std::size_t k) { return static_cast<float>(HexDigit(hex[k]) * 17) / 255.0f; };
        if (hex.size() == 3) {
            out = Color{single(0), single(1), single(2), 1};
        } else if (hex.size() == 4) {
            out = Color{single(0), single(1), single(2), single(3)};
        } else if (hex.size() == 6) {
            out = Color{pair(0), pair(2), pair(4), 1};
        } else if (hex.size() == 8) {
            out = Color{pair(0), pair(2), pair(4), pair(6)};
        } else {
            return false;
        }
        return true;
    }
    for (const auto& named : kNamedColors) {
        if (named.name == value) {
            out = named.color;
            return true;
        }
    }
    return false;
}

std::vector<TextRun> ParseRichText(std::string_view text, const TextStyle& base) {
    std::vector<TextRun> runs;
    // One stack per tag kind, so "<b><color=red></b></color>" closes each where its kind says.
    std::array<std::vector<TextStyle>, 4> open;
    TextStyle current = base;
    // Start of the text not emitted yet. It moves only past a tag that was accepted, so skipped
    // '<' signs and unknown tags stay part of the literal.
    std::size_t literal_start = 0;
    std::size_t i = 0;
    constexpr std::string_view kOpenLiteral = "<noparse>", kCloseLiteral = "</noparse>";
    while (i < text.size()) {
        if (text[i] != '<') {
            ++i;
            continue;
        }
        // Tested before ordinary tags, as ReadTag does not know this one. In
        // "<noparse><b></noparse>x" the text runs from 9 to 12, "<b>" is emitted as it stands, and
        // the scan goes on at 22.
        if (text.substr(i).starts_with(kOpenLiteral)) {
            // Everything up to the closing tag (or the end) is text.
            Emit(runs, text.substr(literal_start, i - literal_start), current);
            const std::size_t from = i + kOpenLiteral.size();
            // Without a closing tag find returns npos, and min turns that into the end of the
            // text.
            const std::size_t to = std::min(text.find(kCloseLiteral, from), text.size());
            Emit(runs, text.substr(from, to - from), current);
            i = to == text.size() ? to : to + kCloseLiteral.size();
            literal_start = i;
            continue;
        }
        const auto close = text.find('>', i + 1);
        // No '>' is left, so no further tag can follow; the final Emit takes the rest as text.
        if (close == std::string_view::npos) break;
        const auto next_open = text.find('<', i + 1);
        // With no later '<', next_open is npos and the test fails. In the example the scan moves
        // from 2 to 6, where "<b>" starts.
        if (next_open < close) {  // "<" that is not a tag, e.g. "a < b <b>"
            i = next_open;
            continue;
        }
        const auto tag = ReadTag(text.substr(i + 1, close - i - 1), current);
        if (!tag) {
            i = close + 1;
            continue;
        }
        Emit(runs, text.substr(literal_start, i - literal_start), current);
        auto& stack = open[static_cast<int>(tag->kind)];
        if (tag->closing) {
            // A closing tag without an open one changes no style, but it is still removed from the
            // text.
            if (!stack.empty()) {
                // The saved style is a whole one, and other kinds may have changed since. In
                // "<b><color=red></b>x" the "</b>" turns bold off and x stays red.
                const TextStyle before = stack.back();
                stack.pop_back();
                // Restore only what this kind of tag changed.
                switch (tag->kind) {
                    case TagKind::kColor:
                        current.color = before.color;
                        break;
                    case TagKind::kSize:
                        current.size = before.size;
                        break;
                    case TagKind::kBold:
                        current.bold = before.bold;
                        break;
                    case TagKind::kLink:
                        current.link = before.link;
                        break;
                }
            }
        } else {
            stack.push_back(current);
            current = tag->applied;
        }
        i = close + 1;
        literal_start = i;
    }
    // Tags left open apply up to the end of the text.
    Emit(runs, text.substr(literal_start), current);
    return runs;
}

// Wraps the text so that ParseRichText gives it back unchanged. For "a</noparse>b" the parser
// emits "a</nopa" and then "rse>b", which Emit joins into one run again when the style is the
// same.
std::string LiteralText(std::string_view text) {
    // A closing tag inside the text is cut in two runs: "</nopa" ends one, "rse>" starts the next.
    constexpr std::string_view kClose = "</noparse>";
    std::string out = "<noparse>";
    std::size_t from = 0;
    for (std::size_t at = text.find(kClose); at != std::string_view::npos; at = text.find(kClose, at + 1)) {
        // The 6 is the length of "</nopa".
        out.append(text.substr(from, at + 6 - from));
        out.append("</noparse><noparse>");
        from = at + 6;
    }
    out.append(text.substr(from));
    out.append(kClose);
    return out;
}

// Empty text gives no runs at all, the same as in ParseRichText.
std::vector<TextRun> PlainRuns(std::string_view text, const TextStyle& base) {
    std::vector<TextRun> runs;
    Emit(runs, text, base);
    return runs;
}

// Removes just the tags the parser accepts; "<i>" or "a < b" comes through unchanged. The base
// style does not matter, as only the text is kept.
std::string StripRichText(std::string_view text) {
    std::string out;
    for (const auto& run : ParseRichText(text, TextStyle{})) out += run.text;
    return out;
}

}  // namespace fh::widgets
