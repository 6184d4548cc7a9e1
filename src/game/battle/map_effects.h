#pragma once
// Skill effects shown over the map: procedural templates "Skill/<name>" for every cast visual and the
// impact, and the two timers that end them. Both timers run on the game's scaled time, so an effect
// stands still while the game is paused; 暂停 also waits while the battle is not running.

#include "engine/core/scene.h"
#include "engine/core/vec.h"

namespace fh {

class Particles;

// A particle effect that follows the battle: paused while the battle does not run, and destroyed after
// maxT seconds of running battle.
class 暂停 : public Component {
  public:
    ComponentRef<Particles> ps;
    float t = 0;
    float maxT = 2;

    void Start() override;
    void Update(float dt) override;
};

// A pulse between min and max times the starting size with the given period; gone after maxT.
class 涨缩 : public Component {
  public:
    float 初始大小 = 1;  // kept with the template; the pulse reads v
    float max = 1.25f;
    float min = 0.8f;
    float 周期 = 1;
    float maxT = 5;
    float t = 0;
    Vec3 v;

    void Start() override;
    void Update(float dt) override;
};

// Registers "Skill/冲击" and "Skill/" + every name of the catalogue's cast visuals (once).
void 注册特效模板();

}  // namespace fh
