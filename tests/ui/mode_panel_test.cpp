/*
 * Drives the mode choice screen through its buttons and checks the game mode that is stored, the
 * panels that open or fade, and the page of buttons on show. Open writes the number of held keys
 * into the saved profile, then shows the panel and runs a frame. Loops that open the panel again
 * clear the UI manager after each case, so nothing carries over.
 */
#include "ui/mode_panel.h"

#include <gtest/gtest.h>

#include "begin_fixture.h"
#include "engine/core/device.h"
#include "records/items.h"
#include "ui/begin_panel.h"
#include "ui/level_panel.h"

namespace fh::ui::begin_test {
namespace {

class ModePanelTest : public BeginWorld {
  protected:
    // The profile is saved before ShowPanel, so the panel comes up with this key count already in
    // place.
    选战役Panel* Open(int keys) {
        auto pd = Profile();
        pd->items->Set(2, keys);
        SaveProfile(pd);
        选战役Panel* p = UIManager::O().ShowPanel<选战役Panel>();
        EXPECT_NE(p, nullptr);
        Frames(1);
        return p;
    }
    // True when buttons 0 to 2 are active and the rest are not. False alone does not prove the
    // second page, so the arrow test also checks buttons 3 to 5.
    static bool OnFirstPage(const 选战役Panel& p) {
        for (size_t i = 0; i < p.模式s.size(); ++i)
            if (p.模式s[i]->active() != (i < 3)) return false;
        return true;
    }
};

TEST_F(ModePanelTest, EachModeButtonSetsItsModeAndMovesOn) {
    struct Case {
        size_t button;
        int keys;
        int mode;  // the game mode after the press; -1 untouched
    };
    // Button order is not mode order: button 0 gives mode 1 and button 1 gives mode 0. Button 3
    // needs a key, while button 5 does nothing even with one.
    for (Case c : {Case{0, 0, 1}, Case{1, 0, 0}, Case{2, 0, 2}, Case{3, 1, 3}, Case{3, 5, 3}, Case{3, 0, -1},
                   Case{5, 1, -1}}) {
        SCOPED_TRACE(testing::Message() << "button " << c.button << " keys " << c.keys);
        // Reset to -1, since a leftover 0 would look like a successful press of button 1.
        o->战役模式 = -1;
        选战役Panel* p = Open(c.keys);
        if (c.button >= 3) p->右->Click();
        p->模式s[c.button]->Click();
        EXPECT_EQ(o->战役模式, c.mode);
        EXPECT_EQ(p->FadingOut(), c.mode >= 0);
        EXPECT_EQ(UIManager::O().GetPanel<选关Panel>() != nullptr, c.mode >= 0);
        // Choosing a mode pays nothing: the key goes only when the trial starts.
        EXPECT_EQ(Item::GetNum(2), c.keys);
        UIManager::O().Clear();
        Frames(1);
    }
}

TEST_F(ModePanelTest, TheKeyMarkerShowsWhileNoKeyIsHeld) {
    for (int keys : {0, 1, 3}) {
        SCOPED_TRACE(keys);
        选战役Panel* p = Open(keys);
        EXPECT_EQ(p->说明需要->active(), keys < 1);
        UIManager::O().Clear();
        Frames(1);
    }
}

TEST_F(ModePanelTest, EitherArrowFlipsBetweenTheTwoPages) {
    选战役Panel* p = Open(0);
    EXPECT_TRUE(OnFirstPage(*p));
    p->右->Click();
    EXPECT_FALSE(OnFirstPage(*p));
    for (size_t i = 3; i < 6; ++i) EXPECT_TRUE(p->模式s[i]->active());
    // With two pages both arrows wrap: right from the second page returns to the first, left from
    // the first reaches the second.
    p->右->Click();
    EXPECT_TRUE(OnFirstPage(*p));
    p->左->Click();
    EXPECT_FALSE(OnFirstPage(*p));
    p->左->Click();
    EXPECT_TRUE(OnFirstPage(*p));
}

TEST_F(ModePanelTest, TheTrialExplanationOpensAndCloses) {
    选战役Panel* p = Open(0);
    EXPECT_FALSE(p->说明r->active());
    p->右->Click();
    p->说明->Click();
    EXPECT_TRUE(p->说明r->active());
    p->hide说明->Click();
    EXPECT_FALSE(p->说明r->active());
}

TEST_F(ModePanelTest, MainMenuGoesBackToTheStartScreen) {
    选战役Panel* p = Open(0);
    p->主菜单->Click();
    EXPECT_TRUE(p->FadingOut());
    EXPECT_NE(UIManager::O().GetPanel<BeginPanel>(), nullptr);
    Frames(20);
    EXPECT_EQ(UIManager::O().GetPanel<选战役Panel>(), nullptr);
}

TEST_F(ModePanelTest, BackToTheStartScreenBeforeItHasFadedKeepsItWhole) {
    auto pd = Profile();
    pd->生涯->exp = 100;
    SaveProfile(pd);
    BeginPanel* b = UIManager::O().ShowPanel<BeginPanel>();
    Frames(1);
    // This starts the start screen's fade. Going back one frame later must reuse that same panel
    // and cancel the fade.
    b->btnNew->Click();
    Frames(1);
    选战役Panel* p = UIManager::O().GetPanel<选战役Panel>();
    ASSERT_NE(p, nullptr);
    p->主菜单->Click();
    EXPECT_EQ(UIManager::O().GetPanel<BeginPanel>(), b);
    // Long enough for a fade that was not cancelled to finish and remove the panel.
    Frames(30);
    EXPECT_EQ(UIManager::O().GetPanel<BeginPanel>(), b);
    EXPECT_FALSE(b->FadingOut());
    EXPECT_TRUE(b->标题->active());
    EXPECT_FLOAT_EQ(b->canvasGroup->alpha(), 1);
}

TEST_F(ModePanelTest, FromANewGameOfAnOldProfileToModeChoice) {
    auto pd = Profile();
    pd->生涯->exp = 100;
    pd->生涯->版本号 = Str(Device::AppVersion());
    SaveProfile(pd);
    BeginPanel* b = UIManager::O().ShowPanel<BeginPanel>();
    Frames(1);
    b->跳过开场();
    Frames(1);
    Press(*b->btnNew);
    Frames(20);
    EXPECT_EQ(UIManager::O().GetPanel<BeginPanel>(), nullptr);
    选战役Panel* p = UIManager::O().GetPanel<选战役Panel>();
    ASSERT_NE(p, nullptr);
    Press(*p->模式s[1]);
    EXPECT_EQ(o->战役模式, 0);
    EXPECT_TRUE(p->FadingOut());
    Frames(20);
    EXPECT_EQ(UIManager::O().LiveNames(), std::vector<std::string>{"选关Panel"});
}

}  // namespace
}  // namespace fh::ui::begin_test
