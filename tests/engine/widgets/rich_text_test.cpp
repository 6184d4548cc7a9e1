/*
 * Runs tagged strings through the rich text parser and compares the styled runs that come out:
 * text, colour, size, boldness and link. A table drives the tag rules, and separate tests cover
 * colour parsing, tag stripping and the two ways to show text with its tags unread. Malformed
 * input is part of the contract: it stays in the text as written, and parsing goes on.
 */
#include "engine/widgets/rich_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace fh::widgets {
namespace {

// One expected run. Neighbouring characters of the same style belong to a single run, so the
// number of runs is checked as strictly as their content.
struct RunExpect {
    std::string text;
    Color color;
    float size;
    bool bold;
    std::string link;
};

struct TagCase {
    const char* name;
    std::string input;
    std::vector<RunExpect> runs;
};

const Color kWhite{1, 1, 1, 1};
const Color kRed{1, 0, 0, 1};

class RichTextTags : public ::testing::TestWithParam<TagCase> {};

// The counts are asserted before the loop, since a shorter list of expected runs would otherwise
// be indexed past its end. Colours are compared with a tolerance because hex channels become
// fractions of 255.
TEST_P(RichTextTags, BecomeRuns) {
    const TagCase& c = GetParam();
    TextStyle base;
    // Cases without a size tag expect this 24 back, and a percentage is taken of it: 50% gives 12.
    base.size = 24;
    const auto runs = ParseRichText(c.input, base);
    ASSERT_EQ(runs.size(), c.runs.size());
    for (std::size_t i = 0; i < runs.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(runs[i].text, c.runs[i].text);
        EXPECT_NEAR(runs[i].style.color.r, c.runs[i].color.r, 1e-6);
        EXPECT_NEAR(runs[i].style.color.g, c.runs[i].color.g, 1e-6);
        EXPECT_NEAR(runs[i].style.color.b, c.runs[i].color.b, 1e-6);
        EXPECT_NEAR(runs[i].style.color.a, c.runs[i].color.a, 1e-6);
        EXPECT_FLOAT_EQ(runs[i].style.size, c.runs[i].size);
        EXPECT_EQ(runs[i].style.bold, c.runs[i].bold);
        EXPECT_EQ(runs[i].style.link, c.runs[i].link);
    }
}

// Closing a tag ends only its own kind. In "<b><color=red>x</b>y</color>z" the first closing tag
// drops the bold but leaves y red, and z is plain again. A closing tag with nothing open vanishes,
// while an unknown tag or a bad value stays as text. Inside noparse, tags are plain characters in
// the surrounding style, so they join the text on both sides into one run. The case name becomes
// part of the test name, so it must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Tags, RichTextTags,
    ::testing::Values(
        TagCase{"plain", "兵力", {{"兵力", kWhite, 24, false, ""}}},
        TagCase{"hex_colour",
                "<color=#FF0000>红</color>白",
                {{"红", kRed, 24, false, ""}, {"白", kWhite, 24, false, ""}}},
        TagCase{"hex_with_alpha",
                "<color=#00FF0080>半</color>",
                {{"半", {0, 1, 0, 128 / 255.0f}, 24, false, ""}}},
        TagCase{"named_colour", "<color=yellow>黄</color>", {{"黄", {1, 1, 0, 1}, 24, false, ""}}},
        TagCase{
            "size", "<size=40>大</size>小", {{"大", kWhite, 40, false, ""}, {"小", kWhite, 24, false, ""}}},
        TagCase{"size_percent", "<size=50%>小</size>", {{"小", kWhite, 12, false, ""}}},
        TagCase{"bold", "<b>粗</b>细", {{"粗", kWhite, 24, true, ""}, {"细", kWhite, 24, false, ""}}},
        TagCase{"quoted_link_with_colour",
                "<link=\"granary\"><color=#3366CCFF>粮仓</color></link>",
                {{"粮仓", {0x33 / 255.0f, 0x66 / 255.0f, 0xCC / 255.0f, 1}, 24, false, "granary"}}},
        TagCase{"nested_restores_each_kind",
                "<color=red>a<size=30>b</size>c</color>d",
                {{"a", kRed, 24, false, ""},
                 {"b", kRed, 30, false, ""},
                 {"c", kRed, 24, false, ""},
                 {"d", kWhite, 24, false, ""}}},
        TagCase{"crossed_closing_tags",
                "<b><color=red>x</b>y</color>z",
                {{"x", kRed, 24, true, ""}, {"y", kRed, 24, false, ""}, {"z", kWhite, 24, false, ""}}},
        TagCase{"unknown_tag_is_literal", "<i>x</i>", {{"<i>x</i>", kWhite, 24, false, ""}}},
        TagCase{"bad_colour_is_literal", "<color=#GG0000>x", {{"<color=#GG0000>x", kWhite, 24, false, ""}}},
        TagCase{"bad_size_is_literal", "<size=abc>x", {{"<size=abc>x", kWhite, 24, false, ""}}},
        TagCase{"less_than_sign",
                "a < b <b>c</b>",
                {{"a < b ", kWhite, 24, false, ""}, {"c", kWhite, 24, true, ""}}},
        TagCase{"unclosed_bracket", "<color=red", {{"<color=red", kWhite, 24, false, ""}}},
        TagCase{"stray_closing_tag", "</color>x", {{"x", kWhite, 24, false, ""}}},
        TagCase{"tags_only", "<b></b>", {}},
        TagCase{"literal_run_keeps_tags_in_the_style_around_it",
                "<b>搜<noparse><color=red>x</b></noparse>索</b>",
                {{"搜<color=red>x</b>索", kWhite, 24, true, ""}}},
        TagCase{"literal_run_unclosed_runs_to_the_end",
                "a<noparse><b>b",
                {{"a<b>b", kWhite, 24, false, ""}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Three digits are a short form, and eight carry alpha last, so "#ffffff00" is white with alpha 0.
// Five digits, an unknown name and an empty string are refused through the return value.
TEST(RichText, ParseColorForms) {
    Color c;
    EXPECT_TRUE(ParseColor("#F00", c));
    EXPECT_EQ(c, (Color{1, 0, 0, 1}));
    EXPECT_TRUE(ParseColor("#ffffff00", c));
    EXPECT_EQ(c, (Color{1, 1, 1, 0}));
    EXPECT_TRUE(ParseColor("grey", c));
    EXPECT_FALSE(ParseColor("#12345", c));
    EXPECT_FALSE(ParseColor("chartreuse", c));
    EXPECT_FALSE(ParseColor("", c));
}

// Known tags go, but "<i>" stays because the parser does not know it and would show it as text.
TEST(RichText, StripKeepsWhatAReaderSees) {
    EXPECT_EQ(StripRichText("<b>攻击</b><color=red>+10%</color> <i>x</i>"), "攻击+10% <i>x</i>");
}

// Whatever a player types shows as typed, its own "</noparse>" included.
TEST(RichText, LiteralTextShowsAnyTextAsIs) {
    // The fragments such as "</nopa" matter because markup follows the text directly: an
    // unfinished tag at the end must not join up with what comes after it.
    const std::vector<std::string> texts{"",        "<b>粗</b>",   "</noparse><b>x", "a</noparse",
                                         "</nopa",  "<noparse>",   "x</noparse></noparse>y",
                                         "<size=500%>大", "\"步兵\""};
    TextStyle base;
    for (const std::string& t : texts) {
        SCOPED_TRACE(t);
        std::string shown;
        // The red wrapper tests both sides of the literal text. A tag that took effect inside
        // would change the colour or the boldness, and a literal part that did not end would show
        // "</color>" as text.
        for (const auto& run : ParseRichText("<color=red>" + LiteralText(t) + "</color>", base)) {
            shown += run.text;
            EXPECT_EQ(run.style.color, kRed);
            EXPECT_FALSE(run.style.bold);
        }
        // The literal text may come back in several runs, so they are joined before comparing.
        // With the empty text nothing may be shown.
        EXPECT_EQ(shown, t);
    }
}

// PlainRuns does no parsing at all, so the whole string is one run in the base style.
TEST(RichText, PlainRunsKeepTagsAsText) {
    TextStyle base;
    const auto runs = PlainRuns("<b>x</b>", base);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].text, "<b>x</b>");
    EXPECT_FALSE(runs[0].style.bold);
}

}  // namespace
}  // namespace fh::widgets
