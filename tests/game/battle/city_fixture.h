#pragma once
// A few cities on a battle built in code for the city rules: the game manager with its faction and
// troop-type tables, every faction seen (so the economy runs), and cities made from the template "城".

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/core/physics/trigger_world.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "game/battle/battle_hooks.h"
#include "game/battle/city.h"
#include "game/battle/global.h"
#include "support/test_city.h"

namespace fh::city_test {

class CityTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Log::SetStderr(false);
        Time::Reset();
        Random::Seed(5);
        scene_ = std::make_unique<Scene>();
        world_ = std::make_unique<physics::TriggerWorld>();
        scene_->SetTriggerPhase(world_.get());
        城::注册模板();
        o = GameObject::Create("全局")->AddComponent<全局>();
        全局::O = o;
        o->关卡国家兵种初始化();
        o->player = 1;
        o->gaming = true;
        for (const auto& g : *o->listGx) {
            g->都城 = -1;
            g->行在 = -1;
            g->暴露 = true;
        }
    }
    void TearDown() override {
        全局::O = nullptr;
        ResetHooks();
        scene_.reset();
        world_.reset();
        Time::Reset();
        Log::SetStderr(true);
    }

    国x& G(int id) { return *(*o->listGx)[static_cast<size_t>(id)]; }

    // A city from the template at (x, y), id = its place in listC, with a plain economy: no walls, no
    // desolation, caps far away.
    城* City(int owner, int 兵力 = 1000, float x = 0, float y = 0) {
        城* c = test::新城(*o, test::城来源::模板, owner, 兵力, {x, y, 0});
        c->S->nameX = "城" + std::to_string(c->S->id);
        return c;
    }

    // Gives faction g's leader a skill with one effect and no condition.
    Ref<技能> Give(int g, int code, bool pct, std::vector<float> l) {
        auto j = New<技能>();
        j->id = 1;
        j->效果s->push_back(New<效果>(code, pct, std::move(l)));
        G(g).p->lj->push_back(j);
        return j;
    }

    // Gives the city built slots of these kinds.
    static void Build(城* c, std::initializer_list<int> kinds) {
        c->S->Bds = List<Ref<Building>>::New();
        for (int k : kinds) c->S->Bds->push_back(New<Building>(k, 1));
    }

    全局* o = nullptr;

  private:
    std::unique_ptr<physics::TriggerWorld> world_;
    std::unique_ptr<Scene> scene_;
};

}  // namespace fh::city_test
