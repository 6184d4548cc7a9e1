/*
 * Enters a new leader in the roster, after two countdowns kept in the profile may have raised its
 * growth. 加将保底 obtains a profile, lets 计保底 adjust the leader, settles an id clash, then appends
 * and counts it. It saves only a profile it loaded itself.
 */
#include <string>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/skills/person_rules.h"

namespace fh {

namespace {

int 帅重置() {
    return Random::Range(9, 13);
}
int 王重置() {
    return Random::Range(18, 25);
}

void 计保底(Person& p, PlayerData& pd) {
    if (!pd.保底 || pd.保底->size() < 2) pd.保底 = Arr<int>::New({帅重置(), 王重置()});
    auto& c = *pd.保底;
    const int g = Get成长(p);
    // A 王, drawn or forced, restarts its own countdown and leaves the 帅 one where it stood.
    if (g == 5) {
        c[1] = 王重置();
    } else if (c[1] < 2) {
        p.总成长 = 成长档(0);
        c[1] = 王重置();
    } else {
        // A counter at 9 falls to 1 over eight calls, and the ninth forces the grade.
        c[1] -= 1;
        if (g == 4) {
            c[0] = 帅重置();
        } else if (c[0] < 2) {
            p.总成长 = 成长档(1);
            c[0] = 帅重置();
        } else {
            c[0] -= 1;
        }
    }
    Log::Debug("王保底" + std::to_string(c[1]) + " 帅保底" + std::to_string(c[0]));
}

}  // namespace

void 加将保底(const Ref<Person>& p, bool 保底, const Ref<PlayerData>& pd0) {
    if (!p) return;
    bool loaded;
    auto pd = 工作档案(pd0, loaded);
    if (!pd) return;
    if (保底) 计保底(*p, *pd);
    if (!pd->persons) pd->persons = List<Ref<Person>>::New();
    // A roster entry with the same id would make the two one leader for every later operation.
    DateTime newest = p->id;
    bool clash = false;
    for (auto& e : *pd->persons)
        if (e && e != p) {
            clash |= e->id == p->id;
            if (e->id > newest) newest = e->id;
        }
    // With stored ids 100 and 105, a new 100 becomes 106, later than both.
    if (clash) p->id.ticks = newest.ticks + 1;
    pd->persons->push_back(p);
    if (!pd->生涯) pd->生涯 = New<生涯Data>();
    pd->生涯->person += 1;
    if (loaded) 保存档案(pd);
}

}  // namespace fh
