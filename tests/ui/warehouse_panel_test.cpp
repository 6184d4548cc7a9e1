// The warehouse driven through its handlers without drawing: the list and its selection, use and merge,
// and the ad offer with its daily limit and cooldown.

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "choice_fixture.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "game/skills/person_rules.h"
#include "records/items.h"
#include "ui/entries/item_entries.h"
#include "ui/theme.h"
#include "ui/warehouse_panel.h"

namespace fh::ui::choice_test {
namespace {

// The clock stands still at noon, which makes cooldowns exact and leaves room to go back an hour
// without changing the day. Tests edit the stored profile first and then open the screen, which
// reads it.
class WarehouseTest : public ChoiceTest {
  protected:
    void SetUp() override {
        ChoiceTest::SetUp();
        Clock::SetFixed(DateTime::FromParts(2026, 5, 10, 12, 0, 0));
        // The offer is kept in static members and would carry over from the previous test; item 0
        // makes the next opening roll a new one.
        仓库Panel::rewardItem = 0;
        仓库Panel::rewardAmount = 10;
        Random::Seed(19);
    }
    void TearDown() override {
        Clock::Reset();
        ChoiceTest::TearDown();
    }
    // The profile's items replaced by these (id, count) pairs.
    void 物品(std::initializer_list<std::pair<int, int>> items) {
        // The whole dictionary is replaced, so ids that are not given are absent afterwards, not
        // zero.
        auto pd = 档案();
        pd->items = New<SerizlizerDictionary<int, int>>();
        for (auto [id, n] : items) pd->items->Add(id, n);
        存档(pd);
    }
    仓库Panel* 打开() {
        auto* w = UIManager::O().ShowPanel<仓库Panel>();
        EXPECT_NE(w, nullptr);
        // ShowPanel returns before Init has run; the screen is ready to be read only after its
        // first frame.
        Frames(1);
        return w;
    }
    void 关闭() {
        // With the old screen gone, the next 打开 builds a new one instead of getting the live one
        // back.
        UIManager::O().Clear();
        Frames(1);
    }
    // The listed (id, count text) pairs in list order, and the selected id.
    static std::vector<std::pair<int, std::string>> 列表(仓库Panel& w, int* selected = nullptr) {
        std::vector<std::pair<int, std::string>> v;
        widgets::Widget* list = w.svLeft->content();
        for (std::size_t i = 0; i < list->child_count(); ++i)
            if (auto* e = dynamic_cast<Item条目*>(list->child(i))) {
                v.emplace_back(e->id, e->num->text());
                // The selection shows only in the entry's tint. When no entry has it, the caller's
                // value is left as it was.
                if (selected && e->tint() == theme::赭) *selected = e->id;
            }
        return v;
    }
    int 数(int id) {
        auto pd = 档案();
        const int* n = pd && pd->items ? pd->items->TryGet(id) : nullptr;
        // -1 means that there is no entry, or no inventory, and so differs from an entry stored
        // with count 0.
        return n ? *n : -1;
    }
};

TEST_F(WarehouseTest, AProfileWithoutItemsListsItsLegacySeals) {
    auto pd = 档案();
    // With no dictionary at all, opening the screen turns the 将印 count of 30 into item 1 and
    // stores it.
    pd->items = nullptr;
    pd->将印 = 30;
    存档(pd);
    auto* w = 打开();
    int sel = 0;
    EXPECT_EQ(列表(*w, &sel), (std::vector<std::pair<int, std::string>>{{1, "30"}}));
    EXPECT_EQ(sel, 1);
    EXPECT_EQ(w->nowID, 1);
    EXPECT_EQ(w->数量->text(), "30");
    EXPECT_EQ(w->nameX->text(), Item::Name(1));
    EXPECT_EQ(数(1), 30) << "saved by the opening";
}

TEST_F(WarehouseTest, TheListIsAscendingSkipsEmptyCountsAndNamesSealTiers) {
    // Given out of order on purpose. Ids 5 and 3 have counts of 0 and -7 and must not be listed.
    物品({{200, 2}, {10403, 1}, {5, 0}, {1, 4}, {10000, 9}, {10506, 1}, {10601, 1}, {3, -7}});
    auto* w = 打开();
    int sel = 0;
    EXPECT_EQ(列表(*w, &sel), (std::vector<std::pair<int, std::string>>{
                                  {1, "4"}, {200, "2"}, {10000, "9"}, {10403, "1"}, {10506, "1"}, {10601, "1"}}));
    EXPECT_EQ(sel, 1);
    std::map<int, std::string> tiers;
    widgets::Widget* list = w->svLeft->content();
    for (std::size_t i = 0; i < list->child_count(); ++i)
        if (auto* e = dynamic_cast<Item条目*>(list->child(i))) tiers[e->id] = e->缩写->text();
    // The hundreds above 10000 give the tier, counted from zero: 10000 is tier 0 and shows I,
    // 10403 is tier 4 and shows V, 10601 is tier 6 and has no numeral.
    EXPECT_EQ(tiers[10000], "I");
    EXPECT_EQ(tiers[10403], "V");
    EXPECT_EQ(tiers[10506], "VI");
    EXPECT_EQ(tiers[10601], "") << "beyond the numerals";
    EXPECT_EQ(tiers[200], "");
}

TEST_F(WarehouseTest, ButtonsFollowTheItemAndItsCount) {
    struct Case {
        int id, n;
        bool use, all;
        const char* label;
        const char* allLabel;
    };
    // The second button needs at least two uses. A merge takes five, so 9 of item 10002 allow one
    // merge and 10 allow two, while 4 allow none. Item 10402 offers no merge even with 30, and
    // item 1 has no use at any count.
    const Case cases[] = {
        {200, 1, true, false, "使用", "全部使用"},  {200, 2, true, true, "使用", "全部使用"},
        {10002, 9, true, false, "合成", "全部合成"}, {10002, 10, true, true, "合成", "全部合成"},
        {10002, 4, false, false, nullptr, nullptr}, {10402, 30, false, false, nullptr, nullptr},
        {6, 1, true, false, "使用", "全部使用"},    {1, 50, false, false, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        物品({{c.id, c.n}});
        auto* w = 打开();
        EXPECT_EQ(w->使用->active(), c.use) << c.id << " × " << c.n;
        EXPECT_EQ(w->使用左->active(), c.all) << c.id << " × " << c.n;
        if (c.label) {
            EXPECT_EQ(w->使用->label()->text(), c.label);
        }
        if (c.allLabel) {
            EXPECT_EQ(w->使用左->label()->text(), c.allLabel);
        }
        // Each case needs a newly opened screen, because the inventory is replaced behind the one
        // that is showing.
        关闭();
    }
}

TEST_F(WarehouseTest, MergingTakesFiveForOneOfTheNextTierInOneSave) {
    物品({{10001, 9}});
    auto* w = 打开();
    // The handler is called directly, past the button's state. The second call below therefore
    // reaches it while the button is hidden, and the handler itself has to refuse.
    w->使用b();
    EXPECT_EQ(数(10001), 4);
    EXPECT_EQ(数(10101), 1);
    int sel = 0;
    列表(*w, &sel);
    EXPECT_EQ(sel, 10001) << "the merged kind stays selected";
    EXPECT_FALSE(w->使用->active()) << "four left: no merge";
    w->使用b();
    EXPECT_EQ(数(10001), 4) << "fewer than five: nothing";
    EXPECT_EQ(数(10101), 1);

    // 23 / 5 gives four merges: 20 are taken and 3 stay, and the next tier goes from 2 to 2 + 4 =
    // 6.
    物品({{10203, 23}, {10303, 2}});
    关闭();
    w = 打开();
    w->Update右(10203);
    w->使用左b();
    EXPECT_EQ(数(10203), 3);
    EXPECT_EQ(数(10303), 6);
    EXPECT_EQ(w->数量->text(), "3");
}

TEST_F(WarehouseTest, TheLastEssenceBatchUsedStaysInTheDetailsAtZero) {
    物品({{1, 3}, {200, 1}});
    auto* w = 打开();
    w->Update右(200);
    w->使用b();
    // The used-up item keeps an entry with count 0; a removed one would read as -1.
    EXPECT_EQ(数(200), 0);
    int essences = 0;
    auto pd = 档案();
    // The essences are spread over the ids 100 to 111, so only their sum can be checked, not the
    // count of one kind.
    pd->items->ForEach([&](int id, int n) {
        if (id >= 100 && id < 112) essences += n;
    });
    EXPECT_GE(essences, 80);
    // The rules' notice channel reaches the live warehouse only in the game; here the screen is asked.
    w->Update左(200, nullptr);
    // The list drops the item at zero while the details below still show it, so list and details
    // may disagree at this point.
    for (auto& [id, n] : 列表(*w)) EXPECT_NE(id, 200);
    EXPECT_EQ(w->nowID, 200);
    EXPECT_EQ(w->数量->text(), "0");
    EXPECT_FALSE(w->使用->active());
    EXPECT_FALSE(w->使用左->active());
}

TEST_F(WarehouseTest, AnIdNotHeldLeavesTheDetails) {
    物品({{1, 3}});
    auto* w = 打开();
    // Opening selected item 1, and asking for an id outside the inventory must not replace it or
    // blank the details.
    w->Update右(999);
    EXPECT_EQ(w->nameX->text(), Item::Name(1));
    EXPECT_EQ(w->数量->text(), "3");
}

TEST_F(WarehouseTest, TheDailyLimitAndTheCooldownReachTheAdButton) {
    const DateTime now = Clock::Now();
    struct Case {
        int todayAd;
        double secondsAgo;
        bool fb;
        float t;
        const char* line;
    };
    // The wait is 180 s less the time since the last ad: 60 s ago leaves 120, 600 s ago leaves
    // none. On the first row the daily limit wins over the cooldown, so t is 0 and not 120. On the
    // last row the ad lies five days ahead, and the wait is capped at 180.
    const Case cases[] = {
        {10, 60, true, 0, "已达今日上限"},
        {10, 24 * 3600, false, 0, "剩余10/10"},  // the next day: the count starts afresh
        {3, 600, false, 0, "剩余7/10"},
        {3, 60, false, 120, nullptr},
        {3, -5 * 24 * 3600, false, 180, nullptr},  // a clock set back: the wait is one cooldown
    };
    for (const Case& c : cases) {
        auto pd = 档案();
        pd->todayAd = c.todayAd;
        // A negative secondsAgo puts the last ad into the future.
        pd->lastAd2 = now.AddSeconds(-c.secondsAgo);
        存档(pd);
        auto* w = 打开();
        EXPECT_EQ(w->adM->fb, c.fb) << c.secondsAgo;
        EXPECT_NEAR(w->adM->t, c.t, 0.02) << c.secondsAgo;
        // Cases with a running wait give no line; the countdown text has its own test.
        if (c.line) {
            EXPECT_EQ(w->adM->冷却->text(), c.line);
        }
        EXPECT_EQ(w->adM->buttonText->text(), "暂无可用视频") << "videos are off here";
        EXPECT_FALSE(w->adM->watchAdButton->interactable());
        关闭();
    }
}

TEST_F(WarehouseTest, TheCooldownCountsDownAndThenShowsTheAdsLeft) {
    auto pd = 档案();
    pd->todayAd = 3;
    // 180 - 178.5 leaves 1.5 s of waiting.
    pd->lastAd2 = Clock::Now().AddSeconds(-178.5);
    存档(pd);
    auto* w = 打开();
    EXPECT_NEAR(w->adM->t, 1.5f, 0.02);
    Frames(1);
    // After one frame about 1.48 s remain, and the text drops the fraction.
    EXPECT_EQ(w->adM->冷却->text(), "冷却1秒");
    // Two seconds of frames outlast the wait, and t must stop at exactly 0 instead of going
    // negative.
    Frames(120);
    EXPECT_EQ(w->adM->t, 0);
    EXPECT_EQ(w->adM->冷却->text(), "剩余7/10");
}

TEST_F(WarehouseTest, TheTenthAdOfTheDayReachesTheLimitAndTheNextDayStartsAgain) {
    auto pd = 档案();
    pd->todayAd = 9;
    // An hour ago is still the same day and well past the cooldown, so only the count of 9
    // matters.
    pd->lastAd2 = Clock::Now().AddSeconds(-3600);
    存档(pd);
    auto* w = 打开();
    // Read before the reward is given, because giving it rolls the next offer.
    const int item = w->adM->rewardItem, amount = w->adM->rewardAmount;
    // 数 gives -1 for an item not yet held, which would make the expected sum one too low.
    const int before = std::max(数(item), 0);
    ASSERT_TRUE(w->adM->GivePlayerReward());
    EXPECT_EQ(数(item), before + amount);
    pd = 档案();
    EXPECT_EQ(pd->todayAd, 10);
    EXPECT_EQ(pd->lastAd2, Clock::Now());
    EXPECT_EQ(pd->生涯->adNum, 1);
    EXPECT_TRUE(w->adM->fb);
    EXPECT_EQ(w->adM->冷却->text(), "已达今日上限");
    EXPECT_NE(仓库Panel::rewardItem, 0) << "the next offer is rolled";

    // The next day, more than three minutes later: the first visit resets the count.
    关闭();
    Clock::AdvanceFixed(24 * 3600);
    w = 打开();
    EXPECT_EQ(档案()->todayAd, 0);
    EXPECT_FALSE(w->adM->fb);
    EXPECT_EQ(w->adM->冷却->text(), "剩余10/10");
    ASSERT_TRUE(w->adM->GivePlayerReward());
    EXPECT_EQ(档案()->todayAd, 1);
    EXPECT_NEAR(w->adM->t, 180, 0.01);
    // One frame takes the wait just under 180 s, which is shown as 179.
    Frames(1);
    EXPECT_EQ(w->adM->冷却->text(), "冷却179秒");
}

TEST_F(WarehouseTest, ANewDayLiftsTheLimitOnFocusWithTheStoredCount) {
    auto pd = 档案();
    pd->todayAd = 10;
    pd->lastAd2 = Clock::Now().AddSeconds(-3600);
    存档(pd);
    auto* w = 打开();
    EXPECT_TRUE(w->adM->fb);
    Clock::AdvanceFixed(24 * 3600);
    // Focus only compares the days again and lifts the limit. The count is reset on opening, so 10
    // of 10 remain used and 0 are left.
    b_->scene().SendFocus(true);
    EXPECT_FALSE(w->adM->fb);
    EXPECT_EQ(w->adM->冷却->text(), "剩余0/10") << "the count of the day before, until the screen reopens";
    EXPECT_EQ(档案()->todayAd, 10) << "nothing saved";
}

TEST_F(WarehouseTest, TheOfferOutlivesTheScreenAndANewCareerIsOfferedSmallBatches) {
    std::set<int> kinds;
    // Thirty seeds cover the different kinds of offer; each round clears the stored offer so that
    // opening rolls again.
    for (int seed = 0; seed < 30; ++seed) {
        Random::Seed(seed);
        仓库Panel::rewardItem = 0;
        auto pd = 档案();
        pd->生涯->exp = 0;
        pd->生涯->天道 = -2;
        存档(pd);
        auto* w = 打开();
        const int item = w->adM->rewardItem, n = w->adM->rewardAmount;
        EXPECT_EQ(仓库Panel::rewardItem, item);
        if (item == 200) {
            EXPECT_TRUE(n == 6 || n == 7) << n;
        } else if (item >= 100 && item < 112) {
            EXPECT_TRUE(n == 1200 || n == 1300 || n == 1400) << n;
        } else {
            // base below 300 leaves item 6 more than 91 times in 100; 7 and 8 come rarely.
            EXPECT_TRUE(item == 6 || item == 7) << item;
            if (item == 6) {
                EXPECT_TRUE(n >= 2 && n <= 4) << n;
            }
        }
        // The twelve essence ids are folded into 100, so the set tells which kinds of offer came
        // up.
        kinds.insert(item >= 100 && item < 112 ? 100 : item);
        关闭();
        // Reopened in the same run: the same offer.
        w = 打开();
        EXPECT_EQ(w->adM->rewardItem, item);
        EXPECT_EQ(w->adM->rewardAmount, n);
        关闭();
    }
    // Without this a kind that never came up would leave its amounts unchecked. Item 7 is too rare
    // to be demanded.
    EXPECT_TRUE(kinds.count(6) && kinds.count(200) && kinds.count(100));
}

TEST_F(WarehouseTest, ADamagedInventoryOpensWithoutLosingAnything) {
    物品({{19999, 3}, {10007, 2}, {-5, 4}, {7, -1}, {1, 0}});
    auto* w = 打开();
    // The three positive counts are listed, even under the odd ids 19999 and -5; the counts -1 and
    // 0 are not.
    EXPECT_EQ(列表(*w).size(), 3u);
    w->Update右(19999);
    EXPECT_FALSE(w->使用->active());
    // Both handlers are called although the use button is hidden, and neither may consume
    // anything.
    w->使用b();
    w->使用左b();
    EXPECT_EQ(数(19999), 3);
    // Counts that the list skips stay in the profile as they were; opening does not tidy them
    // away.
    EXPECT_EQ(数(7), -1);
    EXPECT_EQ(数(-5), 4);
}

}  // namespace
}  // namespace fh::ui::choice_test
