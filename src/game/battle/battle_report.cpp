/*
 * Records the outcome of one battle and words it as a sentence. The constructor fixes time and
 * place: a given city supplies its name, otherwise the nearest active city and a direction from it
 * are used. GetDes later works from these stored values and looks up only the faction names
 * afresh. An empty direction beside a city name marks a battle at the city itself.
 */
#include "game/battle/battle_report.h"

#include "game/battle/city.h"
#include "game/battle/global.h"

namespace fh {

namespace {

std::string 势力名(int id) {
    const 全局* o = 全局::O;
    // An id outside the rows names nobody rather than reading past them.
    if (!o || id < 0 || id >= static_cast<int>(o->listG.size())) return "";
    return o->listG[static_cast<size_t>(id)].nameX;
}

std::string 数(int n) {
    return std::to_string(n);
}

}  // namespace

战报::战报(int 进攻_, int 防守_, int 进攻人数_, int 防守人数_, int 进攻伤亡_, int 防守伤亡_, int 结局_,
           const 城* c, Vec3 v)
    : 进攻(进攻_),
      防守(防守_),
      进攻人数(进攻人数_),
      防守人数(防守人数_),
      进攻伤亡(进攻伤亡_),
      防守伤亡(防守伤亡_),
      结局(结局_) {
    const 全局* o = 全局::O;
    if (o) {
        const int 起始 = o->当前战役 ? o->当前战役->起始时间 : 0;
        // The map's start time is scaled by 60 before it is added to the elapsed time: a start of
        // 2 adds 120.
        时间 = static_cast<int>(o->st->回合时长) + 起始 * 60;
    }
    if (c) {
        城市 = c->S->nameX.str();
        return;
    }
    if (!o) return;
    const 城* best = nullptr;
    // Only cities closer than 100 count. With none in reach, 城市 and 位置 stay empty and the report
    // leaves out the place.
    float bestD = 100;
    for (const 城* x : o->listC) {
        if (!x || !x->S || !x->active()) continue;
        const float d = Vec3::Distance(x->position(), v);
        if (d < bestD) {
            bestD = d;
            best = x;
        }
    }
    if (!best) return;
    城市 = best->S->nameX.str();
    位置 = GetDir(best->position(), v);
}

// Names the side of v0 on which v lies, by the larger of the two offsets: (3, 1) is east and (-3,
// -1) west. Exact diagonals go to north or south, so (2, 2) is north and (2, -2) south.
std::string 战报::GetDir(Vec3 v0, Vec3 v) {
    const float dx = v.x - v0.x;
    const float dy = v.y - v0.y;
    if (dx > 0) {
        if (dx <= dy) return "北";
        return dx > -dy ? "东" : "南";
    }
    if (dx < 0) {
        if (dy >= -dx) return "北";
        return dx < dy ? "西" : "南";
    }
    return "城下";
}

std::string 战报::GetDes() const {
    std::string p = 全局::Get时间(时间);
    if (!城市.empty()) p += "在" + 城市 + 位置 + ",";
    const std::string a = 势力名(进攻), d = 势力名(防守);
    // The city clause belongs to a battle at a named city.
    const bool 城下 = 位置.empty() && !城市.empty();
    switch (结局) {
        case 1:
            return p + a + "指挥" + 数(进攻人数) + "军队(-" + 数(进攻伤亡) + ")击败了" + d + "的" +
                   数(防守人数) + "人(-" + 数(防守伤亡) + ")" + (城下 ? ",攻陷了" + 城市 : "");
        case -1:
            return p + d + "指挥" + 数(防守人数) + "军队(-" + 数(防守伤亡) + ")击败了" + a + "的" +
                   数(进攻人数) + "人(-" + 数(进攻伤亡) + ")" + (城下 ? ",守住了" + 城市 : "");
        case 0:
            return p + d + "的" + 数(防守人数) + "人(-" + 数(防守伤亡) + ")与" + a + "的" + 数(进攻人数) +
                   "人(-" + 数(进攻伤亡) + ")两败俱伤" + (城下 ? ",但守住了" + 城市 : "");
        default:
            // Any other outcome yields just the time and the place.
            return p;
    }
}

}  // namespace fh
