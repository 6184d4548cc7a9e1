#pragma once
// The map's input: a drag from the player's cities to a target, taps on cities, and the map camera's pan
// and zoom by mouse, wheel and touch, kept inside the map's bounds.
//
//   auto* in = root->AddComponent<InputX>();   // registers itself as the drag source of 全局.划线操作
//   in->cameraX = camObj->GetComponent<OrthoCamera>();  // else the main camera
//   in->输入 = &stage.input();                          // else the current stage's input

#include <vector>

#include "engine/core/scene.h"
#include "engine/core/vec.h"
#include "game/battle/commands.h"

namespace fh {

class InputState;
class OrthoCamera;
class 城;

class InputX : public Component, public 划线输入 {
  public:
    static constexpr float k最小尺寸 = 0.5f, k最大尺寸 = 17.f;
    static constexpr float k左 = -38.f, k右 = 38.f, k下 = -34.5f, k上 = 34.f;
    static constexpr float k相机z = -10.f;

    static inline InputX* O = nullptr;

    城* 所点城 = nullptr;
    城* 目标城_ = nullptr;
    bool 按下 = false;
    Vec3 pos, pos1, oldPos, nowPos;
    Vec3 oldPos0, nowPos0, oldPos1, nowPos1;
    Vec3 鼠标按下位置{-100, -100, 0};
    OrthoCamera* cameraX = nullptr;  // null: the main camera
    InputState* 输入 = nullptr;      // null: the current stage's input
    GameObject* 剑标 = nullptr;      // the sword marker; made in Awake when none is given

    // Registers the drag source and the manager's reset hook (its 输入重置) when there is a manager.
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void Update(float dt) override;

    // 划线输入
    const std::vector<城*>& 经过城() const override { return 经过城_; }
    城* 目标城() const override { return 目标城_; }
    bool 在UI上() const override { return IsPointerOverUIElement(); }
    城* 城在屏幕点(Vec3 screen) const override;
    void clear经过城() override;

    // The pointer (first touch, else the mouse) is over a shown widget, or a widget holds the press.
    static bool IsPointerOverUIElement();
    // Keeps the view inside the map's bounds; the left and lower edges win when the view is larger.
    void FitCamera();
    // Zooms by `delta` in orthographic size around the screen point, which stays over the same world point.
    void 缩放(float delta, Vec3 screenAnchor);

    OrthoCamera* 相机() const;

  private:
    void 挂接();
    InputState* 当前输入() const;
    Vec3 世界点(Vec3 screen) const;
    void 高亮(城* c) const;
    void 清除高亮(城* c) const;
    void 按下处理(Vec3 screen);
    void 松开处理(Vec3 screen);
    void 按住处理(Vec3 screen);

    std::vector<城*> 经过城_;
    bool 按在UI上_ = false;  // the press landed on the HUD: the map leaves this press alone
};

}  // namespace fh
