#pragma once
// A small battle for dispatch, change of owner, roads and commands: the game manager with its tables,
// cities from the template "城" (body, path probe, route-line holder) whose own updates stay off, a plain
// troop template, terrain zones on the road layer, a recording jingle source and a scripted input.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/physics/trigger_world.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/draw/components.h"
#include "game/battle/battle_hooks.h"
#include "game/battle/city.h"
#include "game/battle/commands.h"
#include "game/battle/global.h"
#include "game/battle/terrain.h"
#include "game/battle/troop.h"
#include "support/test_city.h"

namespace fh::dispatch_test {

// Keeps every clip played, in order.
class 录音 : public 音源 {
  public:
    void Play(const std::string& clip) override {
        clips.push_back(clip);
        音源::Play(clip);
    }
    std::vector<std::string> clips;
};

// A press that ended, as the input component would report it; screen points are world points here.
class 脚本输入 : public 划线输入 {
  public:
    const std::vector<城*>& 经过城() const override { return 经过; }
    城* 目标城() const override { return 目标; }
    bool 在UI上() const override { return ui; }
    城* 城在屏幕点(Vec3 screen) const override { return 城在(screen); }
    void clear经过城() override {
        经过.clear();
        目标 = nullptr;
        ++clears;
    }
    std::vector<城*> 经过;
    城* 目标 = nullptr;
    bool ui = false;
    int clears = 0;
};

class BattleTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Log::SetStderr(false);
        Time::Reset();
        Random::Seed(9);
        scene_ = std::make_unique<Scene>();
        world_ = std::make_unique<physics::TriggerWorld>();
        scene_->SetTriggerPhase(world_.get());
        城::注册模板();
        Templates::Register("兵", [](GameObject& go) {
            auto* col = go.AddComponent<physics::TriggerCollider>(0, physics::Motion::Moving);
            col->AddCircle({0, 0}, 0.2f);
            go.AddComponent<兵>();
        });
        o = GameObject::Create("全局")->AddComponent<全局>();
        o->enabled = false;
        全局::O = o;
        o->关卡国家兵种初始化();
        o->player = 1;
        o->gaming = true;
        o->music1 = &jingle;
        for (const auto& g : *o->listGx) {
            g->都城 = -1;
            g->行在 = -1;
            g->暴露 = true;
        }
        设置划线输入(&input);
    }
    void TearDown() override {
        设置划线输入(nullptr);
        全局::O = nullptr;
        ResetHooks();
        scene_.reset();
        world_.reset();
        Templates::Unregister("城");
        Templates::Unregister("兵");
        Time::Reset();
        Log::SetStderr(true);
    }

    国x& G(int id) { return *(*o->listGx)[static_cast<size_t>(id)]; }

    // A city from the template at (x, y), id = its place in listC, counted in its owner's cities; its own
    // per-frame update is off, so the tests drive the rules themselves.
    城* City(int owner, int 兵力 = 1000, float x = 0, float y = 0) {
        城* c = test::新城(*o, test::城来源::模板, owner, 兵力, {x, y, 0});
        c->enabled = false;
        c->S->实际max = 100000;
        c->S->nameX = "城" + std::to_string(c->S->id);
        G(owner).城数 += 1;
        return c;
    }

    // A terrain zone with a box collider on the road layer.
    地形* Zone(float 损伤, Vec2 center, Vec2 half) {
        GameObject* go = GameObject::Create("地形");
        go->SetPosition(Vec3{center.x, center.y, 0});
        auto* col =
            go->AddComponent<physics::TriggerCollider>(world_->layers().Id(k路径层), physics::Motion::Static);
        col->AddBox(half);
        auto* z = go->AddComponent<地形>();
        z->terrain = 2;
        z->损伤 = 损伤;
        return z;
    }

    // Troops of the faction in listB.
    std::vector<兵*> TroopsOf(int owner) const {
        std::vector<兵*> r;
        for (兵* b : o->listB)
            if (b && b->S->所属 == owner) r.push_back(b);
        return r;
    }

    // Removes every city and troop, for the next case of a table.
    void ClearMap() {
        for (城* c : o->listC)
            if (c) Destroy(&c->gameObject());
        for (兵* b : o->listB)
            if (b) Destroy(&b->gameObject());
        o->listC.clear();
        o->listB.clear();
        for (const auto& g : *o->listGx) g->城数 = 0;
        Frames(1, 0);
    }

    void Frames(int n, float dt = 1.f / 60) {
        for (int i = 0; i < n; ++i) scene_->Frame(dt);
    }

    全局* o = nullptr;
    录音 jingle;
    脚本输入 input;

  private:
    std::unique_ptr<Scene> scene_;
    std::unique_ptr<physics::TriggerWorld> world_;
};

}  // namespace fh::dispatch_test
