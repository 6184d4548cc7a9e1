#include "engine/widgets/label.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/widgets/glyphs.h"
#include "engine/widgets/ui_layer.h"
#include "widget_fixture.h"

namespace fh::widgets {
namespace {

using testing::ScreenTest;

class LabelTest : public ScreenTest {};

// Fixed advance at size 20: CJK 20 px, Latin 10 px, 25 px a line.
TEST_F(LabelTest, FindsTheLinkUnderAScreenPoint) {
    Label* text = Place(screen->Add<Label>("contentText"), 100, 200, 100, 200);
    text->set_font_size(20);
    text->set_text("前往<link=\"granary\">粮仓</link>和<link=barracks><color=#3366CCFF>兵营</color></link>");
    // "前往粮仓和" fills the first line, "兵营" wraps to the second.
    ASSERT_EQ(text->line_count(), 2);
    EXPECT_EQ(text->LinkAt(150, 210), "granary");  // over 粮
    EXPECT_EQ(text->LinkAt(179, 224), "granary");  // 仓, near its corner
    EXPECT_EQ(text->LinkAt(110, 210), "");         // 前: plain text
    EXPECT_EQ(text->LinkAt(190, 210), "");         // 和
    EXPECT_EQ(text->LinkAt(115, 235), "barracks");
    EXPECT_EQ(text->LinkAt(150, 235), "");  // past the end of the second line
    EXPECT_EQ(text->LinkAt(150, 260), "");  // below the text
    text->SetActive(false);
    EXPECT_EQ(text->LinkAt(150, 210), "");
}

TEST_F(LabelTest, LinkHitFollowsAlignmentAndScale) {
    Widget* holder = Place(screen->Add<Widget>("holder"), 0, 0, 400, 100);
    holder->set_scale(2);
    holder->set_pivot({0, 0});
    Label* text = Place(holder->Add<Label>("t", "<link=a>甲</link>"), 0, 0, 100, 50);
    text->set_font_size(20);
    text->set_h_align(HAlign::kRight);
    text->set_v_align(VAlign::kBottom);
    // The glyph sits at x 80..100, y 25..50 in the label, doubled on the screen.
    EXPECT_EQ(text->LinkAt(170, 60), "a");
    EXPECT_EQ(text->LinkAt(150, 60), "");
    EXPECT_EQ(text->LinkAt(170, 40), "");
}

TEST_F(LabelTest, ClickOnALinkRunsTheLinkAction) {
    Label* text = Place(screen->Add<Label>("t", "看<link=x>这里</link>"), 0, 0, 300, 40);
    text->set_font_size(20);
    text->set_raycast_target(true);
    std::string followed;
    text->on_link_click.AddListener([&](const std::string& id) { followed = id; });
    Tap(10, 10);
    EXPECT_EQ(followed, "");
    Tap(30, 10);
    EXPECT_EQ(followed, "x");
}

TEST_F(LabelTest, LineCountFollowsWidthTextAndRichTextSwitch) {
    Label* text = Place(screen->Add<Label>("des"), 0, 0, 100, 40);
    text->set_font_size(20);
    text->set_text("一二三四五六七八九十");
    EXPECT_EQ(text->line_count(), 2);
    text->set_size({60, 40});
    EXPECT_EQ(text->line_count(), 4);
    text->set_wrap(false);
    EXPECT_EQ(text->line_count(), 1);
    text->set_wrap(true);
    text->set_size({200, 40});
    text->set_text("<b>一</b>");
    EXPECT_EQ(text->Layout().LineTexts(), (std::vector<std::string>{"一"}));
    text->set_rich_text(false);
    EXPECT_EQ(text->Layout().LineTexts(), (std::vector<std::string>{"<b>一</b>"}));
    text->set_text("");
    EXPECT_EQ(text->line_count(), 0);
}

TEST_F(LabelTest, ATextRegistersItsGlyphs) {
    screen->Add<Label>("t", "\u13A0");  // a glyph no range holds by default
    EXPECT_TRUE(Glyphs::Has(0x13A0));
    EXPECT_TRUE(Glyphs::NeedsRebuild());
    const auto ranges = Glyphs::BuildRanges();
    EXPECT_FALSE(Glyphs::NeedsRebuild());
    bool covered = false;
    for (std::size_t k = 0; k + 1 < ranges.size(); k += 2)
        covered |= ranges[k] <= 0x13A0 && 0x13A0 <= ranges[k + 1];
    EXPECT_TRUE(covered);
    EXPECT_EQ(ranges.back(), 0);
}

}  // namespace
}  // namespace fh::widgets
