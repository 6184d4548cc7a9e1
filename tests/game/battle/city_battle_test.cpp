// The city economy inside a battle set up on the test map: a minute of frames on the game clock, and at
// every half-second tick each city's garrison and population and each faction's gold move as the
// economy's steps say.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/battle/battle_hooks.h"
#include "game/battle/city.h"
#include "game/battle/fixture_map.h"
#include "game/battle/global.h"

namespace fh {
namespace {

struct Before {
    int 兵力, 人口;
};

TEST(CityBattle, AMinuteOnTheTestMapFollowsTheEconomy) {
    fixture::试验战场 b;
    全局& o = b.o();
    // Computer cities that send troops would move garrisons outside the economy.
    CityAiHooks 不动;
    Hooks().城AI = &不动;
    ASSERT_EQ(o.listC.size(), static_cast<size_t>(fixture::k城数));
    const int mode = o.mode->人口mode;
    int ticks = 0, checked = 0;
    for (int frame = 0; frame < 3600 && !o.已分胜负(); ++frame) {
        std::vector<Before> before;
        for (城* c : o.listC) before.push_back({c->S->兵力, c->S->人口});
        std::vector<int64_t> gold;
        for (const auto& g : *o.listGx) gold.push_back(g->金);
        const float t5 = o.st->t5, month = o.st->t每月;
        b.帧(1);
        // The half-second step takes 0.5 off its accumulator.
        if (!(o.st->t5 < t5)) continue;
        ++ticks;
        const bool 月 = o.st->t每月 < month;
        std::vector<int64_t> tax(gold.size(), 0);
        for (size_t i = 0; i < o.listC.size(); ++i) {
            城* c = o.listC[i];
            const 城Data& s = *c->S;
            const Before& was = before[i];
            const 国x* g = o.Gx(s.所属);
            ASSERT_NE(g, nullptr);
            if (!g->暴露 || s.毒圈 || !c->active()) continue;
            if (s.所属 != 0) tax[static_cast<size_t>(s.所属)] += s.税金 / 10;
            // Below its cap a city recruits a tenth of its monthly rate; what does not fit goes to the
            // people.
            if (was.兵力 >= s.实际max) continue;
            const int64_t raised = int64_t{was.兵力} + s.征兵速率 / 10;
            EXPECT_EQ(s.兵力, std::min<int64_t>(raised, s.实际max)) << s.nameX.str() << " tick " << ticks;
            int64_t people =
                int64_t{was.人口} + std::max<int64_t>(0, raised - s.实际max) + s.人口增长 / 10 + 5;
            if (people < 0) people = 100;
            people = std::min<int64_t>(people, mode == 1 ? s.实际人口上限 : 99999999);
            EXPECT_EQ(s.人口, people) << s.nameX.str() << " tick " << ticks;
            ++checked;
        }
        if (月) continue;  // a month may move gold of its own
        for (size_t f = 1; f < gold.size(); ++f)
            EXPECT_EQ((*o.listGx)[f]->金 - gold[f], tax[f]) << "faction " << f << " tick " << ticks;
    }
    EXPECT_GE(ticks, 118);
    EXPECT_GT(checked, 0);
    // Over the minute the player's cities grew their garrisons.
    EXPECT_GT(o.listC[fixture::许昌]->S->兵力, 2000);
}

}  // namespace
}  // namespace fh
