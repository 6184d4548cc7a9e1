#pragma once
// The shrinking poison circle of 逃杀模式: it starts around every city of the map, drifts toward a
// target point redrawn every quarter of the period, and poisons the cities it leaves behind.

#include "engine/core/scene.h"
#include "engine/core/vec.h"
#include "game/battle/battle_hooks.h"

namespace fh {

class 毒圈物;

class 毒圈 final : public PoisonHooks {
  public:
    // The instance the battle uses (the default hook), set on first use.
    static 毒圈* O;

    void 影响() override;
    void 复原() override;
    void Load(float x, float y, float r) override;
    Vec3 地图中心() const override;
    void 隐藏圈() override;
    Vec3 中心() const override { return {中心_.x, 中心_.y, 0}; }
    float 大小() const override { return 大小_; }

    // A new target point within f times the size of the current centre on each axis.
    void 重定中心(float f);
    // One frame of dt game seconds: shrink, drift, and redraw the target each quarter period.
    void 每帧(float dt);
    // Back to the state of a freshly started game.
    void 复位();

    bool 显示() const { return 显示_; }
    // The drawn circle, null without a scene.
    GameObject* 圈() const { return 圈_; }

    Vec2 目标中心{};
    float 初始大小 = 50;
    int 圈内城市 = 0;
    int 轮数 = 0;

  private:
    friend class 毒圈物;
    static int 模式();
    // Bounding box of the active cities; false when there is none.
    static bool 城框(Vec2& lo, Vec2& hi);
    // Clears both flags of every active city and counts them as inside.
    void 清标记();
    void 设圈(Vec2 c, float s, bool 显示);
    void 同步圈();

    Vec2 中心_{};
    float 大小_ = 50;
    bool 显示_ = false;
    GameObject* 圈_ = nullptr;  // cleared by the object's OnDestroy
    Scene* 圈场景_ = nullptr;
};

// The scene object that drives the circle each frame and carries its ring.
class 毒圈物 final : public Component {
  public:
    void Update(float dt) override;
    void OnDestroy() override;
};

毒圈& 默认毒圈();

}  // namespace fh
