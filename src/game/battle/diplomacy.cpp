/*
 * Puts the player's dealings with another faction into numbers and carries out a gift. The shares
 * are plain integer arithmetic, the attitude and the price read the manager without changing it,
 * and 送礼 alone writes: it finishes its checks before any gold moves.
 */
#include "game/battle/diplomacy.h"

#include <algorithm>
#include <limits>

#include "game/battle/faction.h"
#include "game/battle/global.h"
#include "game/skills/skill_codes.h"
#include "game/skills/skill_live.h"
#include "records/tool.h"

namespace fh {

namespace {
// x × 100 / d for the small totals; x is held where × 100 cannot overflow.
int 百分之(int64_t x, int64_t d) {
    if (d <= 0) return 0;
    constexpr int64_t lim = std::numeric_limits<int64_t>::max() / 100;
    return Tool::SaturateToInt(std::clamp(x, -lim, lim) * 100 / d);
}
}  // namespace

int 兵力占比(int64_t x, int64_t T) {
    if (T < 1000) return 百分之(x, T + 1);
    // Integer steps make the share coarse: 500 of 2500 gives 500 / 2 / 10 = 25 here, but 500 / 3 /
    // 10 = 16 in 征兵占比.
    return Tool::SaturateToInt(x / (T / 1000) / 10);
}

int 征兵占比(int64_t x, int64_t T) {
    if (T < 1000) return 百分之(x, T + 1);
    // T + 1000 overflows only for a total no battle reaches; such a total counts as its thousandths.
    const int64_t k = T > std::numeric_limits<int64_t>::max() - 1000 ? T / 1000 : (T + 1000) / 1000;
    return Tool::SaturateToInt(x / k / 10);
}

int 结盟态度(const 全局& o, int n) {
    const 国x* g = o.Gx(n);
    const 国x* p = o.Gx(o.player);
    if (!g || !p || o.势力强弱.size() < 3 || o.势力强弱.front().i1 == o.player) return -10000;
    int64_t a = static_cast<int64_t>(Get关系(*g, o.player)) - 3000 * static_cast<int64_t>(盟友数量(*p)) - 1000;
    const float P = static_cast<float>(p->兵力);
    const float G = static_cast<float>(g->兵力);
    // The 10 in the divisors avoids 0 / 0 when both sides are empty. With P = 1000 and G = 3000
    // the term is about −2003.
    if (P < G)
        a -= Tool::SaturateToInt(static_cast<double>(3000.f - P / (G + 10) * 3000.f));
    else
        a += Tool::SaturateToInt(static_cast<double>(3000.f - G / (P + 10) * 3000.f));
    return Tool::SaturateToInt(a);
}

int 礼物花费(const 全局& o, const 国x& g) {
    const float 时长 = o.st ? o.st->回合时长 : 0.f;
    const float 人口k = static_cast<float>(g.人口 / 1000);
    // Population counts in whole thousands: 200000 people at difficulty 2 cost about 1.04 × 200 =
    // 208 at first, and double once 回合时长 reaches 3000.
    const float v = (时长 / 3000 + 1) * ((static_cast<float>(o.难度) * 0.12f + 0.8f) * 人口k);
    return Tool::SaturateToInt(static_cast<double>(v));
}

bool 送礼(全局& o, int n, int 花费) {
    国x* g = o.Gx(n);
    国x* p = o.Gx(o.player);
    if (n <= 0 || !g || !p || g == p || 花费 < 0 || p->金 < 花费) return false;
    o.金change(-static_cast<int64_t>(花费), o.player, true);
    o.金change(花费, n, false);
    const int gain = Tool::SaturateToInt(static_cast<double>(500.f * 技能结算xs(p, 效果码::赠礼效果)));
    Add关系(*g, o.player, gain, 10000);
    return true;
}

}  // namespace fh
