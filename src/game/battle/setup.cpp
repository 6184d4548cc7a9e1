// Map set-up: cities from the map's records, the factions' states, roads, the randomised special maps
// and the trial's stages, leader growth, capitals and camera; then the start of the battle proper.

#include "game/battle/setup.h"

#include <algorithm>
#include <string_view>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/draw/components.h"
#include "game/battle/battle_check.h"
#include "game/battle/battle_hud.h"
#include "game/battle/city.h"
#include "game/battle/faction.h"
#include "game/battle/global.h"
#include "game/battle/input.h"
#include "game/battle/road.h"
#include "game/battle/troop.h"
#include "game/skills/person_rules.h"
#include "game/skills/skill_codes.h"
#include "game/skills/skill_live.h"
#include "game/skills/skill_pool.h"
#include "records/difficulty.h"
#include "records/map_load.h"
#include "records/profile.h"
#include "records/text_tables.h"
#include "records/tool.h"

namespace fh {

namespace {

// Capital selection skips this faction, and its record is carried from one trial stage to the
// next.
constexpr int k试炼玩家 = 41;
constexpr int k城墙 = 5;  // building kind of the wall

bool 是试炼(const 全局& o) {
    return o.战役模式 == 3;
}

int 城数(const 全局& o) {
    return static_cast<int>(o.listC.size());
}

// Unchecked: i must be a valid index into listC, and that city must already hold its record.
城Data& 记录(const 全局& o, int i) {
    return *o.listC[static_cast<size_t>(i)]->S;
}

// A city drawn uniformly among those `ok` accepts, redrawn until one is accepted; -1 when none would
// ever be, so a small map stops placing instead of drawing forever.
template <class Ok>
int 抽城(const 全局& o, Ok ok) {
    // The scan proves the endless loop below can finish, so `ok` must keep giving the same answer
    // for an index during the call. An empty map also ends here with -1.
    const int n = 城数(o);
    bool any = false;
    for (int i = 0; i < n && !any; ++i) any = ok(i);
    if (!any) return -1;
    for (;;) {
        const int i = Random::Range(0, n);
        if (ok(i)) return i;
    }
}

int 找序(std::string_view name) {
    const auto& names = 文字::将名;
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<int>(i);
    return -1;
}

// The city's building of a kind at level 1 at least, with its immediate effect.
void 建城墙(城& c) {
    // A wall already above level 1 keeps its level; a missing one is added at 0 and then raised to
    // 1. The list Bds itself must exist.
    Ref<Building> wall;
    for (const auto& b : *c.S->Bds)
        if (b && b->id == k城墙) wall = b;
    if (!wall) {
        wall = New<Building>(k城墙, 0);
        c.S->Bds->push_back(wall);
    }
    wall->level = std::max(wall->level, 1);
    c.建筑瞬发(k城墙);
}

// An attribute 0 of 42 gives 4200; saturation keeps a huge value within int.
int 王血值(const 国x& g) {
    return Tool::SaturateToInt(static_cast<double>(g.属性x(0, true) * 100));
}

// Factions 1 to 35 without 6 to 9 get one city each until the free cities run out; the rest stay
// with 0. Owners are dealt first because the second loop sets troops by owner.
void 乱世初始化(全局& o, bool 镜花) {
    const int n = 城数(o);
    for (城* c : o.listC) c->S->所属 = 0;
    for (int j = 1; j <= 35; ++j) {
        if (j >= 6 && j <= 9) continue;
        const int i = 抽城(o, [&](int k) { return 记录(o, k).所属 == 0; });
        if (i < 0) break;
        记录(o, i).所属 = j;
        o.listC[static_cast<size_t>(i)]->变更所属局外();
    }
    for (int i = 0; i < n; ++i) {
        城Data& S = 记录(o, i);
        if (!镜花) {
            // The division truncates and turns negative: a population of 100000 gives -5, so a
            // draw of 40 becomes 35 * 100 = 3500 troops.
            S.兵力 =
                S.所属 != 0 ? (Random::Range(35, 50) + S.人口 / -20000) * 100 : Random::Range(15, 40) * 100;
            continue;
        }
        S.基础max = Random::Range(5, 16) * 1000;
        if (Random::Value() < 0.1f) S.基础max += 5000;
        int b = Random::Range(40, 90) * 100;
        if (Random::Value() < 0.1f) b += 5000;
        // Troops never start above the cap: a cap of 5000 cuts a draw of 8000 to 5000.
        S.兵力 = std::min(S.基础max, b);
        S.人口 = Random::Range(5, 21) * 10000;
        if (Random::Value() < 0.1f) S.人口 += 100000;
        // Whole steps of 50000 count: 130000 people make 2 steps, so the limit is 400000.
        S.人口上限 = (S.人口 / 50000) * 200000;
        S.最大城防 = Random::Value() < 0.4f ? Random::Range(20, 61) * 100 : 0;
        S.城防 = S.最大城防;
        if (S.所属 == 0) S.兵力 /= 2;
    }
}

// Squared, so whatever it is compared with must be a squared distance too.
float 距离平方(const 城& a, const 城& b) {
    const Vec3 d = a.position() - b.position();
    return d.x * d.x + d.y * d.y + d.z * d.z;
}

void 性情(国& row, int 勇气, int 狂热) {
    row.勇气 = 勇气;
    row.狂热 = 狂热;
}

}  // namespace

// Turns a drawn trait id into changes to faction k, its city c or the door city. Faction k needs
// its record, a leader and a row in listG; an id without a case changes nothing here.
void 试炼特质设置(全局& o, int k, 城& c, 城& door, int traitId) {
    国x& g = *o.Gx(k);
    国& row = o.listG[static_cast<size_t>(k)];
    switch (traitId) {
        case 6005:
        case 6006:
        case 6007:
        case 6008:
            // Ids 6005 to 6008 map to 0 to 3, and the strength grows with difficulty: at 3 it is
            // 0.05 * 3 + 0.2 = 0.35. The same skill object is held by the faction and by its
            // leader's list.
            g.自动jn = 技能池::Get主动(traitId - 6005, 0.05f * static_cast<float>(o.难度) + 0.2f);
            if (g.自动jn) g.p->lj->push_back(g.自动jn);
            break;
        case 6009:
            // Overrides the 5 that 混沌初始化 sets just before the trait is applied.
            g.max = 10;
            g.暴露 = true;
            break;
        case 6013:
            性情(row, 100, 3);
            break;
        case 6014:
            性情(row, -100, row.狂热);
            break;
        case 6015: {
            // Builds walls on every capture.
            auto j = New<技能>(9001, 0.f, New<效果>(效果码::免费建筑, true, std::initializer_list<float>{5}),
                               New<条件>(条件码::攻占城市, true, 0, 0));
            // The skill is tied to capturing a city, so the city already held gets its wall
            // directly.
            g.p->lj->push_back(j);
            建城墙(c);
            c.S->城防 = c.S->最大城防;
            break;
        }
        case 6019:
            建城墙(door);
            // Added on top of the defence the door city already has: difficulty 2 adds 7000. The
            // current defence is filled afterwards so that it matches the new maximum.
            door.S->最大城防 += 1000 * o.难度 + 5000;
            door.S->城防 = door.S->最大城防;
            break;
        case 6020:
            性情(row, 50, 6);
            break;
        case 6023:
            性情(row, 100, 6);
            break;
        default:
            break;
    }
}

namespace {

void 试炼特质(全局& o, int k, 城& c, 城& door) {
    // The draw is told whether the faction sits on the door city itself; a null result leaves the
    // faction without a trait.
    const Ref<技能> trait = 技能池::Get天道(*o.Gx(k)->p, &c == &door);
    if (trait) 试炼特质设置(o, k, c, door, trait->id);
}

// Resets every city, then chooses the door, the player's start and the rivals, in that order,
// since each choice depends on the one before. Roads must already be built, because rivals are
// kept off the start's neighbours.
void 混沌初始化(全局& o) {
    const int n = 城数(o);
    if (n == 0) return;
    for (城* c : o.listC) {
        城Data& S = *c->S;
        S.所属 = 0;
        S.基础max = Random::Range(5, 16) * 1000;
        S.兵力 = std::min(S.基础max, Random::Range(30, 50) * 100);
        if (S.类型 == 1) {
            S.人口 = Random::Range(5, 16) * 10000;
            S.最大城防 = Random::Range(25, 81) * 100;
        } else {
            const float v = Random::Value();
            S.人口 = v < 0.2f ? Random::Range(20, 31) * 10000 : Random::Range(5, 20) * 10000;
            S.最大城防 = Random::Value() < 0.25f ? Random::Range(15, 51) * 100 : 0;
        }
        S.人口上限 = (S.人口 / 50000) * 200000;
        S.城防 = S.最大城防;
    }

    const int doorId = 试炼门城(o);
    城& door = *o.listC[static_cast<size_t>(doorId)];
    Templates::Instantiate("UI/工具/门城", door.兵线容器, door.position() + Vec3{0, 0.5f, 0});
    door.S->doorX = -3;

    城& start = *o.listC[static_cast<size_t>(试炼起点(o, doorId))];
    城Data& P = *start.S;
    P.所属 = k试炼玩家;
    // Difficulty 0 gives 8000 and 1 gives 7000; from 2 upward the floor of 6000 holds.
    P.兵力 = std::max(6000, 8000 - 1000 * o.难度);
    P.基础max = 10000;
    P.人口 = 150000;
    P.最大城防 = 1000;
    P.城防 = 1000;
    // Set here because 定都城 passes over this faction.
    if (国x* g = o.Gx(k试炼玩家)) g->都城 = P.id;
    start.变更所属局外();

    // The bound is redrawn at every test, from 11 to 14. Ids up to 10 always pass, while 11, 12
    // and 13 each need a high enough draw, so the number of rivals varies.
    for (int k = 1; k < Random::Range(11, 15); ++k) {
        if (k >= 6 && k <= 9) continue;
        if (!o.Gx(k) || k >= static_cast<int>(o.listG.size())) break;
        // City ids equal their indices in listC, so an index can be looked up in the neighbour
        // list. The start itself is excluded by its owner, but the door city may be drawn.
        const int i = 抽城(o, [&](int c) { return 记录(o, c).所属 == 0 && !start.邻城contain(c); });
        if (i < 0) {
            Log::Info("混沌世界：没有可放置势力 " + std::to_string(k) + " 的城市");
            break;
        }
        城& c = *o.listC[static_cast<size_t>(i)];
        c.S->所属 = k;
        c.S->兵力 = 2000 * o.难度 + 6000;
        c.变更所属局外();
        国x& g = *o.Gx(k);
        o.listG[static_cast<size_t>(k)].勇气 = 0;
        if (!g.p) g.p = New<Person>();
        // Emptied before the trait is applied, so the leader's list then holds just what the trait
        // adds.
        g.p->lj->clear();
        g.max = 5;
        试炼特质(o, k, c, door);
    }
}

// The map's name alone selects the random set-up, so renaming such a map makes it an ordinary one.
// Must follow the roads and precede the capitals, as it reassigns owners.
void 特殊地图(全局& o) {
    const std::string_view name = o.当前战役->name;
    if (name == "风诡云谲")
        乱世初始化(o, false);
    else if (name == "镜花水月")
        乱世初始化(o, true);
    else if (name == "混沌世界")
        混沌初始化(o);
}

void 领袖成长(全局& o) {
    for (int id = 1; id < o.listGx.Count(); ++id) {
        国x* g = o.Gx(id);
        const 国* row = o.G(id);
        if (!g || !g->p || !row) continue;
        // The leader's own name is tried first, then the name in the faction's row, and last the
        // row's growth template. If no row results, the leader keeps the growth it had.
        int i = 找序(g->p->NameX);
        if (i < 0) i = 找序(row->nameX);
        Arr<int> growth = i >= 0 ? 成长表行(i) : 预设成长行(row->成长模板);
        if (growth) g->p->成长 = growth;
    }
}

// The capital is the faction's city with the most troops; on a tie the earlier one in listC stays,
// so 3000, 5000, 5000 picks the second. Cities without troops do not count.
void 定都城(全局& o) {
    for (int id = 1; id < o.listGx.Count(); ++id) {
        if (id == k试炼玩家) continue;
        国x* g = o.Gx(id);
        if (!g) continue;
        int best = -1, most = 0;
        for (城* c : o.listC) {
            if (c->S->所属 != id || c->S->兵力 < 1) continue;
            if (c->S->兵力 > most) {
                most = c->S->兵力;
                best = c->S->id;
            }
        }
        if (best >= 0) {
            g->都城 = best;
            continue;
        }
        // A capital kept from the file must still be one of the faction's cities: an edited map may have
        // dropped or given away the city it named.
        const int k = g->都城;
        const bool 己城 = k >= 0 && k < static_cast<int>(o.listC.size()) &&
                          o.listC[static_cast<size_t>(k)]->S->所属 == id;
        if (!己城) g->都城 = -1;
    }
}

void 放相机(全局& o) {
    OrthoCamera* cam = OrthoCamera::Main();
    if (!cam) return;
    // Player 0 has no faction to centre on, so the view falls back to the middle of the active
    // cities. Capitals must be settled before this runs.
    const 国x* g = o.player != 0 ? o.Gx(o.player) : nullptr;
    城* capital = g ? 城::由id(g->都城) : nullptr;
    if (capital) {
        cam->gameObject().SetPosition(capital->position() + Vec3{0, 0, -10});
        if (InputX::O) InputX::O->FitCamera();
    } else {
        cam->gameObject().SetPosition(Hooks().毒圈->地图中心() + Vec3{0, 0, -10});
    }
}

}  // namespace

// The map must have at least one city, since the result is used as an index.
int 试炼门城(const 全局& o) {
    return Random::Range(0, 城数(o));
}

int 试炼起点(const 全局& o, int doorId) {
    const int n = 城数(o);
    const 城& door = *o.listC[static_cast<size_t>(doorId)];
    // A squared distance, about 19 units. Each rejection lowers it by 30, so after 13 it is -20
    // and any city but the door passes, which ends the loop on a cramped map. On a map of one city
    // the door itself is returned then.
    float threshold = 370;
    for (;;) {
        const int i = Random::Range(0, n);
        // The door city is never the start, even once the threshold has fallen below 0.
        if (i == doorId && n > 1) {
            threshold -= 30;
            continue;
        }
        if (距离平方(*o.listC[static_cast<size_t>(i)], door) < threshold) {
            threshold -= 30;
            continue;
        }
        return i;
    }
}

// Lays out 当前战役 step by step, each step reading what the earlier ones left. With td set, a new
// trial stage replaces the old one, and the map name, player and prepared leader are not taken
// again.
void 全局::地图初始化(bool td) {
    // The text tables name the maps of the game mode being played.
    static const bool k模式已绑定 =
        (文字::Bind战役模式([] { return 全局::O ? 全局::O->战役模式 : 0; }), true);
    (void)k模式已绑定;
    if (!当前战役) {
        Log::Error("没有载入地图，无法布置战场");
        return;
    }
    战役& map = *当前战役;
    listC.clear();
    for (const auto& rec : *map.listCd) {
        if (!rec) continue;
        GameObject* obj = Templates::Instantiate(城原型, 城表);
        城* c = obj ? obj->GetComponent<城>() : nullptr;
        if (!c) {
            Log::Error("城市模板缺失：" + 城原型);
            return;
        }
        obj->name = std::string(std::string_view(rec->nameX));
        // The city works on the map's own record, not a copy, so later changes show in the map as
        // well.
        c->S = rec;
        rec->出兵冷却ai = Random::Value() * 12;
        // Any id from the file is replaced by the index in listC. Null records are skipped without
        // leaving gaps, and roads and capitals rely on this match.
        rec->id = static_cast<int>(listC.size());
        listC.push_back(c);
        obj->SetPosition({rec->位置x, rec->位置y, 0});
    }

    if (map.listGx && map.listGx.Count() > 0) {
        // The list is shared with the map, then filled up to the size of listG: a map with 20
        // factions and a table of 42 gains ids 20 to 41.
        listGx = map.listGx;
        for (int id = listGx.Count(); id < static_cast<int>(listG.size()); ++id)
            listGx->push_back(New<国x>(id, 0, 0, nullptr));
    }
    for (int id = 0; id < listGx.Count(); ++id) {
        auto& g = (*listGx)[static_cast<size_t>(id)];
        if (!g) g = New<国x>(id, 0, 0, nullptr);  // a damaged list keeps every slot usable
        if (!g->p) g->p = New<Person>();
    }
    // An edited map may name allies or truces the game has no faction for: they are none.
    const int n = listGx.Count();
    for (const auto& g : *listGx) {
        if (g->同盟) std::erase_if(*g->同盟, [n](int a) { return a < 0 || a >= n; });
        if (g->停战s)
            std::erase_if(*g->停战s, [n](const Ref<int2>& e) { return !e || e->i1 < 0 || e->i1 >= n; });
    }

    // Needs every city in its final place, and must come before the special maps, which ask for
    // neighbours.
    路::初始化();
    特殊地图(*this);
    领袖成长(*this);

    if (!td) {
        mapName = std::string(std::string_view(map.name));
        player = map.player;
        if (国x* g = Gx(player)) {
            g->暴露 = true;
            if (!mapping && player != 0 && 预备p) g->p = 预备p;
        }
    }
    // The division is in whole numbers: 20 cities give 350 / 25 = 14, and 40 give 350 / 45 = 7. A
    // value the map brings itself is kept.
    if (map.规模惩罚基数 == 0) map.规模惩罚基数 = static_cast<float>(350 / (城数(*this) + 5));

    for (const auto& g : *listGx) {
        Load初始化(*g);
        if (!是试炼(*this)) g->暴露 = true;
        g->行在 = -1;
    }
    定都城(*this);
    放相机(*this);

    // While a faction is still to be chosen this waits for 选择国家 or 观察者开局, so the bonuses inside
    // are not applied twice.
    if (!select && !mapping) {
        势力确定初始化(td);
        hudcall::判断教程();
    }
    开局最终处理();
}

// Applies the opening skills and difficulty bonuses to every faction, then scales the garrisons.
// It multiplies troops in place, so it must run once per layout. Every slot of listGx needs a
// record and a leader, which 地图初始化 provides.
void 全局::势力确定初始化(bool td) {
    int ai加成 = 0, 玩家加成 = 0;
    if (是试炼(*this)) {
        // In the trial the player's bonus stays 0 while the others get 30 at difficulty 2.
        ai加成 = 10 * 难度 + 10;
    } else {
        const 难度等级& row = 难度等级::ForMap(当前战役 ? 当前战役->id : 0, 难度);
        ai加成 = row.ai加成;
        玩家加成 = row.玩家加成;
    }
    for (int id = 1; id < listGx.Count(); ++id) {
        国x& g = *Gx(id);
        判断属性加成(*g.p);
        技能结算开局总(id);
        升级各属性(*g.p, static_cast<float>(id == player ? 玩家加成 : ai加成), nullptr);
        Load初始化(g);
        // Read after the upgrades, because it derives from attribute 0.
        g.王血 = g.王血max = 王血值(g);
        g.行在 = -1;
    }
    for (城* c : listC) {
        城Data& S = *c->S;
        const 国x* owner = S.所属 != 0 ? Gx(S.所属) : nullptr;
        if (!owner) continue;
        // Each point of the owner's attribute 5 adds 2%: 50 points double 3000 troops to 6000.
        // Cities without an owner keep their number.
        const double f = 0.02 * static_cast<double>(owner->属性x(5, true)) + 1;
        S.兵力 = Tool::SaturateToInt(f * static_cast<double>(S.兵力));
    }
    // A later trial stage stops here, keeping the running data series; 试炼换图 handles the fog itself
    // once the player's record is back.
    if (td) return;
    Hooks().毒圈->复原();
    同盟标记();
    sj = New<数据串>();
    sj->player = player;
    sj->起始年 = 当前战役 ? 当前战役->起始时间 : 0;
    数据串Add(*sj);
    迷雾处理();
}

void 全局::技能结算开局总(int 所属) {
    触发处理(条件码::开局, Gx(所属), nullptr, nullptr, nullptr, nullptr, 0, 0);
    盟友技能404(所属);
}

void 全局::开局最终处理() {
    if (!mapping) {
        hudcall::地图名label(mapName);
        hudcall::更新庆典();
        hudcall::右下按钮调节();
    }
    for (城* c : listC) {
        // Records may arrive without a buff list, so one is made before 变 runs on the city.
        if (!c->S->buffs) c->S->buffs = List<Ref<城buffX>>::New();
        c->变();
    }
    统计();
    统计();
    城市换模(true);
}

void 全局::试炼重载() {
    // The capture that opened the door is still running (a siege, the change of owner's own steps):
    // the next stage is laid out once that frame is over.
    if (试炼换图中_) return;
    // Further calls before the swap are ignored until 试炼换图 clears this. The callback holds a bare
    // `this`, so the object must outlive the frame.
    试炼换图中_ = true;
    if (Scene* scene = Scene::Current()) {
        scene->NextFrame([this] { 试炼换图(); });
    } else {
        试炼换图();
    }
}

void 全局::试炼换图() {
    // Cleared before loading, so a failed load leaves the old stage in place and a later call can
    // try again.
    试炼换图中_ = false;
    const int id = 当前战役 ? 当前战役->id : 0;
    auto loaded = 读取战役(id, static_cast<int>(listG.size()));
    if (!loaded) {
        Log::Error("天道试炼无法进入下一层：" + loaded.message());
        return;
    }
    当前战役 = std::move(loaded).value();
    // Holds the player's faction across the reset, since the new layout brings its own record for
    // that slot; the old one replaces it below.
    Ref<国x> g = listGx.Count() > k试炼玩家 ? (*listGx)[k试炼玩家] : Ref<国x>();
    游戏状态初始化(false, true);
    地图初始化(true);
    if (g) {
        // The new stage gives the player one city, and ids start over with each map, so the old
        // capital id means nothing here.
        g->城数 = 1;
        g->都城 = -1;
        for (城* c : listC)
            if (c->S->所属 == k试炼玩家) {
                g->都城 = c->S->id;
                break;
            }
        g->行在 = -1;
        while (listGx.Count() <= k试炼玩家) listGx->push_back(New<国x>(listGx.Count(), 0, 0, nullptr));
        (*listGx)[k试炼玩家] = g;
    }
    st->t本图 = 0;
    // Comes after the player's record is restored, because the fog is opened with that record.
    迷雾处理();
}

void 全局::天道展示全图() {
    if (!foging) return;
    const int n = static_cast<int>(势力强弱.size());
    // With two or more ranked factions the map must have run long enough: 3 factions need 120 * 3
    // + 120 = 480. With fewer, it is shown at once.
    if (n >= 2 && st->t本图 < static_cast<float>(120 * n + 120)) return;
    hudcall::提示("显示全图", 3);
    for (城* c : listC) c->显();
    for (兵* b : listB)
        if (b && !b->destroyed()) b->显隐(true);
    for (const int2& r : 势力强弱)
        if (国x* g = Gx(r.i1)) {
            g->暴露 = true;
            g->max = 100;
        }
    showF = true;
}

void 全局::迷雾处理() {
    if (!是试炼(*this)) {
        迷雾end();
        return;
    }
    foging = true;
    showF = false;
    fog()->开启(Gx(player));
}

void 全局::迷雾end() {
    foging = false;
    showF = false;
    fog()->关闭();
}

Result<void> 全局::Load战役(int id) {
    auto loaded = 读取战役(id, static_cast<int>(listG.size()));
    if (!loaded) {
        Log::Error(loaded.message());
        // Unlike a failed stage change, a failed load drops the old map, so 地图初始化 then stops with
        // an error.
        当前战役 = Ref<战役>();
        return loaded.error();
    }
    当前战役 = std::move(loaded).value();
    // Must follow the new map, since the fallback leader depends on that map's player.
    预备p = 处理领袖(预备p);
    return Ok();
}

// Looks the leader up again by id, so the profile's present record is used rather than the one
// passed in. A null, nameless or mode 1 leader, or one no longer in the profile, gives way to 预备P.
Ref<Person> 全局::处理领袖(const Ref<Person>& p0) const {
    if (p0 && std::string_view(p0->NameX) != "" && p0->mode != 1) {
        if (auto pd = LoadPlayerData(); pd && *pd) {
            for (const auto& p : *(*pd)->persons)
                if (p && p->id == p0->id) return p;
        }
    }
    return 预备P();
}

// Prefers the map's own named leader, then the first person in the profile, then the built-in one.
// A map whose player is 0 goes straight to the built-in one.
Ref<Person> 全局::预备P() const {
    const int mp = 当前战役 ? 当前战役->player : 0;
    if (mp != 0) {
        if (当前战役->listGx && mp < 当前战役->listGx.Count()) {
            const auto& g = (*当前战役->listGx)[static_cast<size_t>(mp)];
            if (g && g->p && std::string_view(g->p->NameX) != "") return g->p;
        }
        if (auto pd = LoadPlayerData(); pd && *pd && (*pd)->persons.Count() > 0) return (*(*pd)->persons)[0];
    }
    return 内置领袖();
}

Ref<Person> 全局::内置领袖() {
    // Takes the last name of the table, which must therefore not be empty.
    return NewPerson(文字::将名.back(), 1,
                     {New<技能>(8, 0.5f, New<效果>(效果码::攻城战斗力, true, std::initializer_list<float>{0.25f}),
                                Ref<条件>())});
}

void 全局::选择国家(int id) {
    if (id <= 0) return;
    gaming = true;
    select = false;
    player = id;
    if (国x* g = Gx(id); g && 预备p) {
        // Replaced before the set-up below, so the opening skills and bonuses go to the chosen
        // leader.
        g->p = 预备p;
        g->王血 = g->王血max = 王血值(*g);
        if (城* c = 城::由id(g->都城)) c->王血变();
    }
    势力确定初始化(false);
}

void 全局::观察者开局() {
    gaming = true;
    Hooks().毒圈->复原();
    select = false;
    观察者 = true;
    // Faction ids start at 1 in the set-up, so with player 0 every faction gets the AI bonus.
    player = 0;
    势力确定初始化(false);
}

}  // namespace fh
