#include "engine/widgets/text_layout.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cstdint>

#include "engine/core/utf8.h"

namespace fh::widgets {
namespace {

std::shared_ptr<const TextMeasure>& MeasureSlot() {
    static std::shared_ptr<const TextMeasure> slot = std::make_shared<FixedAdvanceMeasure>();
    return slot;
}
unsigned g_measure_generation = 1;

bool IsHardBreak(char32_t cp) {
    return cp == '\n' || cp == '\r';
}

// Characters that take no room and are never drawn.
bool IsInvisible(char32_t cp) {
    return cp == kZeroWidthSpace || cp == 0xFEFF || cp == 0x200C || cp == 0x200D || cp < 0x20 || cp == 0x7F;
}

// White space that may hang past the right edge at the end of a line.
bool IsHangingSpace(char32_t cp) {
    return cp == ' ' || cp == 0x3000 || cp == '\t' || IsInvisible(cp);
}

// Chinese typesetting: a line never starts with closing punctuation (nor a pause or stop mark) and
// never ends with opening punctuation, whatever break points the text itself carries.
bool IsClosing(char32_t cp) {
    switch (u_getIntPropertyValue(static_cast<UChar32>(cp), UCHAR_LINE_BREAK)) {
        case U_LB_CLOSE_PUNCTUATION:
        case U_LB_CLOSE_PARENTHESIS:
        case U_LB_EXCLAMATION:
        case U_LB_INFIX_NUMERIC:
        case U_LB_NONSTARTER:
            return true;
        default:
            break;
    }
    // Closing quotes are "quotation" to ICU, either way round.
    return cp == 0x2019 || cp == 0x201D || cp == 0x300D || cp == 0x300F || cp == 0xFF0C || cp == 0x3002;
}

bool IsOpening(char32_t cp) {
    if (u_getIntPropertyValue(static_cast<UChar32>(cp), UCHAR_LINE_BREAK) == U_LB_OPEN_PUNCTUATION)
        return true;
    return cp == 0x2018 || cp == 0x201C;
}

// One code point with where it came from.
struct Char {
    char32_t cp;
    std::uint32_t run;
    bool break_before;  // a line may start here
};

// Whether a line may start at chars[k] as far as punctuation goes: the first character drawn on the
// new line is no closing mark and the last one drawn on the line before is no opening mark.
bool BreakAllowed(const std::vector<Char>& chars, std::size_t k) {
    std::size_t next = k;
    while (next < chars.size() && IsInvisible(chars[next].cp)) ++next;
    if (next < chars.size() && IsClosing(chars[next].cp)) return false;
    std::size_t prev = k;
    while (prev > 0 && IsInvisible(chars[prev - 1].cp)) --prev;
    return !(prev > 0 && IsOpening(chars[prev - 1].cp));
}

// Marks each break opportunity with ICU's line-break rules (CJK between characters, after spaces,
// after U+200B, never before closing punctuation).
void MarkBreaks(std::vector<Char>& chars) {
    if (chars.empty()) return;
    icu::UnicodeString text;
    std::vector<std::int32_t> unit_to_char;
    for (std::size_t k = 0; k < chars.size(); ++k) {
        const std::int32_t before = text.length();
        text.append(static_cast<UChar32>(chars[k].cp));
        for (std::int32_t u = before; u < text.length(); ++u)
            unit_to_char.push_back(static_cast<std::int32_t>(k));
    }
    thread_local std::unique_ptr<icu::BreakIterator> iterator = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> it(
            icu::BreakIterator::createLineInstance(icu::Locale("zh"), status));
        if (U_FAILURE(status)) it.reset();
        return it;
    }();
    if (iterator) {
        iterator->setText(text);
        for (std::int32_t b = iterator->next(); b != icu::BreakIterator::DONE; b = iterator->next()) {
            if (b > 0 && b < text.length()) chars[unit_to_char[b]].break_before = true;
        }
    } else {
        // Without ICU's data, break after spaces and around ideographs at least.
        for (std::size_t k = 1; k < chars.size(); ++k) {
            const char32_t prev = chars[k - 1].cp;
            const bool ideo = u_hasBinaryProperty(chars[k].cp, UCHAR_IDEOGRAPHIC) ||
                              u_hasBinaryProperty(prev, UCHAR_IDEOGRAPHIC);
            chars[k].break_before = prev == ' ' || ideo;
        }
    }
    // A zero-width space is a break point, unless punctuation keeps the characters around it together.
    for (std::size_t k = 1; k < chars.size(); ++k)
        if (chars[k - 1].cp == kZeroWidthSpace) chars[k].break_before = true;
    for (std::size_t k = 1; k < chars.size(); ++k)
        if (chars[k].break_before && !BreakAllowed(chars, k)) chars[k].break_before = false;
}

class LineBuilder {
  public:
    LineBuilder(const std::vector<TextRun>& runs, const std::vector<Char>& chars, const TextMeasure& measure,
                const LayoutOptions& options, TextLayout& out)
        : runs_(runs), chars_(chars), measure_(measure), options_(options), out_(out) {}

    float Advance(std::size_t k) const {
        const Char& c = chars_[k];
        if (IsInvisible(c.cp)) return 0;
        return measure_.Advance(c.cp, runs_[c.run].style.size);
    }

    // Where a run with no break point that fills the line is cut: before `k`, or a character or two
    // earlier when the cut would leave a closing mark at the new line's start or an opening one at the end.
    std::size_t ForcedCut(std::size_t start, std::size_t k) const {
        std::size_t cut = k;
        while (cut > start + 1 && !BreakAllowed(chars_, cut)) --cut;
        return BreakAllowed(chars_, cut) ? cut : k;
    }

    // Emits chars [a, b) as one line; `size_hint` gives an empty line its height.
    void Emit(std::size_t a, std::size_t b, float size_hint) {
        TextLine line;
        line.y = y_;
        std::size_t end = b;
        while (end > a && IsHangingSpace(chars_[end - 1].cp)) --end;
        float x = 0;
        float tallest = 0;
        for (std::size_t k = a; k < end; ++k) {
            const Char& c = chars_[k];
            const TextStyle& style = runs_[c.run].style;
            tallest = std::max(tallest, measure_.LineHeight(style.size));
            const float adv = Advance(k);
            if (IsInvisible(c.cp)) continue;
            if (line.spans.empty() || line.spans.back().style.size != style.size ||
                !(line.spans.back().style == style)) {
                TextSpan span;
                span.style = style;
                span.x = x;
                span.height = measure_.LineHeight(style.size);
                line.spans.push_back(std::move(span));
            }
            AppendUtf8(line.spans.back().text, c.cp);
            line.spans.back().width += adv;
            x += adv;
        }
        if (tallest == 0) tallest = measure_.LineHeight(size_hint);
        line.width = x;
        line.height = tallest * options_.line_spacing;
        // Spans of a smaller size sit on the line's bottom, close to a shared baseline.
        for (auto& span : line.spans) span.y = line.y + (tallest - span.height);
        y_ += line.height;
        out_.lines.push_back(std::move(line));
    }

    void Paragraph(std::size_t a, std::size_t b, float size_hint) {
        const bool wrap = options_.wrap_width > 0;
        std::size_t start = a;
        while (true) {
            float width = 0;
            std::size_t last_break = start;
            std::size_t cut = b;
            for (std::size_t k = start; k < b; ++k) {
                if (k > start && chars_[k].break_before) last_break = k;
                const float adv = Advance(k);
                if (wrap && k > start && width + adv > options_.wrap_width + 0.001f &&
                    !IsHangingSpace(chars_[k].cp)) {
                    cut = last_break > start ? last_break : ForcedCut(start, k);
                    break;
                }
                width += adv;
            }
            Emit(start, cut, size_hint);
            if (cut >= b) return;
            start = cut;
        }
    }

  private:
    const std::vector<TextRun>& runs_;
    const std::vector<Char>& chars_;
    const TextMeasure& measure_;
    const LayoutOptions& options_;
    TextLayout& out_;
    float y_ = 0;
};

}  // namespace

float FixedAdvanceMeasure::Advance(char32_t cp, float size) const {
    if (IsInvisible(cp)) return 0;
    return (cp < 0x80 ? narrow_ : wide_) * size;
}

const TextMeasure& CurrentTextMeasure() {
    return *MeasureSlot();
}

void SetTextMeasure(std::shared_ptr<const TextMeasure> measure) {
    MeasureSlot() = measure ? std::move(measure) : std::make_shared<FixedAdvanceMeasure>();
    ++g_measure_generation;
}

unsigned TextMeasureGeneration() {
    return g_measure_generation;
}

std::string TextLine::Text() const {
    std::string out;
    for (const auto& span : spans) out += span.text;
    return out;
}

std::vector<std::string> TextLayout::LineTexts() const {
    std::vector<std::string> out;
    out.reserve(lines.size());
    for (const auto& line : lines) out.push_back(line.Text());
    return out;
}

std::string TextLayout::LinkAt(float x, float y) const {
    for (const auto& line : lines) {
        if (y < line.y || y >= line.y + line.height) continue;
        for (const auto& span : line.spans) {
            const float left = line.x + span.x;
            if (!span.style.link.empty() && x >= left && x < left + span.width) return span.style.link;
        }
    }
    return {};
}

TextLayout LayoutText(const std::vector<TextRun>& runs, const TextMeasure& measure,
                      const LayoutOptions& options) {
    TextLayout layout;
    std::vector<Char> chars;
    for (std::uint32_t r = 0; r < runs.size(); ++r) {
        const std::string& text = runs[r].text;
        for (std::size_t i = 0; i < text.size();) chars.push_back({NextCodePoint(text, i), r, false});
    }
    MarkBreaks(chars);

    const float base_size = runs.empty() ? 24.0f : runs.front().style.size;
    LineBuilder builder(runs, chars, measure, options, layout);
    std::size_t start = 0;
    for (std::size_t k = 0; k <= chars.size(); ++k) {
        if (k < chars.size() && !IsHardBreak(chars[k].cp)) continue;
        const float hint = k < chars.size() ? runs[chars[k].run].style.size
                           : chars.empty()  ? base_size
                                            : runs[chars.back().run].style.size;
        builder.Paragraph(start, k, hint);
        if (k == chars.size()) break;
        // "\r\n" is one break.
        if (chars[k].cp == '\r' && k + 1 < chars.size() && chars[k + 1].cp == '\n') ++k;
        start = k + 1;
    }
    // An empty text lays out as no lines.
    if (chars.empty()) layout.lines.clear();

    for (const auto& line : layout.lines) layout.width = std::max(layout.width, line.width);
    const float box = options.box_width > 0 ? options.box_width : layout.width;
    for (auto& line : layout.lines) {
        const float room = box - line.width;
        if (options.align == HAlign::kCenter)
            line.x = room / 2;
        else if (options.align == HAlign::kRight)
            line.x = room;
    }
    if (!layout.lines.empty()) layout.height = layout.lines.back().y + layout.lines.back().height;
    return layout;
}

}  // namespace fh::widgets
