#pragma once
// The fog of war of "天道试炼": a vision disc that follows the player's leader, and the small map
// components that carry no behaviour.

#include <string>

#include "engine/core/scene.h"
#include "engine/core/vec.h"
#include "engine/draw/components.h"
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

// The disc's picture: a dark veil over the map outside the vision disc, fading to clear over a soft edge
// just inside it, so nothing out of sight shows and the player's leader stands in the light.
class 迷雾幕绘制 final : public gfx::Renderer {
  public:
    using Renderer::Renderer;
    战争迷雾* fog = nullptr;
    Color 颜色{0.03f, 0.04f, 0.06f, 0.85f};
    float 柔边 = 2.5f;  // world units over which the veil fades in, ending at the disc's rim
    // The disc's radius as drawn: 1.5 world units at the disc's scale, r before its first frame.
    float 半径() const;
    // Where the veil is drawn: the view when the stage has one, else this square around the disc.
    float 无视图半宽 = 200;
    // Drawn while the fog is shown and the map has not been revealed.
    bool 显示中() const;
    void Draw(gfx::DrawList& out) const override;
};

// The scene object of the veil: drawn above the map (sorting layer 1) and under the UI. Its frame is the
// fog's frame, taken only while the fog is shown, so the disc's first frame comes after the fog is
// switched on and fixes the disc at the radius the rule uses.
class 迷雾幕 final : public RendererComponent<迷雾幕绘制> {
  public:
    void Update(float dt) override;
};

// Adds the veil of `fog` (the default fog when null) under parent.
迷雾幕* 建迷雾幕(GameObject* parent = nullptr, 战争迷雾* fog = nullptr);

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
