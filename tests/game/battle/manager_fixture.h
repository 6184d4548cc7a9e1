#pragma once
// A small battle for the game manager's rules: the manager with its tables, a map record and a private
// data folder, and helpers that put cities and troops on the map in code.

#include <gtest/gtest.h>
#include <unistd.h>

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

namespace fh::manager_test {

class ManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = fs::temp_directory_path() / ("fh-manager-" + std::to_string(getpid()) + "-" +
                                            info->test_suite_name() + "-" + info->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        SetPrivateDataDir(dir_);
        Prefs::Reload();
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
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    国x& G(int id) { return *(*o->listGx)[static_cast<size_t>(id)]; }

    // A city with id = its place in listC, at (x, y).
    城* City(int owner, int 兵力 = 1000, float x = 0, float y = 0) {
        GameObject* obj = GameObject::Create("城");
        obj->SetPosition({x, y, 0});
        auto* c = obj->AddComponent<城>();
        c->S->id = static_cast<int>(o->listC.size());
        c->S->所属 = owner;
        c->S->兵力 = 兵力;
        o->listC.push_back(c);
        return c;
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

    fs::path dir_;
    std::unique_ptr<Scene> scene_;
    全局* o = nullptr;
};

}  // namespace fh::manager_test
