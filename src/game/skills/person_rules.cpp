#include "game/skills/person_rules.h"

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

}  // namespace fh
