/*
 * Turns the running battle into a SaveGame record and rebuilds a battle from one. Save puts the
 * battle's own record objects into the save and replaces pointers between scene objects with city
 * ids. Load first reads the record and checks it with 结构错误, then clears the old battle, restores
 * factions and clocks, creates the cities and last resolves the ids into pointers again. Cities
 * have to come before routes and troops, because both are looked up among them. The flag `gaming`
 * stays off until all of these stand.
 */
#include "game/battle/battle_save.h"

#include <random>
#include <unordered_map>

#include "engine/core/log.h"
#include "engine/draw/components.h"
#include "game/battle/battle_check.h"
#include "game/battle/battle_hooks.h"
#include "game/battle/battle_hud.h"
#include "game/battle/city.h"
#include "game/battle/experience.h"
#include "game/battle/faction.h"
#include "game/battle/global.h"
#include "game/battle/road.h"
#include "game/battle/troop.h"
#include "records/binary_data_mgr.h"

namespace fh::存档 {

namespace {

// Never read; kept apart from the battle's generator so saving does not change the battle.
int 新SaveID() {
    static std::mt19937 gen{std::random_device{}()};
    return std::uniform_int_distribution<int>(100000, 999998)(gen);
}

}  // namespace

Result<void> Save(全局& o, std::string_view str) {
    if (o.select) return Err("正在选择国家，无法保存");
    if (o.已分胜负()) return Err("战斗已结束，无法保存");
    auto sg = New<SaveGame>();
    if (OrthoCamera* cam = OrthoCamera::Main()) {
        const Vec3 p = cam->gameObject().position();
        sg->镜头x = p.x;
        sg->镜头y = p.y;
    }
    sg->SaveID = 新SaveID();
    sg->mapName = o.mapName;
    sg->难度 = o.难度;
    // The save refers to the live jc and st instead of copies, so the markers set on them further
    // down reach the file as well, provided they are set before the write.
    sg->jc = o.jc;
    sg->sj = o.sj;
    sg->listGx = o.listGx;
    sg->player = o.player;
    sg->st = o.st;
    sg->mode = o.mode;
    const Vec3 毒 = Hooks().毒圈->中心();
    sg->毒x = 毒.x;
    sg->毒y = 毒.y;
    sg->毒r = Hooks().毒圈->大小();

    // The slice since the last save is credited before the markers move; a profile that cannot be
    // read is reported and the battle is still saved.
    if (auto r = Exp处理(o); !r) Log::Warn("经验结算失败：" + r.message());
    // The save's own sy is filled from the battle first and then taken over by it, so both refer
    // to the same object afterwards.
    生涯SSet(*sg->sy, o);
    o.sy = sg->sy;
    if (o.st) {
        o.st->上次回合保存 = o.st->回合时长;
        o.st->上次保存时间 = o.st->经验时长;
    }
    if (o.jc) o.jc->上次操作次数 = o.jc->操作次数;
    sg->战役模式 = o.战役模式;
    sg->当前战役 = o.当前战役;

    for (城* c : o.listC) {
        // Inactive cities are left out. A route or troop that points to one still writes its id,
        // which Load does not find and drops.
        if (!c || !c->gameObject().activeSelf()) continue;
        // The position lives on the scene object, so it is copied into the record just before
        // writing.
        const Vec3 p = c->position();
        c->S->位置x = p.x;
        c->S->位置y = p.y;
        // A new list replaces the ids of the previous save, so routes removed since then do not
        // come back.
        auto ids = List<int>::New();
        for (城* t : c->定时目标s)
            if (t) ids->push_back(t->S->id);
        c->S->定时目标s = ids;
        sg->listC->push_back(c->S);
    }
    for (兵* b : o.listB) {
        if (!b) continue;
        // −1 stands for no city, and the lookup in Load turns an id it cannot find back into null.
        b->S->出发id = b->出发 ? b->出发->S->id : -1;
        b->S->目标id = b->目标 ? b->目标->S->id : -1;
        const Vec3 p = b->position();
        b->S->位置x = p.x;
        b->S->位置y = p.y;
        sg->listB->push_back(b->S);
    }
    return BinaryDataMgr::Instance().Save(sg, str, "");
}

// Returns the first reason found, going from missing lists to null entries to owners out of range.
// Load depends on it: it uses st, the factions and the city and troop records without null checks
// of its own.
std::string 结构错误(const SaveGame& sg) {
    if (!sg.listC || sg.listC.Count() < 1) return "存档没有城市";
    if (!sg.listB) return "存档缺少部队表";
    if (!sg.listGx || sg.listGx.Count() < 1) return "存档没有势力";
    if (!sg.st) return "存档缺少时钟";
    for (const auto& g : *sg.listGx)
        if (!g) return "存档的势力表损坏";
    // Owners are positions in the faction list, so with 5 factions the owners 0 to 4 are valid.
    const int n = sg.listGx.Count();
    for (const auto& c : *sg.listC)
        if (!c) return "存档的城市表损坏";
    if (std::string why = 归属错误(sg.player, sg.listC, n); !why.empty()) return "存档的" + why;
    for (const auto& b : *sg.listB) {
        if (!b) return "存档的部队表损坏";
        if (b->所属 < 0 || b->所属 >= n) return "存档的部队属于不存在的势力";
    }
    return {};
}

bool 检查存档(const SaveGame& sg) {
    if (sg.作废) return false;
    if (!sg.listC || sg.listC.Count() < 2) return false;
    const auto& a = (*sg.listC)[0];
    const auto& b = (*sg.listC)[1];
    if (!a || !b) return false;
    // One of the first two cities may lie at the origin; the save is refused when both do.
    return !(a->位置x == 0 && a->位置y == 0 && b->位置x == 0 && b->位置y == 0);
}

Result<void> Load(全局& o, std::string_view str) {
    auto read = BinaryDataMgr::Instance().Load<SaveGame>(str);
    if (!read) {
        Log::Error("存档错误：" + read.message());
        return read.error();
    }
    // Reading succeeded but gave no record. The separate code lets callers tell an absent save
    // from a damaged one.
    if (!*read) return Err("没有存档：" + std::string(str), ErrorCode::missing);
    Ref<SaveGame> sg = *read;
    if (std::string why = 结构错误(*sg); !why.empty()) {
        Log::Error("存档错误：" + why);
        return Err(why, ErrorCode::invalid);
    }

    // The file is good: now the running battle goes.
    o.gaming = false;
    // The objects are destroyed while the list still points to them; clearing it first would leave
    // them in the scene.
    for (兵* b : o.listB)
        if (b) Destroy(&b->gameObject());
    o.listB.clear();
    o.游戏状态初始化(true, false);
    // Cleared again after the reset, whatever that left in the flag, because 城::Update returns
    // early while it is false and so does not run on a half-built battle.
    o.gaming = false;

    if (OrthoCamera* cam = OrthoCamera::Main()) cam->gameObject().SetPosition({sg->镜头x, sg->镜头y, -10});
    o.mapName = std::string(std::string_view(sg->mapName));
    hudcall::地图名label(o.mapName);
    o.难度 = sg->难度;
    o.listGx = sg->listGx;
    o.sj = sg->sj ? sg->sj : New<数据串>();
    o.sy = sg->sy;
    o.player = sg->player;
    // A record without jc carries its chosen rewards at the top level, so they move into a fresh
    // jc.
    if (!sg->jc) {
        sg->jc = New<进程>();
        sg->jc->已选奖励 = sg->已选奖励;
    }
    o.jc = sg->jc;
    o.st = sg->st;
    o.st->读档时间 = o.st->回合时长;
    if (!o.st->cd) o.st->cd = List<float>::New();
    hudcall::更新庆典();
    o.mode = sg->mode;
    if (!o.mode) {
        o.mode = New<ModeX>();
        o.mode->人口mode = 0;
    }
    // Unless troop types are forbidden, 迎敌 needs at least six entries. A missing or shorter list
    // is replaced by six zeros and loses the values it had.
    if (!o.mode->禁止兵种)
        for (const auto& g : *o.listGx)
            if (!g->迎敌 || g->迎敌.Count() <= 5) g->迎敌 = List<int>::New({0, 0, 0, 0, 0, 0});
    for (const auto& g : *o.listGx) Load初始化(*g);
    o.战役模式 = sg->战役模式;
    o.当前战役 = sg->当前战役;

    o.listC.clear();
    for (const auto& rec : *sg->listC) {
        GameObject* obj = Templates::Instantiate(o.城原型, o.城表);
        城* c = obj ? obj->GetComponent<城>() : nullptr;
        // A skipped city makes listC shorter than the saved list, so positions in it may shift;
        // the lookup below therefore goes by id.
        if (!c) {
            Log::Error("城市模板缺失：" + o.城原型);
            continue;
        }
        obj->name = std::string(std::string_view(rec->nameX));
        c->S = rec;
        o.listC.push_back(c);
        obj->SetPosition({rec->位置x, rec->位置y, 0});
        // Comes after S is assigned, since the buffs are read from that record.
        c->LoadBuffs();
    }
    Hooks().毒圈->Load(sg->毒x, sg->毒y, sg->毒r);

    // Cities by id; an id that names no saved city is dropped.
    std::unordered_map<int, 城*> byId;
    // If two cities share an id, the later one replaces the earlier.
    for (城* c : o.listC) byId[c->S->id] = c;
    auto find = [&](int id) -> 城* {
        auto it = byId.find(id);
        return it == byId.end() ? nullptr : it->second;
    };
    for (城* c : o.listC) {
        // Routes are rebuilt for the player's cities; saved ids of other owners are not turned
        // into routes here.
        if (c->S->所属 != o.player || !c->S->定时目标s || c->S->定时目标s.Count() == 0) continue;
        c->定时目标s.clear();
        for (int id : *c->S->定时目标s) {
            城* t = find(id);
            if (!t) continue;
            c->定时目标s.push_back(t);
            c->画线Add(c->position(), t->position());
        }
    }
    for (const auto& rec : *sg->listB) {
        兵* b = 城::兵模(rec->兵种);
        if (!b) {
            Log::Error("部队模板缺失，部队未能恢复");
            continue;
        }
        b->S = rec;
        b->gameObject().SetPosition({rec->位置x, rec->位置y, 0});
        b->出发 = find(rec->出发id);
        b->目标 = find(rec->目标id);
        o.listB.push_back(b);
        b->兵变化();
        if (国x* g = o.Gx(rec->所属); g && g->行在 == rec->id) b->王血变();
        // Draws the warning for another faction's troops heading to a city of the player. An
        // observer, player 0, gets none.
        if (rec->所属 != o.player && o.player != 0 && b->目标 && b->目标->S->所属 == o.player) b->画警告线();
    }
    // Turned on once cities, routes and troops stand, so the calls below work on complete lists.
    o.gaming = true;
    o.观察者 = o.player == 0;
    o.切歌();
    路::初始化();
    o.开局最终处理();
    o.同盟标记();
    hudcall::mode调节();
    hudcall::判断教程();
    o.迷雾处理();
    return {};
}

}  // namespace fh::存档
