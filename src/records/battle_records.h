#pragma once
// The records of a running battle that a save writes: clocks, progress counters, the statistics series,
// the player's career snapshot, and the saved battle that holds them all.

#include <cstdint>

#include "records/city_records.h"
#include "records/faction_record.h"
#include "records/map_record.h"
#include "records/record.h"
#include "records/rules_record.h"

namespace fh {

struct ST {
    static constexpr const char* kClass = "ST";
    float t2 = 0;
    float t5 = 0;
    float t每秒 = 0;
    float t每月 = 0;
    float t经年 = 0;
    float t本图 = 0;
    float 回合时长 = 0;
    float 经验时长 = 0;
    float 上次回合保存 = 0;
    float 读档时间 = 0;  // 0 for a battle never loaded from a save
    float 上次保存时间 = 0;
    int Skill秒杀 = 0;
    int Skill空城 = 0;
    float 奖励延迟 = 0;
    float 庆典t = 0;
    List<float> cd = List<float>::New();

    template <class F>
    void Fields(F&& f) {
        f("t2", t2);
        f("t5", t5);
        f("t每秒", t每秒);
        f("t每月", t每月);
        f("t经年", t经年);
        f("t本图", t本图);
        f("回合时长", 回合时长);
        f("经验时长", 经验时长);
        f("上次回合保存", 上次回合保存);
        f("读档时间", 读档时间);
        f("上次保存时间", 上次保存时间);
        f("Skill秒杀", Skill秒杀);
        f("Skill空城", Skill空城);
        f("奖励延迟", 奖励延迟);
        f("庆典t", 庆典t);
        f("cd", cd);
    }
};

struct 进程 {
    static constexpr const char* kClass = "进程";
    int 已选奖励 = 0;
    int 已用将印刷新 = 0;
    int 庆典次数 = 0;
    int 当前庆典 = 0;
    int 技能次数 = 0;
    int 操作次数 = 0;
    int 上次操作次数 = 0;
    int maxId = 0;
    int 胜利进度b = 0;
    int 胜利进度s = 0;

    template <class F>
    void Fields(F&& f) {
        f("已选奖励", 已选奖励);
        f("已用将印刷新", 已用将印刷新);
        f("庆典次数", 庆典次数);
        f("当前庆典", 当前庆典);
        f("技能次数", 技能次数);
        f("操作次数", 操作次数);
        f("上次操作次数", 上次操作次数);
        f("maxId", maxId);
        f("胜利进度b", 胜利进度b);
        f("胜利进度s", 胜利进度s);
    }
};

// One monthly sample of the player faction's statistics; the battle code fills it when it is taken.
struct 数据线 {
    static constexpr const char* kClass = "数据线";
    int t = 0;
    int 操作 = 0;
    int64_t 兵力 = 0;
    int 城数 = 0;
    int 征兵 = 0;
    int64_t 人口 = 0;
    int64_t 增长 = 0;
    int64_t 金 = 0;
    int 税收 = 0;
    int64_t kill = 0;
    int64_t sk_kill = 0;
    int64_t dead = 0;
    int64_t tr_dead = 0;
    int 攻破 = 0;
    int 沦陷 = 0;
    int 灭国 = 0;

    template <class F>
    void Fields(F&& f) {
        f("t", t);
        f("操作", 操作);
        f("兵力", 兵力);
        f("城数", 城数);
        f("征兵", 征兵);
        f("人口", 人口);
        f("增长", 增长);
        f("金", 金);
        f("税收", 税收);
        f("kill", kill);
        f("sk_kill", sk_kill);
        f("dead", dead);
        f("tr_dead", tr_dead);
        f("攻破", 攻破);
        f("沦陷", 沦陷);
        f("灭国", 灭国);
    }
};

struct 数据串 {
    static constexpr const char* kClass = "数据串";
    int 起始年 = 0;
    int player = 0;
    List<Ref<数据线>> S = List<Ref<数据线>>::New();

    template <class F>
    void Fields(F&& f) {
        f("起始年", 起始年);
        f("player", player);
        f("S", S);
    }
};

// The player faction's counters at the last save, from which the career totals are credited.
struct 生涯S {
    static constexpr const char* kClass = "生涯S";
    int 操作 = 0;
    int 建筑 = 0;
    int64_t kill = 0;
    int64_t sk_kill = 0;
    int64_t dead = 0;
    int64_t tr_dead = 0;
    int 攻破 = 0;
    int 沦陷 = 0;
    int 灭国 = 0;

    template <class F>
    void Fields(F&& f) {
        f("操作", 操作);
        f("建筑", 建筑);
        f("kill", kill);
        f("sk_kill", sk_kill);
        f("dead", dead);
        f("tr_dead", tr_dead);
        f("攻破", 攻破);
        f("沦陷", 沦陷);
        f("灭国", 灭国);
    }
};

struct SaveGame {
    static constexpr const char* kClass = "SaveGame";
    bool 作废 = false;
    float 镜头x = 0;
    float 镜头y = 0;
    int SaveID = 0;
    Ref<进程> jc = New<进程>();
    int 已选奖励 = 0;
    Str mapName = "随机地图";
    int 难度 = 0;
    List<Ref<城Data>> listC = List<Ref<城Data>>::New();
    List<Ref<兵Data>> listB = List<Ref<兵Data>>::New();
    List<Ref<国x>> listGx = List<Ref<国x>>::New();
    int player = 1;
    Ref<ST> st = New<ST>();
    Ref<生涯S> sy = New<生涯S>();
    Ref<ModeX> mode = New<ModeX>();
    Ref<数据串> sj = New<数据串>();
    int 战役模式 = 0;
    Ref<战役> 当前战役;
    float 毒x = 0;
    float 毒y = 0;
    float 毒r = 0;

    // The battle save's file name under the private data folder's "Data/".
    static constexpr const char* kSlot = "AutoSave";

    // Marks the slot void when it exists. A slot that cannot be read is logged and left as it is.
    static void 作废存档();

    template <class F>
    void Fields(F&& f) {
        f("作废", 作废);
        f("镜头x", 镜头x);
        f("镜头y", 镜头y);
        f("SaveID", SaveID);
        f("jc", jc);
        f("已选奖励", 已选奖励);
        f("mapName", mapName);
        f("难度", 难度);
        f("listC", listC);
        f("listB", listB);
        f("listGx", listGx);
        f("player", player);
        f("st", st);
        f("sy", sy);
        f("mode", mode);
        f("sj", sj);
        f("战役模式", 战役模式);
        f("当前战役", 当前战役);
        f("毒x", 毒x);
        f("毒y", 毒y);
        f("毒r", 毒r);
    }
};

}  // namespace fh
