#pragma once
// Our own line layout: ImGui 1.86 wraps only at spaces, while the game's texts are mostly Chinese and
// carry zero-width spaces (U+200B) as break points. Lines break at U+200B, between CJK characters and
// wherever ICU's line-break rules allow; "\n" and "\r\n" are hard breaks; U+200B is never drawn.

#include <memory>
#include <string>
#include <vector>

#include "engine/widgets/rich_text.h"

namespace fh::widgets {

// Glyph metrics. The real one reads the ImGui font; tests inject a fixed-advance one so that the
// expected lines do not depend on pixel metrics.
class TextMeasure {
  public:
    virtual ~TextMeasure() = default;
    // Horizontal advance of one code point at the given pixel size.
    virtual float Advance(char32_t cp, float size) const = 0;
    // Distance between baselines of two lines at this size.
    virtual float LineHeight(float size) const = 0;
};

// Latin letters, digits and ASCII punctuation advance `narrow` × size, everything else `wide` × size.
class FixedAdvanceMeasure final : public TextMeasure {
  public:
    explicit FixedAdvanceMeasure(float narrow = 0.5f, float wide = 1.0f, float line = 1.25f)
        : narrow_(narrow), wide_(wide), line_(line) {}
    float Advance(char32_t cp, float size) const override;
    float LineHeight(float size) const override { return line_ * size; }

  private:
    float narrow_, wide_, line_;
};

// The measure labels use: the font's once BuildFonts ran, a FixedAdvanceMeasure before that.
const TextMeasure& CurrentTextMeasure();
// Replaces it (tests, the font builder). Null restores the fixed-advance default. Every label lays
// itself out again on its next use.
void SetTextMeasure(std::shared_ptr<const TextMeasure> measure);
// Changes whenever the measure is replaced, so cached layouts know they are stale.
unsigned TextMeasureGeneration();

enum class HAlign { kLeft, kCenter, kRight };

struct LayoutOptions {
    float wrap_width = 0;  // wrap lines longer than this; 0 or less: never wrap
    float box_width = 0;   // width that alignment works in; 0: the widest line
    HAlign align = HAlign::kLeft;
    float line_spacing = 1.0f;  // multiplies each line's height
};

// A piece of one line in one style, with the characters that are drawn (no U+200B, no line breaks).
struct TextSpan {
    std::string text;
    TextStyle style;
    float x = 0;      // left edge, layout coordinates
    float y = 0;      // top edge of this span's glyph box
    float width = 0;  // advance of the whole span
    float height = 0;
};

struct TextLine {
    std::vector<TextSpan> spans;
    float y = 0;       // top of the line
    float height = 0;  // includes line spacing
    float width = 0;   // without trailing white space
    float x = 0;       // left edge after alignment

    // The line's drawn characters, all spans joined.
    std::string Text() const;
};

struct TextLayout {
    std::vector<TextLine> lines;
    float width = 0;  // widest line
    float height = 0;

    std::vector<std::string> LineTexts() const;
    // The link id of the span under a point in layout coordinates; empty when there is none.
    std::string LinkAt(float x, float y) const;
};

TextLayout LayoutText(const std::vector<TextRun>& runs, const TextMeasure& measure,
                      const LayoutOptions& options);

}  // namespace fh::widgets
