#pragma once
// The font atlas holds only the glyphs the game can show: every registered text plus the common
// Chinese range. Texts are registered at start-up (tables, screen strings) and whenever a label
// gets a text, so a glyph that shows up later can be noticed and the atlas rebuilt.

#include <string_view>
#include <vector>

namespace fh::widgets {

class Glyphs {
  public:
    // Registers every code point of the text.
    static void AddText(std::string_view text);
    static bool Has(char32_t cp);
    // Registered since the atlas was last built and not in it yet (drawn from the next build on).
    static bool Pending(char32_t cp);
    // True when a text registered since the last BuildRanges has a code point the atlas lacks.
    static bool NeedsRebuild();
    // Ranges in ImGui's form (pairs of first and last, zero-terminated): the registered code points,
    // ASCII, the common Chinese range and CJK punctuation. Marks the set as built.
    static std::vector<unsigned short> BuildRanges();
    // Forgets every registered text (tests).
    static void Clear();
};

}  // namespace fh::widgets
