#include "ui/presentation/fixed_text_label.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/widgets/label.h"
#include "engine/widgets/text_layout.h"

namespace fh::ui {
namespace {

// ^ stands for one inserted zero-width space.
std::string Z(std::string_view s) {
    std::string out;
    for (char c : s) {
        if (c == '^')
            out += kZwsp;
        else
            out += c;
    }
    return out;
}

struct Case {
    const char* in;
    const char* out;
};

class PreprocessTextTest : public ::testing::TestWithParam<Case> {};

TEST_P(PreprocessTextTest, InsertsBreakPoints) {
    EXPECT_EQ(PreprocessText(GetParam().in), Z(GetParam().out)) << GetParam().in;
}

INSTANTIATE_TEST_SUITE_P(
    Steps, PreprocessTextTest,
    ::testing::Values(
        Case{"", ""}, Case{"123", "123"}, Case{"3000", "3^000"}, Case{"1234567", "1^234^567"},
        Case{"123456", "123^456"}, Case{"兵力12345人，攻击", "兵力12^345^人^，^攻击"},
        Case{"价格：100金", "价格^：^100^金"}, Case{"A1B2", "A1^B2"}, Case{"，，，", "，^^，^，"},
        Case{"攻击+10%", "攻击+10%"},
        // A digit, an operator and a percent sign; the operator alone after digits gets nothing.
        Case{"5×%", "5^×%"}, Case{"5=%", "5^=%"}, Case{"5+", "5+"},
        // After an operator or a closing bracket before a letter or an ideograph.
        Case{"+攻", "+^攻"}, Case{"]A", "]^A"}, Case{"x=y", "x=^y"}, Case{"(攻", "(攻"},
        // Digits before letters and ideographs (ASCII letters only; the range ends at U+9FA5).
        Case{"3年", "3^年"}, Case{"3é", "3é"}, Case{"1\u9FA5", "1^\u9FA5"}, Case{"1\u9FA6", "1\u9FA6"},
        // Closing punctuation after any non-space; opening or separating punctuation before one.
        Case{"好）", "好^）"}, Case{"（好", "（^好"}, Case{"a,b", "a,^b"}, Case{"'x", "'^x"},
        Case{"好)", "好)"}, Case{"好”", "好^”"},
        // White space is never the other half: tab, vertical tab, U+0085, the ideographic space.
        Case{"\t，", "\t，"}, Case{"\v，", "\v，"}, Case{"\u0085，", "\u0085，"},
        Case{"\u3000，", "\u3000，"}, Case{"，\u000B", "，\u000B"}, Case{"，\u0085", "，\u0085"},
        Case{"， ", "， "},
        // Any Unicode decimal digit counts.
        Case{"\u0663\u0660\u0660\u0660", "\u0663^\u0660\u0660\u0660"}, Case{"１２３４", "１^２３４"}));

TEST(PreprocessText, AnInsertedSpaceCountsForTheLaterSteps) {
    // Step 5 puts a space before the comma; step 6 then pairs the bracket with that space.
    EXPECT_EQ(PreprocessText("（，"), Z("（^^，"));
    EXPECT_EQ(PreprocessText("1000："), Z("1^000^："));
}

// Layouts at a fixed advance: digits are 10 px wide at size 20.
class LabelBreaks : public ::testing::Test {
  protected:
    void SetUp() override {
        widgets::SetTextMeasure(nullptr);
        安装断行();
    }
    void TearDown() override { widgets::Label::SetTextRewrite(nullptr); }
    widgets::Label label{"l"};
};

TEST_F(LabelBreaks, LabelsShowTheBreakPointsAndKeepTheAssignedText) {
    label.set_font_size(20);
    label.set_size({50, 200});
    label.set_text("1234567");
    EXPECT_EQ(label.text(), "1234567");
    EXPECT_EQ(label.Layout().LineTexts(), (std::vector<std::string>{"1234", "567"}));

    // Without the break points the run is only cut where it overflows.
    widgets::Label::SetTextRewrite(nullptr);
    EXPECT_EQ(label.Layout().LineTexts(), (std::vector<std::string>{"12345", "67"}));
}

TEST_F(LabelBreaks, RichTextTagsAreNotRewritten) {
    label.set_font_size(20);
    label.set_size({400, 100});
    label.set_text("<color=#FF0000>3000</color>金");
    const auto& lines = label.Layout().lines;
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_EQ(lines[0].spans.size(), 2u);
    EXPECT_EQ(lines[0].spans[0].text, "3000");
    EXPECT_EQ(lines[0].spans[0].style.color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(lines[0].spans[1].text, "金");
}

int g_rewrites = 0;
std::string Counting(std::string_view t) {
    ++g_rewrites;
    return PreprocessText(t);
}

TEST_F(LabelBreaks, TheSameTextTwiceIsRewrittenOnce) {
    widgets::Label::SetTextRewrite(&Counting);
    g_rewrites = 0;
    label.set_size({300, 100});
    label.set_text("城防3000");
    label.Layout();
    label.set_text("城防3000");
    label.Layout();
    EXPECT_EQ(g_rewrites, 1);
    EXPECT_EQ(label.text(), "城防3000");
    label.set_text("城防4000");
    label.Layout();
    EXPECT_EQ(g_rewrites, 2);
}

TEST_F(LabelBreaks, EmptyTextShowsNothing) {
    label.set_text("");
    EXPECT_EQ(label.text(), "");
    EXPECT_EQ(label.line_count(), 0);
}

}  // namespace
}  // namespace fh::ui
