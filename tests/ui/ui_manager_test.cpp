/*
 * Drives the panel manager through a real scene: screens are shown by type, advanced in frames of
 * 1/60 s, then hidden at once or by a fade of their canvas group's alpha. Two small panels serve
 * as screens, and the first counts its lifecycle calls and clicks so that the tests can check
 * their order and number. The manager and the time scale are global while the scene belongs to the
 * fixture, so each test starts from reset time and ends by emptying the manager.
 */
#include "ui/ui_manager.h"

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/ui_layer.h"

namespace fh::ui {
namespace {

// The counters belong to the instance, so a count that stays at 1 after a second show also proves
// that no new screen was built.
struct 甲Panel : BasePanel {
    static constexpr const char* kName = "甲Panel";
    const char* PanelName() const override { return kName; }
    int inits = 0, shows = 0, ticks = 0;
    widgets::Button* btn = nullptr;
    int clicks = 0;
    void Build(widgets::Widget& root) override {
        btn = root.Add<widgets::Button>("btn", "开始");
        btn->set_size({100, 40});
        btn->SetAnchor({0.5f, 0.5f});
    }
    void Init() override {
        ++inits;
        btn->on_click.AddListener([this] { ++clicks; });
    }
    // The base version still has to run, since the override only adds the count.
    void ShowMe() override {
        BasePanel::ShowMe();
        ++shows;
    }
    void Tick(float) override { ++ticks; }
};

struct 乙Panel : BasePanel {
    static constexpr const char* kName = "乙Panel";
    const char* PanelName() const override { return kName; }
    void Init() override {}
};

class PanelTest : public ::testing::Test {
  protected:
    // Time scale and pointer state are global, so a paused or half-clicked earlier test would
    // otherwise leak into this one.
    void SetUp() override {
        Time::Reset();
        Time::timeScale = 1;
        widgets::SetScreenSize(1280, 720);
        widgets::ResetPointer();
    }
    // The order matters: the manager lets go of its screens, a zero-length frame lets the scene
    // react without moving time, and only then are the destroyed widgets flushed.
    void TearDown() override {
        UIManager::O().Clear();
        scene.Frame(0);
        widgets::Widget::FlushDestroyed();
        Time::timeScale = 1;
    }
    // Frames of 1/60 s real time.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene.Frame(1.0f / 60);
    }
    Scene scene;
    UIManager& ui = UIManager::O();
};

TEST_F(PanelTest, ShowMakesOneScreenInvisibleUntilItsFirstFrame) {
    甲Panel* p = ui.ShowPanel<甲Panel>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->gameObject().parent()->name, "Canvas0");
    EXPECT_TRUE(p->isShow);
    EXPECT_EQ(p->canvasGroup->alpha(), 0);
    EXPECT_EQ(p->shows, 1);
    EXPECT_EQ(p->inits, 0);  // ShowMe comes before Init
    Frames(1);
    EXPECT_EQ(p->inits, 1);
    // There is no fade-in: the alpha goes from 0 to 1 in the same single frame that ran Init.
    EXPECT_EQ(p->canvasGroup->alpha(), 1);
    // Shown again: the same screen, no second ShowMe or Init.
    EXPECT_EQ(ui.ShowPanel<甲Panel>(), p);
    Frames(1);
    EXPECT_EQ(p->shows, 1);
    EXPECT_EQ(p->inits, 1);
    EXPECT_EQ(ui.GetPanel<甲Panel>(), p);
    EXPECT_EQ(ui.GetPanel<乙Panel>(), nullptr);
}

TEST_F(PanelTest, FadeLastsAQuarterSecondOfRealTimeAtEverySpeed) {
    struct Case {
        float scale;
        int framesAlive;  // frames of 1/60 s after the hide that still see the screen
    };
    // The speed is divided by the time scale so that the product per frame stays constant: at
    // scale 2 it is 2 × 2/60, at scale 0.5 it is 8 × 0.5/60, both 1/15. The fade thus needs 15
    // frames, and checking after 14 and 16 leaves one frame for rounding.
    for (Case c : {Case{1, 14}, Case{2, 14}, Case{0.5f, 14}, Case{4, 14}}) {
        SCOPED_TRACE(c.scale);
        Time::timeScale = c.scale;
        ui.ShowPanel<甲Panel>();
        Frames(1);
        ui.HidePanel<甲Panel>(true);
        EXPECT_FLOAT_EQ(ui.GetPanel<甲Panel>()->alphaSpeed, 4 / c.scale);
        Frames(c.framesAlive);
        EXPECT_NE(ui.GetPanel<甲Panel>(), nullptr);
        Frames(2);
        EXPECT_EQ(ui.GetPanel<甲Panel>(), nullptr);
        Time::timeScale = 1;
        Frames(1);
    }
}

TEST_F(PanelTest, FadeWhilePausedTakesAQuarterSecondOfRealTime) {
    auto* p = ui.ShowPanel<甲Panel>();
    Frames(1);
    // At scale 0 scaled time stands still and 4 / scale has no usable value, so this fade has to
    // run on real time.
    Time::timeScale = 0;
    ui.HidePanel<甲Panel>(true);
    Frames(14);
    ASSERT_EQ(ui.GetPanel<甲Panel>(), p);
    EXPECT_LT(p->canvasGroup->alpha(), 1);
    Frames(2);
    EXPECT_EQ(ui.GetPanel<甲Panel>(), nullptr);
    Time::timeScale = 1;
}

TEST_F(PanelTest, ShowingAFadingScreenCancelsTheFadeAndItsCallback) {
    auto* p = ui.ShowPanel<甲Panel>();
    Frames(1);
    bool called = false;
    p->HideMe([&] { called = true; });
    // Five of the fifteen frames bring the alpha down to about 2/3, so the screen is caught in the
    // middle of its fade.
    Frames(5);
    EXPECT_LT(p->canvasGroup->alpha(), 1);
    EXPECT_EQ(ui.ShowPanel<甲Panel>(), p);
    Frames(1);
    EXPECT_EQ(p->canvasGroup->alpha(), 1);
    EXPECT_EQ(p->shows, 1);
    // Four times the length of a fade: a callback that was still pending would have fired by now.
    Frames(60);
    EXPECT_FALSE(called);
    EXPECT_EQ(ui.GetPanel<甲Panel>(), p);
}

TEST_F(PanelTest, HidingTwiceRestartsTheFade) {
    auto* p = ui.ShowPanel<甲Panel>();
    Frames(1);
    ui.HidePanel<甲Panel>(true);
    // Ten frames leave about a third of the alpha. Without a restart the screen would be gone five
    // frames later, well before the 14 checked below.
    Frames(10);
    ui.HidePanel<甲Panel>(true);
    EXPECT_EQ(p->canvasGroup->alpha(), 1);
    Frames(14);
    EXPECT_EQ(ui.GetPanel<甲Panel>(), p);
    Frames(2);
    EXPECT_EQ(ui.GetPanel<甲Panel>(), nullptr);
}

TEST_F(PanelTest, HideWithoutFadeAndHideOfAnUnknownScreen) {
    ui.HidePanel<乙Panel>(true);  // nothing registered: nothing happens
    ui.HidePanel<乙Panel>(false);
    auto* a = ui.ShowPanel<甲Panel>();
    auto* b = ui.ShowPanel<乙Panel>();
    ASSERT_TRUE(a && b);
    // The names come sorted, not in order of showing: 乙 (U+4E59) precedes 甲 (U+7532) although it
    // was shown second.
    EXPECT_EQ(ui.LiveNames(), (std::vector<std::string>{"乙Panel", "甲Panel"}));
    ui.HidePanel<甲Panel>(false);
    EXPECT_EQ(ui.GetPanel<甲Panel>(), nullptr);
    EXPECT_EQ(ui.GetPanel<乙Panel>(), b);
    // A new one can be made at once, and the widgets of the old one are gone after the frame.
    auto* a2 = ui.ShowPanel<甲Panel>();
    ASSERT_NE(a2, nullptr);
    Frames(1);
    widgets::Widget::FlushDestroyed();
    int named = 0;
    for (size_t i = 0; i < widgets::UiRoot().child_count(); ++i)
        if (widgets::UiRoot().child(i)->name() == "甲Panel" && !widgets::UiRoot().child(i)->destroyed())
            ++named;
    EXPECT_EQ(named, 1);
}

TEST_F(PanelTest, AFadingScreenTakesNoInput) {
    auto* p = ui.ShowPanel<甲Panel>();
    Frames(1);
    auto r = p->btn->ScreenRect();
    widgets::PointerDown(r.Center().x, r.Center().y);
    widgets::PointerUp(r.Center().x, r.Center().y);
    EXPECT_EQ(p->clicks, 1);
    ui.HidePanel<甲Panel>(true);
    // No frame has passed since the hide, so the button is still fully visible here; input is
    // refused by the hide itself, not by a low alpha.
    EXPECT_FALSE(widgets::PointerOverUi(r.Center().x, r.Center().y));
    widgets::PointerDown(r.Center().x, r.Center().y);
    widgets::PointerUp(r.Center().x, r.Center().y);
    EXPECT_EQ(p->clicks, 1);
}

TEST_F(PanelTest, ShowByNameOfAnUnknownScreenGivesNull) {
    EXPECT_EQ(ui.Show("无此Panel"), nullptr);
}

}  // namespace
}  // namespace fh::ui
