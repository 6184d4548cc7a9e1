// Long texts in the boxes that show them, laid out with the game's font and the label's break points:
// every line inside the box's width, the lines inside its height (or reachable by scrolling where the
// box scrolls), and no line starting with closing punctuation or ending with opening punctuation.
#include <gtest/gtest.h>
#include <imgui.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/utf8.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/text_layout.h"
#include "engine/widgets/ui_layer.h"
#include "records/text_tables.h"
#include "ui/hud/hud_fixture.h"
#include "ui/notices.h"
#include "ui/presentation/fixed_text_label.h"

namespace fh::ui {
namespace {

constexpr std::u32string_view kClosing = U"，。、；：！？）】》’”」』";
constexpr std::u32string_view kOpening = U"（【《「『‘“";

// The lines of a label against its own box; `scrolls`: taller than the box is fine.
void ExpectInBox(const widgets::Label& label, bool scrolls) {
    const widgets::TextLayout& layout = label.Layout();
    const Vec2 box = label.RectSize();
    ASSERT_FALSE(layout.lines.empty());
    for (const widgets::TextLine& line : layout.lines) {
        const std::string text = line.Text();
        SCOPED_TRACE(text);
        EXPECT_GE(line.x, -0.5f);
        EXPECT_LE(line.x + line.width, box.x + 0.5f);
        const std::u32string cps = ToUtf32(text);
        if (cps.empty()) continue;
        EXPECT_EQ(kClosing.find(cps.front()), std::u32string_view::npos) << "starts with closing punctuation";
        EXPECT_EQ(kOpening.find(cps.back()), std::u32string_view::npos) << "ends with opening punctuation";
    }
    if (!scrolls) {
        EXPECT_LE(layout.height, box.y + 0.5f);
    }
}

class TextBoxes : public hud_test::HudWorld {
  protected:
    void SetUp() override {
        if (!std::filesystem::exists(widgets::kCjkFontPath)) GTEST_SKIP() << "no CJK font installed";
        HudWorld::SetUp();
        ASSERT_TRUE(widgets::BuildFonts(atlas));
        安装断行();
    }
    void TearDown() override {
        widgets::Label::SetTextRewrite(nullptr);
        widgets::SetTextMeasure(nullptr);
        HudWorld::TearDown();
    }
    ImFontAtlas atlas;
};

TEST_F(TextBoxes, EveryTutorialLineWrapsInsideItsButton) {
    开局(1, 101);
    Frames(2);
    ASSERT_TRUE(Shown(hud->教程));
    widgets::Label* label = hud->教程->label();
    ASSERT_NE(label, nullptr);
    for (std::string_view line : 文字::教程) {
        r->教程.text = std::string(line);
        Frames(2);
        SCOPED_TRACE(std::string(line));
        EXPECT_EQ(label->text(), line);
        EXPECT_EQ(hud->教程->RectSize().x, 390);
        ExpectInBox(*label, false);
        // The box grew with its lines and stays on the screen.
        EXPECT_GE(hud->教程->ScreenRect().y, 0);
    }
}

TEST_F(TextBoxes, APopupTextOfTwentyLinesScrollsInsideThePopup) {
    struct PopupCase {
        const char* name;
        std::string desc;
    };
    std::string twenty;
    for (int i = 1; i <= 20; ++i)
        twenty +=
            (i > 1 ? "\n" : "") + std::string("第") + std::to_string(i) + "行：修复了一些问题（详见公告）。";
    std::string long_line;
    for (int i = 0; i < 12; ++i) long_line += "消耗1个试炼之匙进入天道试炼，进入后不能退还（每日一次）。";
    for (const PopupCase& c : {PopupCase{"twenty_lines", twenty}, PopupCase{"one_long_paragraph", long_line},
                               PopupCase{"short", "进入后不能退还。"}}) {
        SCOPED_TRACE(c.name);
        弹窗* w = 弹窗O::取().Show();
        ASSERT_NE(w, nullptr);
        w->init("更新公告", c.desc, {"知道了"});
        Frames(2);
        widgets::UiRoot().RebuildLayout();  // as each drawn frame does
        auto* box = dynamic_cast<widgets::ScrollView*>(w->des->parent()->parent());
        ASSERT_NE(box, nullptr);
        ExpectInBox(*w->des, true);
        // The text's box is as wide as the scrolling box, which lies inside the popup and clips.
        EXPECT_NEAR(w->des->RectSize().x, box->RectSize().x, 0.5f);
        const widgets::Rect popup = w->r->ScreenRect(), view = box->ScreenRect();
        EXPECT_GE(view.y, popup.y);
        EXPECT_LE(view.y + view.h, popup.y + popup.h);
        EXPECT_TRUE(box->ClipsChildren());
        // The whole text can be brought into view: its end meets the box's end when scrolled down.
        const float hidden = w->des->Layout().height - box->RectSize().y;
        EXPECT_NEAR(box->MaxScroll(), std::max(0.f, hidden), 1);
        box->SetScrollOffset(box->MaxScroll());
        widgets::UiRoot().RebuildLayout();
        const widgets::Rect text = w->des->ScreenRect();
        EXPECT_LE(text.y + text.h, view.y + view.h + 1);
        w->关闭();
        Frames(1);
    }
}

}  // namespace
}  // namespace fh::ui
