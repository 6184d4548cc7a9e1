#pragma once
// A tiny live battle for the skill rules: a game manager with a few factions, cities and troops built in
// code, and helpers that make skills with one effect and some conditions.

#include <initializer_list>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "game/battle/battle_hooks.h"
#include "game/battle/city.h"
#include "game/battle/global.h"
#include "game/battle/troop.h"
#include "records/skill_records.h"
#include "support/test_city.h"

namespace fh::live_test {

constexpr bool P = true, F = false;

struct LiveBattle {
    Scene scene;
    全局* o = nullptr;

    // Factions 0 (neutral) to n − 1, the player 1; each with an empty leader.
    explicit LiveBattle(int n = 3) {
        o = GameObject::Create("全局")->AddComponent<全局>();
        全局::O = o;
        o->player = 1;
        for (int i = 0; i < n; ++i) {
            auto g = New<国x>();
            g->id = i;
            g->都城 = -1;
            g->行在 = -1;
            g->p->NameX = "将" + std::to_string(i);
            o->listGx->push_back(g);
        }
        Random::Seed(7);
    }
    ~LiveBattle() {
        全局::O = nullptr;
        ResetHooks();
    }

    国x& G(int id) { return *(*o->listGx)[static_cast<size_t>(id)]; }

    // A city with id = its place in listC.
    城* City(int owner, int 兵力 = 1000) { return test::新城(*o, test::城来源::组件, owner, 兵力); }
    兵* Troop(int owner, int type = 0, int 兵力 = 1000) {
        auto* b = GameObject::Create("兵")->AddComponent<兵>();
        b->S->id = static_cast<int>(o->listB.size()) + 1;
        b->S->所属 = owner;
        b->S->兵种 = type;
        b->S->兵力 = 兵力;
        o->listB.push_back(b);
        return b;
    }

    // Gives faction g's leader a skill with one effect and these conditions.
    Ref<技能> Give(int g, int code, bool pct, std::vector<float> l, std::initializer_list<条件> tj = {},
                   int id = 1) {
        auto j = Skill(code, pct, std::move(l), tj, id);
        G(g).p->lj->push_back(j);
        return j;
    }
    static Ref<技能> Skill(int code, bool pct, std::vector<float> l, std::initializer_list<条件> tj = {},
                           int id = 1) {
        auto j = New<技能>();
        j->id = id;
        j->效果s->push_back(New<效果>(code, pct, std::move(l)));
        for (const auto& t : tj) j->条件s->push_back(New<条件>(t));
        return j;
    }
};

}  // namespace fh::live_test
