/*
 * Lays out text and checks where lines break, how wide and high they are, and where their spans
 * sit. Most tests use a fixed advance per character, so expected lines can be worked out by hand;
 * the last one measures with a real font. Text passes from parser to runs to layout, and the
 * results are read back as line texts, sizes and positions.
 */
#include "engine/widgets/text_layout.h"

#include <gtest/gtest.h>
#include <imgui.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/widgets/glyphs.h"
#include "engine/widgets/ui_layer.h"

namespace fh::widgets {
namespace {

// U+200B marks a place where a line may break. It takes three bytes in UTF-8, so it is handled as
// a string and skipped by its size, not as one char.
const std::string kZw = "\u200B";

// At size 20 Latin and digits advance 10 px, everything else 20 px, 25 px a line: the expected lines
// do not depend on a font.
TextLayout Lay(const std::string& rich, LayoutOptions options = {}) {
    TextStyle base;
    base.size = 20;
    return LayoutText(ParseRichText(rich, base), FixedAdvanceMeasure(), options);
}

std::vector<std::string> Lines(const std::string& text, float wrap) {
    LayoutOptions options;
    // A width of 0 turns wrapping off, leaving only the hard breaks in the text.
    options.wrap_width = wrap;
    return Lay(text, options).LineTexts();
}

struct BreakCase {
    const char* name;
    std::string text;
    float wrap;
    std::vector<std::string> lines;
};

class LineBreaking : public ::testing::TestWithParam<BreakCase> {};

TEST_P(LineBreaking, BreaksWhereAllowedAndNeverDrawsTheBreakCharacter) {
    const BreakCase& c = GetParam();
    const auto lines = Lines(c.text, c.wrap);
    EXPECT_EQ(lines, c.lines);
    // Checked apart from the line texts, so that a break character written into an expected line
    // by mistake still fails.
    for (const auto& line : lines) EXPECT_EQ(line.find(kZw), std::string::npos) << line;
}

// With "兵力12|345|人" at 70 px, where | is the break character, "兵力12" takes 60 and 345 would make
// it 90, so the line ends at the mark. Without the marks the digits stay together: 兵力 is left
// alone, and "12345人" fits exactly with 50 + 20. In "abcde,fg" at 50 px the letters fill the line,
// but a comma may not start the next one, so e moves down with it. A width below one glyph still
// places one character a line, so layout always advances.
INSTANTIATE_TEST_SUITE_P(
    MixedText, LineBreaking,
    ::testing::Values(
        BreakCase{"cjk_between_any_two", "兵力一二三四五", 60, {"兵力一", "二三四", "五"}},
        BreakCase{"inserted_break_in_digits", "兵力12" + kZw + "345" + kZw + "人", 70, {"兵力12", "345人"}},
        BreakCase{"digits_stay_together_after_cjk", "兵力12345人", 70, {"兵力", "12345人"}},
        BreakCase{"no_break_before_closing_comma", "一二三，四", 60, {"一二", "三，四"}},
        BreakCase{"opening_bracket_stays_with_what_follows", "一二（三）四", 60, {"一二", "（三）", "四"}},
        BreakCase{"ideographic_space_hangs", "一二三\u3000四五", 60, {"一二三", "四五"}},
        BreakCase{"latin_word_moves_whole", "我有100个Apple", 100, {"我有100个", "Apple"}},
        BreakCase{"spaces_hang_at_the_edge", "abc def ghi", 75, {"abc def", "ghi"}},
        BreakCase{"long_word_is_cut", "hello123world", 50, {"hello", "123wo", "rld"}},
        BreakCase{"zero_width_space_only", "abc" + kZw + "def", 40, {"abc", "def"}},
        BreakCase{"zero_width_space_fits", "ab" + kZw + "cd", 100, {"abcd"}},
        BreakCase{"hard_breaks", "第一行\n第二行\r\n第三", 0, {"第一行", "第二行", "第三"}},
        BreakCase{"empty_line_kept", "a\n\nb", 0, {"a", "", "b"}},
        BreakCase{"lone_carriage_return", "a\rb", 0, {"a", "b"}},
        BreakCase{"no_wrap_width_one_line", "兵力一二三四五六七八九十", 0, {"兵力一二三四五六七八九十"}},
        BreakCase{"narrower_than_one_glyph", "兵力", 5, {"兵", "力"}}, BreakCase{"empty_text", "", 100, {}},
        // The label rule's break points before closing and after opening marks: the line layout keeps a
        // closing mark off a line's start and an opening one off its end, taking a character along.
        BreakCase{"inserted_break_before_comma", "一二三" + kZw + "，四五", 60, {"一二", "三，四", "五"}},
        BreakCase{"inserted_break_before_full_stop", "一二" + kZw + "。" + kZw + "三", 40, {"一", "二。", "三"}},
        BreakCase{"inserted_break_before_bracket", "一二三" + kZw + "）四", 60, {"一二", "三）四"}},
        BreakCase{"inserted_break_after_bracket", "一二（" + kZw + "三四", 60, {"一二", "（三四"}},
        BreakCase{"cut_without_break_keeps_comma", "abcde,fg", 50, {"abcd", "e,fg"}},
        BreakCase{"break_before_bracket_not_after", "abcd(efg", 50, {"abcd", "(efg"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Six letters and the space between the words make 70 px. The next three letters would pass 75, so
// they wrap at the zero width space, which adds nothing to either line.
TEST(TextLayout, LineWidthsLeaveOutHangingSpaceAndTheBreakCharacter) {
    LayoutOptions options;
    options.wrap_width = 75;
    const TextLayout layout = Lay("abc def" + kZw + "ghi", options);
    ASSERT_EQ(layout.lines.size(), 2u);
    EXPECT_FLOAT_EQ(layout.lines[0].width, 70);
    EXPECT_FLOAT_EQ(layout.lines[1].width, 30);
    EXPECT_FLOAT_EQ(layout.lines[1].y, 25);  // 1.25 × size per line
    EXPECT_FLOAT_EQ(layout.height, 50);
}

TEST(TextLayout, AlignmentShiftsEachLineInTheBox) {
    LayoutOptions options;
    options.box_width = 100;
    // The text is 40 px wide in a box of 100, which leaves 60 px: none of it goes before a
    // left-aligned line, half before a centred one and all before a right-aligned one.
    for (auto [align, x] :
         {std::pair{HAlign::kLeft, 0.0f}, {HAlign::kCenter, 30.0f}, {HAlign::kRight, 60.0f}}) {
        options.align = align;
        const TextLayout layout = Lay("兵力", options);
        ASSERT_EQ(layout.lines.size(), 1u);
        EXPECT_FLOAT_EQ(layout.lines[0].x, x);
    }
}

TEST(TextLayout, MixedSizesTakeTheTallestAndSitOnTheBottom) {
    const TextLayout layout = Lay("小<size=40>大</size>");
    ASSERT_EQ(layout.lines.size(), 1u);
    EXPECT_FLOAT_EQ(layout.lines[0].height, 50);
    ASSERT_EQ(layout.lines[0].spans.size(), 2u);
    EXPECT_FLOAT_EQ(layout.lines[0].spans[0].y, 25);
    EXPECT_FLOAT_EQ(layout.lines[0].spans[1].y, 0);
    EXPECT_FLOAT_EQ(layout.lines[0].spans[1].x, 20);
}

// The red run is longer than the room left on the first line, so it is split: 二三 end line one and
// 四 opens line two, still red, followed by 五 in the base colour.
TEST(TextLayout, WrapsSpansAcrossStyleChanges) {
    LayoutOptions options;
    options.wrap_width = 60;
    const TextLayout layout = Lay("一<color=red>二三四</color>五", options);
    EXPECT_EQ(layout.LineTexts(), (std::vector<std::string>{"一二三", "四五"}));
    ASSERT_EQ(layout.lines[1].spans.size(), 2u);
    EXPECT_EQ(layout.lines[1].spans[0].style.color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(layout.lines[1].spans[1].style.color, Color::White());
}

// With the game's real font, wrapped Chinese lines stay inside the width and lose no character.
TEST(TextLayout, RealFontWrapsInsideTheWidth) {
    if (!std::filesystem::exists(kCjkFontPath)) GTEST_SKIP() << "no CJK font installed";
    const std::string text =
        "敌军" + kZw + "兵力12" + kZw + "345" + kZw + "人，正在进攻洛阳与长安。Version 2.0 更新";
    // The characters must be registered before BuildFonts, which puts the registered glyphs into
    // the atlas.
    Glyphs::AddText(text);
    ImFontAtlas atlas;
    ASSERT_TRUE(BuildFonts(atlas));
    TextStyle style;
    style.size = 28;
    LayoutOptions options;
    options.wrap_width = 150;
    const TextLayout layout = LayoutText(PlainRuns(text, style), CurrentTextMeasure(), options);
    // The text measure is shared by the whole process and the atlas is a local of this test, so
    // the measure is reset once the layout is done, also on behalf of later tests.
    SetTextMeasure(nullptr);
    EXPECT_GT(layout.lines.size(), 2u);
    std::string joined;
    for (const auto& line : layout.lines) {
        EXPECT_LE(line.width, 150.0f) << line.Text();
        EXPECT_GT(line.width, 0.0f);
        joined += line.Text();
    }
    std::string expected;
    // Copies the text without its break characters. After the last one, find returns npos, and the
    // substr then runs to the end of the string before the loop stops.
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t at = text.find(kZw, i);
        expected += text.substr(i, at - i);
        if (at == std::string::npos) break;
        i = at + kZw.size();
    }
    // Only the hanging spaces at line ends are gone.
    std::erase(expected, ' ');
    // Which spaces hang depends on the widths in the font, so both sides drop all of theirs before
    // they are compared.
    std::erase(joined, ' ');
    EXPECT_EQ(joined, expected);
}

}  // namespace
}  // namespace fh::widgets
