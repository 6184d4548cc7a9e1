/*
 * Declares plain records for cities, buffs, building slots and troops, each starting from its
 * member defaults. Every record has a Fields template that passes its members, with their names,
 * to a callable, so code that walks a record needs no list of its own. A city reaches its buffs
 * and building slots through lists of references, while a troop refers to other records by integer
 * id only.
 */
#pragma once
// The saved state of a city, its building slots and timed buffs, and of a marching troop. The rules that
// change these fields belong to the battle code; here they are data with their constructors' defaults.

#include <cstdint>

#include "records/record.h"
#include "records/rules_record.h"
#include "records/skill_records.h"

namespace fh {

// A timed buff on a city: effects applied every interval for the caster's faction.
struct 城buffX {
    static constexpr const char* kClass = "城buffX";
    List<Ref<效果>> xg = List<Ref<效果>>::New();
    int 释放者 = 0;
    // At the defaults, a life of 5 spans ten intervals of 0.5.
    float life = 5;
    float 间隔 = 0.5f;
    float 前摇 = 0;
    float t = 0;

    // Members are passed as lvalues, so a visitor that takes references can fill the record as
    // well as read it. A member left out here stays invisible to every such walk.
    template <class F>
    void Fields(F&& f) {
        f("xg", xg);
        f("释放者", 释放者);
        f("life", life);
        f("间隔", 间隔);
        f("前摇", 前摇);
        f("t", t);
    }
};

// One building slot: kind 1..8, level 0 unbuilt or 1 built.
struct Building {
    static constexpr const char* kClass = "Building";
    // The default 0 lies outside the kinds 1..8, so a default-constructed slot names no kind yet.
    int id = 0;
    int level = 0;

    // The two-argument constructor suppresses the implicit default one; without this line a
    // Building could not be created first and have its fields filled afterwards.
    Building() = default;
    // Stores both values unchecked, so the caller must keep them within the ranges above.
    Building(int id_, int level_) : id(id_), level(level_) {}

    template <class F>
    void Fields(F&& f) {
        f("id", id);
        f("level", level);
    }
};

struct 城Data {
    static constexpr const char* kClass = "城Data";
    int id = 0;
    float 位置x = 0;
    float 位置y = 0;
    bool 禁用 = false;
    int 兵力 = 0;
    int 新进兵力 = 0;
    float 新进t = 0;
    // This field and the next start equal at 50 but nothing here ties them together: code that
    // changes one must update the other itself. The same holds for the two population caps and the
    // two 城防回复 fields.
    int 实际max = 50;
    int 基础max = 50;
    int 所属 = 0;
    float 威胁 = 100;
    int 前线 = 0;
    int 人口 = 1;
    int 政策 = 0;
    int 兵种 = 0;
    int 荒废 = 0;
    int 征兵速率 = 1;
    int 税金 = 0;
    int 人口增长 = 0;
    // Fits an int for one city, but a sum over cities needs a wider type: 4295 cities at 500000
    // already pass the 32-bit limit.
    int 人口上限 = 500000;
    int 实际人口上限 = 500000;
    int 城防 = 0;
    int 最大城防 = 0;
    int 坚城 = 0;
    int 实际城防回复 = 1;
    int 基础城防回复 = 1;
    float 荒废t = 0;
    Str nameX = 空串();
    int 类型 = 0;
    int 模型 = 0;
    List<int> 定时目标s = List<int>::New();
    float 最低守军 = 0;
    float 出兵间隔 = 0;
    float 出兵间隔t = 0;
    float 出兵冷却ai = 0;
    List<Ref<城buffX>> buffs = List<Ref<城buffX>>::New();
    List<Ref<Building>> Bds = List<Ref<Building>>::New();
    int 建筑花费 = 2500;
    bool 毒圈 = false;
    bool 毒圈警报 = false;
    int doorX = -1;
    float fogX = 0;

    // The lists are handed over whole, and going into the elements of buffs and Bds is left to f.
    template <class F>
    void Fields(F&& f) {
        f("id", id);
        f("位置x", 位置x);
        f("位置y", 位置y);
        f("禁用", 禁用);
        f("兵力", 兵力);
        f("新进兵力", 新进兵力);
        f("新进t", 新进t);
        f("实际max", 实际max);
        f("基础max", 基础max);
        f("所属", 所属);
        f("威胁", 威胁);
        f("前线", 前线);
        f("人口", 人口);
        f("政策", 政策);
        f("兵种", 兵种);
        f("荒废", 荒废);
        f("征兵速率", 征兵速率);
        f("税金", 税金);
        f("人口增长", 人口增长);
        f("人口上限", 人口上限);
        f("实际人口上限", 实际人口上限);
        f("城防", 城防);
        f("最大城防", 最大城防);
        f("坚城", 坚城);
        f("实际城防回复", 实际城防回复);
        f("基础城防回复", 基础城防回复);
        f("荒废t", 荒废t);
        f("nameX", nameX);
        f("类型", 类型);
        f("模型", 模型);
        f("定时目标s", 定时目标s);
        f("最低守军", 最低守军);
        f("出兵间隔", 出兵间隔);
        f("出兵间隔t", 出兵间隔t);
        f("出兵冷却ai", 出兵冷却ai);
        f("buffs", buffs);
        f("Bds", Bds);
        f("建筑花费", 建筑花费);
        f("毒圈", 毒圈);
        f("毒圈警报", 毒圈警报);
        f("doorX", doorX);
        f("fogX", fogX);
    }
};

struct 兵Data {
    static constexpr const char* kClass = "兵Data";
    int id = 0;
    int 出发id = 0;
    // A plain number, so the record neither keeps its target alive nor checks that it exists.
    int 目标id = 0;
    float 位置x = 0;
    float 位置y = 0;
    int 所属 = 0;
    int 兵力 = 1;
    int 兵种 = 0;
    float speed = 1;
    float life = 40;
    float atkT = 0;
    float HurtT = 0;
    int 地形状态 = 0;
    float 地形状态t = 0;
    bool dying = false;
    bool 入侵 = false;
    bool 毒圈 = false;
    float fogX = 0;

    template <class F>
    void Fields(F&& f) {
        f("id", id);
        f("出发id", 出发id);
        f("目标id", 目标id);
        f("位置x", 位置x);
        f("位置y", 位置y);
        f("所属", 所属);
        f("兵力", 兵力);
        f("兵种", 兵种);
        f("speed", speed);
        f("life", life);
        f("atkT", atkT);
        f("HurtT", HurtT);
        f("地形状态", 地形状态);
        f("地形状态t", 地形状态t);
        f("dying", dying);
        f("入侵", 入侵);
        f("毒圈", 毒圈);
        f("fogX", fogX);
    }
};

}  // namespace fh
