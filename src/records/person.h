#pragma once
// The saved record of a leader. It is held in the profile's roster, in a faction's state and in maps; the
// rules that act on it (levels, growth, skills, seals) belong to the game's leader code.

#include "records/record.h"
#include "records/skill_records.h"

namespace fh {

struct Person {
    static constexpr const char* kClass = "Person";
    DateTime id;       // creation time, the identity of a stored leader
    Str NameX = "";    // roster name
    Str nameX;         // display name, null when unset
    Str pic = "";      // portrait under "头像/"
    int mode = 0;      // 0 roster, 1 map leader, 3 after an in-battle reward skill
    List<Ref<技能>> lj = List<Ref<技能>>::New();
    int level = 0;     // level of records written before experience existed
    int exp = 0;
    int lv = 1;
    float 总成长 = 0;
    Arr<int> 属性 = Arr<int>::Zeros(6);
    Arr<int> 成长 = Arr<int>::New({1, 1, 1, 1, 1, 1});
    List<int> 宝石 = List<int>::New();
    bool sxb = false;
    bool xzb = false;
    bool 锁定 = false;

    template <class F>
    void Fields(F&& f) {
        f("id", id);
        f("NameX", NameX);
        f("nameX", nameX);
        f("pic", pic);
        f("mode", mode);
        f("lj", lj);
        f("level", level);
        f("exp", exp);
        f("lv", lv);
        f("总成长", 总成长);
        f("属性", 属性);
        f("成长", 成长);
        f("宝石", 宝石);
        f("sxb", sxb);
        f("xzb", xzb);
        f("锁定", 锁定);
    }
};

// A scoring record kept with the leader's class; nothing in the game creates or reads it.
struct Skill {
    static constexpr const char* kClass = "Skill";
    int id = 0;
    float cs1 = 0;
    float cs2 = 0;
    float score = 0;

    Skill() = default;
    Skill(int id_, float cs1_, float cs2_) : id(id_), cs1(cs1_), cs2(cs2_) {}

    template <class F>
    void Fields(F&& f) {
        f("id", id);
        f("cs1", cs1);
        f("cs2", cs2);
        f("score", score);
    }
};

}  // namespace fh
