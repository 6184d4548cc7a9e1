/*
 * Checks the short notices that rise and fade, and the popups that wait for a button. A notice
 * hangs on a shared layer or on a given widget, moves with scaled game time and removes itself
 * once it is transparent. Popups come from a single factory object; init fills in the texts and
 * buttons, and a click runs the matching action and closes the popup. Removal is deferred, so the
 * tests flush or step frames first and watch the component through a ComponentRef, which turns
 * null when it is gone.
 */
#include "ui/notices.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/widgets/ui_layer.h"
#include "game/skills/item_rules.h"
#include "records/items.h"
#include "ui/presentation/frame_fixture.h"
#include "ui/ui_manager.h"

namespace fh::ui {
namespace {

using widgets::Widget;

class NoticeTest : public FrameTest {};

TEST_F(NoticeTest, ShowWithoutParentGoesToTheMainCanvasCentre) {
    上升变淡* n = 上升变淡::Show(Item规则::GetPic(1), "3", Item::Name(1));
    ASSERT_NE(n, nullptr);
    ASSERT_NE(n->r, nullptr);
    EXPECT_EQ(n->r->parent(), &通知层());
    EXPECT_EQ(n->r->position(), (Vec2{0, 0}));
    // The anchor is the middle of the layer, so position (0, 0) above means the exact centre.
    EXPECT_EQ(n->r->anchor_min(), (Vec2{0.5f, 0.5f}));
    EXPECT_EQ(n->p->path(), Item规则::GetPic(1));
    EXPECT_EQ(n->t->text(), "3");
    EXPECT_EQ(n->m->text(), Item::Name(1));
    EXPECT_EQ(n->g, n->r);
    // The notice never takes the pointer: a drag over it reaches the map.
    const widgets::Rect rect = n->r->ScreenRect();
    EXPECT_FALSE(widgets::PointerOverUi(rect.Center().x, rect.Center().y));
}

TEST_F(NoticeTest, ShowWithAParentIsCentredOnItAndShow1SitsToItsLeft) {
    Widget* marker = &Element("标志物");
    上升变淡* a = 上升变淡::Show("刷新成功", Color{1, 0.92156863f, 0.015686275f, 1}, marker);
    上升变淡* b = 上升变淡::Show1(Item规则::GetPic(2), Item::Name(2) + "不足", marker);
    上升变淡* c = 上升变淡::Show1(Item规则::GetPic(2), Item::Name(2) + "不足");
    ASSERT_TRUE(a && b && c);
    EXPECT_EQ(a->r->parent(), marker);
    EXPECT_EQ(a->r->position(), (Vec2{0, 0}));
    EXPECT_EQ(a->m->text(), "刷新成功");
    EXPECT_EQ(a->m->color(), (Color{1, 0.92156863f, 0.015686275f, 1}));
    EXPECT_EQ(b->r->parent(), marker);
    // Show1 sits 300 units left of the centre, with a parent or without one.
    EXPECT_EQ(b->r->position(), (Vec2{-300, 0}));
    EXPECT_EQ(b->t->text(), Item::Name(2) + "不足");
    EXPECT_EQ(c->r->parent(), &通知层());
    EXPECT_EQ(c->r->position(), (Vec2{-300, 0}));
}

TEST_F(NoticeTest, ANoticeRisesFadesAndGoesAfterAboutThreeSeconds) {
    上升变淡* n = 上升变淡::Show("文字", Color{1, 1, 1, 1});
    // The raw pointer must not be used after the notice removes itself; the reference can still be
    // asked.
    ComponentRef<上升变淡> ref(n);
    Widget* w = n->r;
    Frames(10);  // 1 s
    ASSERT_TRUE(ref.get());
    // A frame is 0.1 s here and y points down. Ten frames at 100 units a second give y = -100, and
    // opacity falls by 0.3 a second, from 1 to 0.7.
    EXPECT_NEAR(w->position().y, -100, 1e-3);  // up on the screen
    EXPECT_EQ(w->position().x, 0);
    EXPECT_NEAR(w->alpha(), 0.7f, 1e-4);
    Frames(23);  // 3.3 s: opacity 0.01
    ASSERT_TRUE(ref.get());
    // Frame 34 would bring the opacity to 1 - 0.3 * 3.4 = -0.02, so the notice ends here.
    Frames(1);
    EXPECT_FALSE(ref.get());
    // The element went with it.
    EXPECT_EQ(通知层().child_count(), 0u);
}

TEST_F(NoticeTest, ANoticeStandsStillWhileTheGameIsPaused) {
    上升变淡* n = 上升变淡::Show("文字", Color{1, 1, 1, 1});
    ComponentRef<上升变淡> ref(n);
    Frames(5);
    const Vec2 at = n->r->position();
    const float alpha = n->r->alpha();
    Time::timeScale = 0;
    // Ten seconds of frames, about three times a notice's life, so a notice that ignored the pause
    // would be gone.
    Frames(100);
    ASSERT_TRUE(ref.get());
    EXPECT_EQ(n->r->position(), at);
    EXPECT_EQ(n->r->alpha(), alpha);
    // The time scale is global. Restoring it also shows that the notice carries on from where it
    // stood.
    Time::timeScale = 1;
    Frames(1);
    EXPECT_LT(n->r->position().y, at.y);
    EXPECT_LT(n->r->alpha(), alpha);
}

TEST_F(NoticeTest, SeveralNoticesLiveApart) {
    上升变淡* a = 上升变淡::Show("甲", Color{1, 1, 1, 1});
    Frames(10);
    上升变淡* b = 上升变淡::Show("乙", Color{1, 1, 1, 1});
    Frames(1);
    // The first notice has lived 11 frames and the second one frame: 1 - 0.33 = 0.67 against 0.97.
    // Each keeps its own clock.
    EXPECT_NEAR(a->r->alpha(), 1 - 0.3f * 1.1f, 1e-4);
    EXPECT_NEAR(b->r->alpha(), 1 - 0.03f, 1e-4);
    EXPECT_EQ(通知层().child_count(), 2u);
}

TEST_F(NoticeTest, ANoticeGoesWithTheScreenItRisesOver) {
    Widget* screen = widgets::UiRoot().Add<Widget>("某Panel");
    ComponentRef<上升变淡> ref(上升变淡::Show("文字", Color{1, 1, 1, 1}, screen));
    ASSERT_TRUE(ref.get());
    screen->Destroy();
    widgets::Widget::FlushDestroyed();
    Frames(1);
    EXPECT_FALSE(ref.get());
}

// One call of Shows: items holds item id and count in turn, f scales size, spacing and speed, and
// ys has one entry for each notice expected.
struct StackCase {
    std::vector<int> items;
    float f;
    std::vector<float> ys;  // y of each notice, y down
};

class ShowsTest : public NoticeTest, public ::testing::WithParamInterface<StackCase> {};

TEST_P(ShowsTest, StacksOnePerPairFirstOnTop) {
    const StackCase& c = GetParam();
    auto made = 上升变淡::Shows(nullptr, c.f, c.items);
    // This must stop the test on a mismatch, because the loop below indexes ys by the number of
    // notices made.
    ASSERT_EQ(made.size(), c.ys.size());
    for (size_t k = 0; k < made.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(made[k]->r->position().y, c.ys[k], 1e-3);
        EXPECT_EQ(made[k]->r->scale(), (Vec2{c.f, c.f}));
        // The rise speed shrinks with the scale, so a half-size notice climbs 50 units a second.
        EXPECT_NEAR(made[k]->v, 100 * c.f, 1e-4);
        EXPECT_EQ(made[k]->t->text(), std::to_string(c.items[2 * k + 1]));
        EXPECT_EQ(made[k]->m->text(), Item::Name(c.items[2 * k]));
        EXPECT_EQ(made[k]->p->path(), Item规则::GetPic(c.items[2 * k]));
    }
    EXPECT_EQ(通知层().child_count(), c.ys.size());
}

// Neighbours are 80 * f apart and the first y is -(size / 2 - 1) * 40 * f, with size / 2 not
// rounded. Four elements give -40 and 40. Five give 2.5 - 1 = 1.5, so -60 and 20: the unpaired
// element adds no notice but still shifts the stack up by 20. An empty list or a lone id makes
// nothing.
INSTANTIATE_TEST_SUITE_P(Stacks, ShowsTest,
                         ::testing::Values(StackCase{{}, 1, {}}, StackCase{{1}, 1, {}},
                                           StackCase{{1, 5, 2, 1}, 1, {-40, 40}},
                                           StackCase{{1, 5, 2, 1, 200, 12}, 1, {-80, 0, 80}},
                                           // The fifth element has no count and is left out.
                                           StackCase{{1, 5, 2, 1, 3}, 1, {-60, 20}},
                                           StackCase{{1, 5, 2, 1}, 0.5f, {-20, 20}}));

TEST_F(NoticeTest, ShowsRisesAtItsScaledSpeed) {
    auto made = 上升变淡::Shows(nullptr, 0.5f, {1, 1, 2, 2});
    ASSERT_EQ(made.size(), 2u);
    Frames(10);
    // From the starting y of -20, one second at half speed adds another -50.
    EXPECT_NEAR(made[0]->r->position().y, -20 - 50, 1e-3);
}

TEST_F(NoticeTest, TheScreensNoticesReachTheRulesOnceInstalled) {
    通知().上升变淡Show1(Item规则::GetPic(2), "试炼之匙不足");
    EXPECT_EQ(通知层().child_count(), 0u);  // nothing installed: silent

    屏幕通知& screens = 安装界面通知();
    通知().上升变淡Show1(Item规则::GetPic(2), "试炼之匙不足");
    通知().上升变淡Show文字("获得各类精魂3", Color{1, 1, 0, 1});
    EXPECT_EQ(通知层().child_count(), 2u);

    // An item gain for the warehouse goes to its marker while it has one, else to the canvas.
    Widget* marker = &Element("仓库标志物");
    // The warehouse flag is set but no marker source is, so this one falls back to the shared
    // layer.
    通知().上升变淡Show(Item规则::GetPic(1), "2", Item::Name(1), true);
    EXPECT_EQ(通知层().child_count(), 3u);
    screens.仓库标志 = [marker] { return marker; };
    通知().上升变淡Show(Item规则::GetPic(1), "2", Item::Name(1), true);
    // The same call without the flag ignores the marker: the layer goes from 3 to 4 and the marker
    // stays at 1.
    通知().上升变淡Show(Item规则::GetPic(1), "2", Item::Name(1), false);
    EXPECT_EQ(marker->child_count(), 1u);
    EXPECT_EQ(通知层().child_count(), 4u);
    // The notifier outlives this test while the marker may not, so the callback holding its
    // pointer is dropped.
    screens.仓库标志 = nullptr;
}

// ---------------------------------------------------------------- popups

class PopupTest : public NoticeTest {
  protected:
    std::vector<widgets::Button*> Buttons(弹窗& w) { return w.按钮(); }
};

TEST_F(PopupTest, TheFactoryIsThereBeforeItsFirstFrame) {
    // 取 creates the factory on first use and sets the static O at once, without waiting for a
    // frame. Later calls return the same object.
    弹窗O& f = 弹窗O::取();
    EXPECT_EQ(弹窗O::O, &f);
    EXPECT_EQ(&弹窗O::取(), &f);
    弹窗* w = 弹窗O::O->Show();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->root->parent(), &通知层());
    EXPECT_TRUE(w->actions.empty());
    Destroy(&f.gameObject());
    Frames(1);
    // The static pointer has to be cleared with the object, or it would dangle.
    EXPECT_EQ(弹窗O::O, nullptr);
}

TEST_F(PopupTest, YesRunsTheOnlyActionAndNoOnlyCloses) {
    for (int pick : {0, 1}) {
        SCOPED_TRACE(pick);
        弹窗* w = 弹窗O::取().Show();
        int ran = 0;
        w->init("确认", "进入天道试炼？", {"是", "否"});
        // Actions are matched to buttons by index, so the first button runs this one. The second
        // has no action and just closes the popup.
        w->actions.push_back([&] { ++ran; });  // after init: looked up at the click
        ComponentRef<弹窗> ref(w);
        auto buttons = Buttons(*w);
        ASSERT_EQ(buttons.size(), 2u);
        EXPECT_EQ(buttons[0]->label()->text(), "是");
        EXPECT_EQ(buttons[1]->label()->text(), "否");
        Frames(3);
        ASSERT_TRUE(ref.get());  // nothing else closes it
        buttons[static_cast<size_t>(pick)]->Click();
        EXPECT_EQ(ran, pick == 0 ? 1 : 0);
        widgets::Widget::FlushDestroyed();
        Frames(1);
        EXPECT_FALSE(ref.get());
        EXPECT_EQ(通知层().child_count(), 0u);
    }
}

TEST_F(PopupTest, AClickOnTheScreenPressesTheButtonOnce) {
    弹窗* w = 弹窗O::取().Show();
    int ran = 0;
    // Here the action is added before init, so init must leave the list of actions alone.
    w->actions.push_back([&] { ++ran; });
    w->init("", "说明", {"确定"});
    // The screen rectangle is read before any frame has run, so the layout is rebuilt by hand to
    // give the button its real place.
    widgets::UiRoot().RebuildLayout();
    const widgets::Rect b = Buttons(*w)[0]->ScreenRect();
    widgets::PointerDown(b.Center().x, b.Center().y);
    widgets::PointerUp(b.Center().x, b.Center().y);
    // The second click lands on the same spot after the popup was told to close. It must not run
    // the action again, even though no frame has passed.
    widgets::PointerDown(b.Center().x, b.Center().y);
    widgets::PointerUp(b.Center().x, b.Center().y);
    EXPECT_EQ(ran, 1);
}

TEST_F(PopupTest, TheBackdropTakesThePointerAwayFromWhatIsBehind) {
    弹窗* w = 弹窗O::取().Show();
    w->init("标题", "说明", {"确定"});
    // A point in the corner of the screen, away from the popup's box, so the hit comes from the
    // backdrop.
    EXPECT_TRUE(widgets::PointerOverUi(5, 5));
}

TEST_F(PopupTest, EmptyTitleAndDescriptionHideTheirLabels) {
    弹窗* w = 弹窗O::取().Show();
    w->init("", "", {});
    EXPECT_FALSE(w->标题->active());
    EXPECT_FALSE(w->des->active());
    EXPECT_TRUE(Buttons(*w).empty());
    弹窗* v = 弹窗O::取().Show();
    v->init("标题", "说明", {"好"});
    EXPECT_TRUE(v->标题->active());
    EXPECT_EQ(v->标题->text(), "标题");
    EXPECT_EQ(v->des->text(), "说明");
}

TEST_F(PopupTest, ALongDescriptionWidensThePopup) {
    struct LinesCase {
        const char* desc;
        Vec2 size;
    };
    // The size of a popup that init has not touched, used below as the expected size for a short
    // text.
    const Vec2 normal = [] {
        弹窗* w = 弹窗O::取().Show();
        return w->r->size();
    }();
    // Up to four lines keep the normal size. Beyond that the height is 1000 and the width is 1000
    // plus 50 for each line over four: 1050 for five, 1100 for six.
    for (const LinesCase& c :
         {LinesCase{"一\n二\n三\n四", normal}, LinesCase{"一\n二\n三\n四\n五", {1050, 1000}},
          LinesCase{"一\n二\n三\n四\n五\n六", {1100, 1000}}}) {
        SCOPED_TRACE(c.desc);
        弹窗* w = 弹窗O::取().Show();
        w->init("标题", c.desc, {"好"});
        EXPECT_EQ(w->r->size(), c.size);
    }
}

TEST_F(PopupTest, AnActionThatClosesThePopupItselfIsSafe) {
    弹窗* w = 弹窗O::取().Show();
    ComponentRef<弹窗> ref(w);
    int ran = 0;
    // The click closes the popup after its action anyway, so closing it inside the action means
    // closing twice. The action must still run once and the popup must still go.
    w->actions.push_back([&] {
        ++ran;
        ref->关闭();
    });
    w->init("", "说明", {"是"});
    auto* b = Buttons(*w)[0];
    b->Click();
    EXPECT_EQ(ran, 1);
    widgets::Widget::FlushDestroyed();
    Frames(1);
    EXPECT_FALSE(ref.get());
}

TEST_F(PopupTest, ThePopupIsScaledToTheScreen) {
    弹窗* w = 弹窗O::取().Show();
    w->init("标题", "说明", {"好"});
    Frames(1);
    Widget* content = w->root->Find("内容");
    ASSERT_NE(content, nullptr);
    // The content is laid out for a height of 1080, so at 720 it is drawn at two thirds: the
    // 1000-high box below becomes about 667.
    EXPECT_NEAR(content->ScreenScale().x, 720.f / 1080, 1e-4);
    // A 1000-high box still fits the window.
    w->r->set_size({1100, 1000});
    EXPECT_LE(w->r->ScreenRect().h, 720);
    // On a large screen the popup is drawn at its own size, whatever part of that the whole tree's
    // scale gives.
    widgets::SetScreenSize(1920, 1080);
    Frames(1);
    EXPECT_NEAR(content->ScreenScale().x, 1, 1e-4);
    EXPECT_LE(w->r->ScreenRect().h, 1080);
    // The screen size is global, so later tests need it put back.
    widgets::SetScreenSize(1280, 720);
}

TEST_F(PopupTest, TheTallestPopupFitsScreensOfOtherShapes) {
    // The popup's scale is the smaller of the two ratios to its 1920 x 1080 layout: the larger would
    // push a wide box out of a 4:3 screen and a tall one out of a 21:9 screen.
    struct ShapeCase {
        const char* name;
        Vec2 screen;
        float scale;  // the popup's drawn scale
    };
    // For 4:3 the ratios are 1024 / 1920 = 0.533 and 768 / 1080 = 0.711, so the width decides. For
    // 21:9 they are 1.333 and 1, so the height decides.
    for (const ShapeCase& c : {ShapeCase{"4:3", {1024, 768}, 1024.f / 1920},
                               ShapeCase{"21:9", {2560, 1080}, 1}, ShapeCase{"16:9", {1280, 720}, 720.f / 1080}}) {
        SCOPED_TRACE(c.name);
        widgets::SetScreenSize(c.screen.x, c.screen.y);
        弹窗* w = 弹窗O::取().Show();
        std::string twenty = "一";
        for (int i = 2; i <= 20; ++i) twenty += "\n一";
        w->init("标题", twenty, {"是", "否"});
        // Twenty lines are 16 over four: 1000 + 16 * 50 = 1800. At the 4:3 scale that is 960 wide
        // on a 1024 screen.
        EXPECT_EQ(w->r->size(), (Vec2{1800, 1000}));
        // The scale for the current screen is read after a frame has run, not straight after Show.
        Frames(1);
        EXPECT_NEAR(w->root->Find("内容")->ScreenScale().x, c.scale, 1e-4);
        const widgets::Rect box = w->r->ScreenRect();
        // Half a unit of slack on each side allows for rounding.
        EXPECT_GE(box.x, -0.5f);
        EXPECT_GE(box.y, -0.5f);
        EXPECT_LE(box.x + box.w, c.screen.x + 0.5f);
        EXPECT_LE(box.y + box.h, c.screen.y + 0.5f);
        w->关闭();
        Frames(1);
    }
    widgets::SetScreenSize(1280, 720);
}

}  // namespace
}  // namespace fh::ui
