#pragma once
// The fog of war of "天道试炼": a vision disc that follows the player's leader, and the small map
// components that carry no behaviour.

#include <string>

#include "engine/core/scene.h"
#include "engine/core/vec.h"
#include "game/battle/battle_hooks.h"

namespace fh {

// The vision disc. The cities and troops read its centre and radius in their own fog steps.
class 战争迷雾 final : public FogHooks {
  public:
    bool 生效() const override { return true; }
    // The disc's centre: the tracked faction's capital, else the troop carrying its leader, else where
    // it last was.
    Vec3 视野() const override;
    int r() const override { return r_; }
    void 开启(国x* g) override;
    void 关闭() override;

    // One frame: the first one fixes the disc's scale from r, every one moves the disc to the leader.
    void Update();
    // Back to the state before any battle: off, radius 12, disc at the origin.
    void 复位();
    // The tracked faction, null while the fog is off or when its state is gone.
    国x* g() const;
    bool 显示() const { return 显示_; }
    // The disc's scale in x, y and z; 0 before the first frame.
    float 缩放() const { return 缩放_; }

  private:
    int r_ = 12;
    int gid_ = -1;  // by id: a new battle replaces the faction states, so a pointer would dangle
    bool 显示_ = false;
    bool 已开始_ = false;
    float 缩放_ = 0;
    mutable Vec3 中心_{};
};

// The fog installed in Hooks() by default.
战争迷雾& 默认迷雾();

// Registers "UI/工具/门城", the marker the trial puts on its gate city (an object with a DoorCity).
void 注册门城模板();

// Marks the trial's gate city; nothing looks for it.
class DoorCity final : public Component {};

// A disaster record of the map; no operation of the game creates one.
struct 天灾 {
    static constexpr const char* kClass = "天灾";
    int mode = 0;
    float x = 0;
    float r = 0;
    float t = 0;
    float maxT = 0;
    天灾() = default;
    天灾(int mode_, float r_, float x_, float maxT_) : mode(mode_), x(x_), r(r_), maxT(maxT_) {}
    template <class F>
    void Fields(F&& f) {
        f("mode", mode);
        f("x", x);
        f("r", r);
        f("t", t);
        f("maxT", maxT);
    }
};

// A blessing record of the map; no operation of the game creates one.
struct 赐福 {
    static constexpr const char* kClass = "赐福";
    int mode = 0;
    float x = 0;
    float t = 0;
    float maxT = 0;
    赐福() = default;
    赐福(int mode_, float x_, float maxT_) : mode(mode_), x(x_), maxT(maxT_) {}
    template <class F>
    void Fields(F&& f) {
        f("mode", mode);
        f("x", x);
        f("t", t);
        f("maxT", maxT);
    }
};

}  // namespace fh
