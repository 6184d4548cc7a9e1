#pragma once
// A battle without a window: its scene, trigger world and game manager, set up from a map the way the
// screens do it. The headless command and the battle tests build their battles with it.

#include <cstdint>
#include <memory>

#include "engine/core/result.h"
#include "engine/core/scene.h"
#include "records/map_record.h"

namespace fh {

class 全局;
namespace physics {
class TriggerWorld;
}

class 无窗战场 {
  public:
    // A scene with its trigger world, the city and troop templates, and the game manager with its tables.
    无窗战场();
    ~无窗战场();
    无窗战场(const 无窗战场&) = delete;
    无窗战场& operator=(const 无窗战场&) = delete;

    全局& o() { return *o_; }
    Scene& scene() { return *scene_; }

    // Starts a battle on `map`: the state reset of the game mode, then the map set-up. In free conquest
    // (mode 0), or with 选择 on any map, the set-up stops at the faction choice; 全局.选择国家 or
    // 全局.观察者开局 goes on from there.
    Result<void> 开局(const Ref<战役>& map, int 战役模式, int 难度, bool 选择 = false);
    // One frame of dt real seconds. With a HUD, a reward offer on screen is taken at once (its first
    // skill), so the battle never waits for a person.
    void 帧(float dt = 1.f / 60.f);
    // Adds the HUD's rules (HudRules) to the battle; call before 开局.
    void 挂HUD();
    // Builds the scene's terrain zones from the package's terrain file; call before 开局, so the roads
    // see them. Returns the number of zones.
    int 建场景地形();
    // Offers taken by 帧.
    int 领奖次数() const { return 领奖_; }

  private:
    std::unique_ptr<Scene> scene_;
    std::unique_ptr<physics::TriggerWorld> world_;
    全局* o_ = nullptr;
    bool hud_ = false;
    int 领奖_ = 0;
};

// A stable hash (FNV-1a, 64 bits) of the battle's state: every city's and troop's record, the factions'
// states, the clocks, the progress, the end state and the battle generator's state.
uint64_t 状态哈希(const 全局& o);

}  // namespace fh
