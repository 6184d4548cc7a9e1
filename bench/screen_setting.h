// A private data folder and a scene for benchmarks of the profile's screens.
#pragma once

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/widgets/ui_layer.h"
#include "game/skills/skill_pool.h"
#include "support/temp_dirs.h"
#include "ui/ui_manager.h"

namespace fh::bench {

struct ScreenSetting {
    test::临时数据目录 home;  // the private data folder, put back after the screens are gone
    explicit ScreenSetting(const char* folder) : home(folder) {
        Log::SetStderr(false);
        widgets::SetScreenSize(1280, 720);
        技能池::建筑技能池();
        Random::Seed(5);
    }
    ~ScreenSetting() { Clear(); }
    void Clear() {
        ui::UIManager::O().Clear();
        scene.Frame(0);
        widgets::Widget::FlushDestroyed();
    }
    Scene scene;
};

}  // namespace fh::bench
