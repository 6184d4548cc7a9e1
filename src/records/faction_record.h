#pragma once
// The saved state of one faction in a battle, and the integer pair of its truce list. The rules that act
// on a faction (kills, relations, truces, nemesis, attributes) belong to the battle code.

#include <cstdint>

#include "records/person.h"
#include "records/record.h"
#include "records/serializer_dictionary.h"
#include "records/skill_records.h"

namespace fh {

class 城;  // the battle's city component; a faction's targets point at live cities and are not saved

struct int2 {
    static constexpr const char* kClass = "int2";
    int i1 = 0;
    int i2 = 0;

    int2() = default;
    int2(int a, int b) : i1(a), i2(b) {}

    // Position of the first pair whose i1 is key, -1 when none; a missing list has none.
    static int index(const List<Ref<int2>>& list, int key) {
        if (!list) return -1;
        for (size_t i = 0; i < list->size(); ++i)
            if ((*list)[i] && (*list)[i]->i1 == key) return static_cast<int>(i);
        return -1;
    }
    // Removes every pair whose i1 is key, scanning from the end; nothing when the list is missing.
    static void Remove(const List<Ref<int2>>& list, int key) {
        if (!list) return;
        for (size_t i = list->size(); i-- > 0;)
            if ((*list)[i] && (*list)[i]->i1 == key)
                list->erase(list->begin() + static_cast<std::ptrdiff_t>(i));
    }

    template <class F>
    void Fields(F&& f) {
        f("i1", i1);
        f("i2", i2);
    }
};

struct 国x {
    static constexpr const char* kClass = "国x";
    Ref<Person> p = New<Person>();
    bool 自定义领袖 = false;
    bool 暴露 = false;
    int max = 5;
    int id = 0;
    int 城数 = 0;
    int64_t 兵力 = 0;
    int 征兵 = 0;
    int64_t 人口 = 0;
    int64_t 增长 = 0;
    int 税收 = 0;
    int64_t 金 = 0;
    int64_t kill = 0;
    int64_t dead = 0;
    int64_t sk_kill = 0;
    int64_t tr_dead = 0;
    int sk_num = 0;
    int bl_num = 0;
    int 有效暴击 = 0;
    int 攻破 = 0;
    int 沦陷 = 0;
    int 灭国 = 0;
    int 宿敌 = 0;
    int 王血 = 0;
    int 王血max = 0;
    int 都城 = 0;
    int 行在 = 0;
    int 官府数 = 0;
    int 凶手id = 0;
    List<int> 迎敌 = List<int>::New({0, 0, 0, 0, 0, 0});
    城* 势力目标 = nullptr;  // not saved
    城* 中转城 = nullptr;    // not saved
    float 主攻t = 0;
    float 烈度 = 0;
    List<int> 同盟 = List<int>::New();
    List<Ref<int2>> 停战s = List<Ref<int2>>::New();
    Dict<int, int> 关系 = New<SerizlizerDictionary<int, int>>();
    float 直辖上限 = 1;
    float 规模税率 = 1;
    float 技能cd = 0;
    Ref<技能> 自动jn;

    国x() = default;
    // A faction row's fresh state: soldiers b, recruitment s and leader p (a new empty leader when none).
    国x(int id_, int64_t b, int s, Ref<Person> p_)
        : p(p_ ? std::move(p_) : New<Person>()), id(id_), 兵力(b), 征兵(s) {}

    // Faction rules; defined by the battle's faction code (src/game/battle/faction.cpp).
    // kill += x; in the trial a kill of the player's faction (did ≠ 0) also feeds the progress.
    void AddKill(int64_t x, int did);
    // dead += a; 烈度 += a / (征兵 × 12 + 2000).
    void AddDead(int64_t a);
    // The relation change with a one-sided bound; returns the new value.
    int Add关系(int id0, int a, int max);
    // Leader attribute n as the battle uses it.
    float 属性x(int n, bool 加成) const;

    template <class F>
    void Fields(F&& f) {
        f("p", p);
        f("自定义领袖", 自定义领袖);
        f("暴露", 暴露);
        f("max", max);
        f("id", id);
        f("城数", 城数);
        f("兵力", 兵力);
        f("征兵", 征兵);
        f("人口", 人口);
        f("增长", 增长);
        f("税收", 税收);
        f("金", 金);
        f("kill", kill);
        f("dead", dead);
        f("sk_kill", sk_kill);
        f("tr_dead", tr_dead);
        f("sk_num", sk_num);
        f("bl_num", bl_num);
        f("有效暴击", 有效暴击);
        f("攻破", 攻破);
        f("沦陷", 沦陷);
        f("灭国", 灭国);
        f("宿敌", 宿敌);
        f("王血", 王血);
        f("王血max", 王血max);
        f("都城", 都城);
        f("行在", 行在);
        f("官府数", 官府数);
        f("凶手id", 凶手id);
        f("迎敌", 迎敌);
        f("主攻t", 主攻t);
        f("烈度", 烈度);
        f("同盟", 同盟);
        f("停战s", 停战s);
        f("关系", 关系);
        f("直辖上限", 直辖上限);
        f("规模税率", 规模税率);
        f("技能cd", 技能cd);
        f("自动jn", 自动jn);
    }
};

}  // namespace fh
