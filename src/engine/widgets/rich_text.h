#pragma once
// Rich-text tags of labels: <color=#RRGGBB>, <color=#RRGGBBAA>, <color=name>, <size=N>, <b>, <link=ID>
// and their closing tags become runs of one style each. A tag we do not know stays as literal text, and
// so does everything between <noparse> and </noparse>.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace fh::widgets {

struct TextStyle {
    Color color{1, 1, 1, 1};
    float size = 24;
    bool bold = false;
    std::string link;  // empty: not a link

    bool operator==(const TextStyle& o) const {
        return color == o.color && size == o.size && bold == o.bold && link == o.link;
    }
};

struct TextRun {
    std::string text;
    TextStyle style;
};

// Splits text into styled runs starting from `base`. Adjacent runs of equal style are merged; empty
// runs are dropped.
std::vector<TextRun> ParseRichText(std::string_view text, const TextStyle& base);

// The whole text as one run, for labels with rich text off.
std::vector<TextRun> PlainRuns(std::string_view text, const TextStyle& base);

// `text` wrapped so that a label shows it exactly as it is, tags and all (a player's typed text).
std::string LiteralText(std::string_view text);

// Parses "#RGB", "#RRGGBB", "#RRGGBBAA" or a colour name; false when it is neither.
bool ParseColor(std::string_view value, Color& out);

// The text with every known tag removed (what a reader sees).
std::string StripRichText(std::string_view text);

}  // namespace fh::widgets
