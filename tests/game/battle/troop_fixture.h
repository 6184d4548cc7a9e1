#pragma once
// A tiny battle for the troop tests: a manager that is never started, 42 factions (0 neutral, 1 the
// player, 41 the player's in the trial), six plain troop types, and helpers that place cities and troops with
// trigger colliders.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/physics/trigger_world.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "game/battle/city.h"
#include "game/battle/global.h"
#include "game/battle/terrain.h"
#include "game/battle/troop.h"
#include "support/test_city.h"

namespace fh::test {

class TroopWorld : public ::testing::Test {
  protected:
    Scene scene;
    physics::TriggerWorld world;
    std::unique_ptr<全局> mgr = std::make_unique<全局>();
    全局* O = mgr.get();

    void SetUp() override {
        Time::Reset();
        Random::Seed(7);
        ResetHooks();
        scene.SetTriggerPhase(&world);
        全局::O = O;
        O->gaming = true;
        O->player = 1;
        for (int i = 0; i < 6; ++i) O->listBZ.emplace_back(i, "兵" + std::to_string(i));
        for (int i = 0; i < 42; ++i) {
            国 row;
            row.id = i;
            O->listG.push_back(row);
            auto g = New<国x>(i, 0, 10, nullptr);
            g->行在 = -1;
            g->都城 = -1;
            O->listGx->push_back(g);
        }
    }
    void TearDown() override {
        scene.Clear();
        全局::O = nullptr;
    }

    // A fresh battle for the next case of a table.
    void Reset() {
        TearDown();
        mgr = std::make_unique<全局>();
        O = mgr.get();
        SetUp();
    }

    国x& G(int id) { return *O->Gx(id); }

    城* City(int id, int 所属, int 兵力, Vec2 pos) {
        城* c = test::新城(*O, test::城来源::组件, id, 所属, 兵力, Vec3(pos));
        c->gameObject().name = "城" + std::to_string(id);
        c->gameObject()
            .AddComponent<physics::TriggerCollider>(0, physics::Motion::Static)
            ->AddCircle({0, 0}, 0.5f);
        c->enabled = false;  // the city's own life cycle stays out of the troop tests
        c->S->人口 = 10000;
        return c;
    }

    兵* Troop(int 所属, int 兵力, Vec2 pos, 城* from, 城* to, int 兵种 = 0) {
        GameObject* go = GameObject::Create("兵");
        go->SetPosition(Vec3(pos));
        auto* col = go->AddComponent<physics::TriggerCollider>(0, physics::Motion::Moving);
        col->AddCircle({0, 0}, 0.2f);
        兵* b = go->AddComponent<兵>();
        b->S->所属 = 所属;
        b->S->兵力 = 兵力;
        b->S->兵种 = 兵种;
        b->出发 = from;
        b->目标 = to;
        O->listB.push_back(b);
        return b;
    }

    GameObject* Zone(int kind, float 概率, float 损伤) {
        GameObject* go = GameObject::Create("地形");
        auto* z = go->AddComponent<地形>();
        z->terrain = kind;
        z->概率 = 概率;
        z->损伤 = 损伤;
        return go;
    }

    // Gives the faction's leader one skill with one effect (no conditions).
    void Skill(int 所属, int code, bool 百分比, std::vector<float> l) {
        Person& p = *G(所属).p;
        p.lj->push_back(New<技能>(code, 0.f, New<效果>(code, 百分比, std::move(l)), Ref<条件>()));
        if (code == 89 || code == 90 || code == 93) p.xzb = true;
    }

    void Frames(int n, float dt = 1.f / 60) {
        for (int i = 0; i < n; ++i) scene.Frame(dt);
    }

    static bool InList(const std::vector<兵*>& l, const 兵* b) {
        for (auto* x : l)
            if (x == b) return true;
        return false;
    }
};

}  // namespace fh::test
