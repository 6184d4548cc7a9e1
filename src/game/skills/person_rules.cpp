/*
 * Reads and changes a leader's skill list: counting by id range, random draws, replacement and
 * effect lookup. Both the first skills and the level-up draws go through 升级_技能0, which picks a
 * pool and leaves the choice of skill to 技能池. A null list counts as empty throughout, and null
 * entries are skipped.
 */
#include "game/skills/person_rules.h"

#include "engine/core/random.h"
#include "game/skills/skill_codes.h"
#include "game/skills/skill_pool.h"
#include "records/text_tables.h"

namespace fh {

int 将序(const Person& p) {
    return 文字::将序(p.NameX.str());
}

List<Ref<技能>> Get技能数(const Person& p, int min, int max) {
    auto out = List<Ref<技能>>::New();
    if (p.lj)
        for (auto& j : *p.lj)
            if (j && j->id >= min && j->id < max) out->push_back(j);
    return out;
}

int Get技能数n(const Person& p, int min, int max) {
    int n = 0;
    if (p.lj)
        for (auto& j : *p.lj)
            if (j && j->id >= min && j->id < max) n++;
    return n;
}

int Get技能lv(const Person& p) {
    int sum = 0;
    if (p.lj)
        for (auto& j : *p.lj)
            if (j) sum += j->id >= 20000 && j->id < 30000 ? 1 : j->lv;
    return sum;
}

void 技能初始化(Person& p) {
    技能池::Get专属(p, true);
    升级_技能0(p, true);
    升级_技能0(p, true);
}

Ref<技能> 升级_技能(Person& p) {
    if (技能池::Get专属(p, true)) return nullptr;
    return 升级_技能0(p, true);
}

Ref<技能> 升级_技能0(Person& p, bool 加) {
    const float v = Random::Value();
    if (v < 0.3f) return 技能池::Get通用(p, 加);
    // The band from 0.3 to 0.5 yields an active skill only while none is held; afterwards generic
    // skills take it over, rising from 30% to 50% of the draws.
    if (v < 0.5f) {
        if (Get技能数n(p, 技能id::主动, 技能id::资源) == 0) return 技能池::Get主动(p, 加);
        return 技能池::Get通用(p, 加);
    }
    if (v < 0.75f) return 技能池::Get都城(p, 加);
    return 技能池::Get建筑(p, 加);
}

void Add技能(Person& p, const Ref<技能>& jn) {
    if (!jn) return;
    if (!p.lj) p.lj = List<Ref<技能>>::New();
    const bool active = 类别(jn->id) == 技能类别::主动;
    // Matching an active skill by class rather than id keeps this method from adding a second one.
    // The replacement takes over the old list position.
    for (auto& j : *p.lj)
        if (j && (active ? 类别(j->id) == 技能类别::主动 : j->id == jn->id)) {
            j = jn;
            return;
        }
    p.lj->push_back(jn);
}

List<float> get技能X(const Person& p, int id, bool 百分比) {
    if (!p.lj) return nullptr;
    for (auto& j : *p.lj) {
        if (!j || !j->效果s) continue;
        // For code 400 the percent flag must still match; from 401 on it is ignored.
        for (auto& e : *j->效果s)
            if (e && e->id == id && (id > 400 || e->百分比 == 百分比)) return e->l;
    }
    return nullptr;
}

void 判断属性加成(Person& p) {
    // Cleared first, so a flag does not outlive the skill that set it.
    p.sxb = false;
    p.xzb = false;
    if (!p.lj) return;
    for (auto& j : *p.lj) {
        if (!j || !j->效果s) continue;
        for (auto& e : *j->效果s) {
            if (!e) continue;
            if (e->id == 效果码::属性计入 || e->id == 效果码::属性效果) p.sxb = true;
            if (e->id == 效果码::固定战斗力 || e->id == 效果码::敌固定战斗力 || e->id == 效果码::敌战斗力上限)
                p.xzb = true;
        }
    }
}

}  // namespace fh
