#pragma once
// A battle behind the HUD screen: a windowless battle on the demo map (its number set to the tutorial's
// when asked), private data in a fresh folder, the HUD screen hook installed, the screen 1280 x 720.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/device.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/sdl/stage.h"
#include "engine/widgets/ui_layer.h"
#include "game/battle/battle_hooks.h"
#include "game/battle/demo_map.h"
#include "game/battle/global.h"
#include "game/battle/headless_battle.h"
#include "records/temp_data_dir.h"
#include "ui/hud/game_panel.h"
#include "ui/ui_manager.h"

namespace fh::ui::hud_test {

class HudWorld : public fh::testing::TempDataDir {
  protected:
    void SetUp() override {
        TempDataDir::SetUp();
        Time::Reset();
        Time::timeScale = 1;
        Random::Seed(7);
        widgets::SetScreenSize(1280, 720);
        widgets::ResetPointer();
        安装游戏界面();
        world = std::make_unique<无窗战场>();
        o = &world->o();
        world->帧(0);             // the manager's first frame, before any battle
        o->set = New<SetData>();  // the start-up settings are shared by the run's managers
    }
    void TearDown() override {
        UIManager::O().Clear();
        if (world) world->帧(0);
        widgets::Widget::FlushDestroyed();
        卸下游戏界面();
        world.reset();
        ResetHooks();
        Time::Reset();
        Time::timeScale = 1;
        TempDataDir::TearDown();
    }

    // A battle on the demo map with map number `id`; the HUD screen is shown by its set-up.
    void 开局(int 模式 = 1, int id = 101, bool 选择 = false) {
        auto map = 演示地图();
        map->id = id;
        ASSERT_TRUE(world->开局(map, 模式, 0, 选择));
        hud = UIManager::O().GetPanel<游戏Panel>();
        ASSERT_NE(hud, nullptr);
        ASSERT_NE(hud->rules(), nullptr);
        r = hud->rules();
    }
    // Frames of 1/60 s of real time (the HUD's first frame wires its controls).
    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i) world->帧(1.f / 60);
    }
    static std::string Text(widgets::Button* b) {
        return b && b->label() ? b->label()->text() : std::string();
    }
    static bool Shown(const widgets::Widget* w) { return w && w->ActiveInHierarchy(); }
    static Color LabelColor(widgets::Button* b) { return b && b->label() ? b->label()->color() : Color{}; }
    // A silent stage for the tests that read its input (keys, the pointer), the screen its size; the
    // caller resets it after HudWorld::TearDown.
    std::unique_ptr<Stage> 舞台() {
        StageOptions so;
        so.audio.silent = true;
        auto stage = std::make_unique<Stage>(nullptr, so);
        widgets::SetScreenSize(float(stage->width()), float(stage->height()));
        return stage;
    }

    std::unique_ptr<无窗战场> world;
    全局* o = nullptr;
    游戏Panel* hud = nullptr;
    fh::HudRules* r = nullptr;
};

}  // namespace fh::ui::hud_test
