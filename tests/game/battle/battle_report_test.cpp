/*
 * Checks the report written after a fight: the direction word, the choice of place name and the
 * finished sentence. The fixture sets up two named factions and two cities far apart, so the
 * position alone decides which city a report can name.
 */
#include "game/battle/battle_report.h"

#include <gtest/gtest.h>

#include "troop_fixture.h"

namespace fh::test {
namespace {

TEST(BattleReportDir, DirectionWordsFromTheCity) {
    struct Case {
        float dx, dy;
        const char* expect;
    };
    // The larger offset picks the word, so (-3, 4) is north. With no sideways offset at all the
    // place counts as 城下, even 5 away.
    const Case cases[] = {
        {3, -5, "南"},   {3, 1, "东"},  {-3, 4, "北"},  {0, 5, "城下"},
        {0, -5, "城下"}, {-3, 1, "西"}, {-3, -4, "南"}, {3, 5, "北"},
    };
    for (const auto& k : cases)
        EXPECT_EQ(战报::GetDir({10, 10, 0}, {10 + k.dx, 10 + k.dy, 0}), k.expect) << k.dx << "," << k.dy;
}

class BattleReportTest : public TroopWorld {
  protected:
    void SetUp() override {
        TroopWorld::SetUp();
        O->listG[1].nameX = "魏";
        O->listG[2].nameX = "蜀";
        O->st->回合时长 = 130;
        O->当前战役 = New<战役>();
        O->当前战役->起始时间 = 184;
        城* c = City(0, 2, 100, {0, 0});
        c->S->nameX = "长安";
        城* far = City(1, 2, 100, {500, 0});
        far->S->nameX = "远城";
    }
};

TEST_F(BattleReportTest, SentenceByOutcomeAtTheCity) {
    struct Case {
        int 结局;
        const char* tail;
    };
    const Case cases[] = {
        {1, "魏指挥1000军队(-200)击败了蜀的800人(-800),攻陷了长安"},
        {-1, "蜀指挥800军队(-800)击败了魏的1000人(-200),守住了长安"},
        {0, "蜀的800人(-800)与魏的1000人(-200)两败俱伤,但守住了长安"},
        {5, ""},
    };
    // The time is the turn clock plus the campaign's start: 130 + 184 * 60 = 11170. An unknown
    // outcome leaves just this opening.
    const std::string p = 全局::Get时间(130 + 184 * 60) + "在长安,";
    for (const auto& k : cases) {
        const 战报 r(1, 2, 1000, 800, 200, 800, k.结局, O->listC[0], {3, 3, 0});
        EXPECT_EQ(r.时间, 130 + 184 * 60);
        EXPECT_EQ(r.位置, "");
        EXPECT_EQ(r.GetDes(), p + k.tail) << k.结局;
    }
}

TEST_F(BattleReportTest, FieldBattleNamesTheNearestCityAndNoCityClause) {
    const 战报 r(1, 2, 1000, 800, 200, 800, 1, nullptr, {3, -5, 0});
    EXPECT_EQ(r.城市, "长安");
    EXPECT_EQ(r.位置, "南");
    EXPECT_EQ(r.GetDes(), 全局::Get时间(r.时间) + "在长安南,魏指挥1000军队(-200)击败了蜀的800人(-800)");
}

TEST_F(BattleReportTest, NoActiveCityWithinReachNamesNoPlace) {
    // The remaining active city is 450 away, which is out of reach, so the sentence goes straight
    // from the time to the outcome.
    O->listC[1]->gameObject().SetActive(false);
    const 战报 r(1, 2, 10, 10, 1, 10, 1, nullptr, {450, 0, 0});  // 50 from the inactive one
    EXPECT_EQ(r.城市, "");
    EXPECT_EQ(r.GetDes(), 全局::Get时间(r.时间) + "魏指挥10军队(-1)击败了蜀的10人(-10)");
}

}  // namespace
}  // namespace fh::test
