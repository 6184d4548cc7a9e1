#pragma once
// A small battle for the game manager's rules: the manager with its tables, a map record and a private
// data folder, and helpers that put cities and troops on the map in code.

#include <gtest/gtest.h>
#include <unistd.h>

#include <memory>
#include <string>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "game/battle/battle_hooks.h"
#include "game/battle/city.h"
#include "game/battle/global.h"
#include "game/battle/troop.h"
#include "records/profile.h"
#include "support/temp_dirs.h"
#include "support/test_city.h"

namespace fh::manager_test {

class ManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dirs_ = std::make_unique<test::临时数据目录>("manager");
        dir_ = dirs_->privateDir;
        Log::SetStderr(false);
        Time::Reset();
        Random::Seed(11);
        scene_ = std::make_unique<Scene>();
        o = GameObject::Create("全局")->AddComponent<全局>();
        全局::O = o;
        o->关卡国家兵种初始化();
        o->当前战役 = New<战役>();
        o->player = 1;
        for (const auto& g : *o->listGx) {
            g->都城 = -1;
            g->行在 = -1;
        }
    }
    void TearDown() override {
        全局::O = nullptr;
        ResetHooks();
        scene_.reset();
        Time::Reset();
        Log::SetStderr(true);
        dirs_.reset();
    }

    国x& G(int id) { return *(*o->listGx)[static_cast<size_t>(id)]; }

    // A city with id = its place in listC, at (x, y).
    城* City(int owner, int 兵力 = 1000, float x = 0, float y = 0) {
        return test::新城(*o, test::城来源::组件, owner, 兵力, {x, y, 0});
    }
    兵* Troop(int owner, int 兵力 = 1000) {
        auto* b = GameObject::Create("兵")->AddComponent<兵>();
        b->S->所属 = owner;
        b->S->兵力 = 兵力;
        o->listB.push_back(b);
        return b;
    }
    // Gives faction g's leader a skill with one effect.
    Ref<技能> Give(int g, int skillId, int code, bool pct, std::vector<float> l) {
        auto j = New<技能>();
        j->id = skillId;
        j->效果s->push_back(New<效果>(code, pct, std::move(l)));
        G(g).p->lj->push_back(j);
        return j;
    }

    std::unique_ptr<test::临时数据目录> dirs_;
    fs::path dir_;
    std::unique_ptr<Scene> scene_;
    全局* o = nullptr;
};

}  // namespace fh::manager_test
