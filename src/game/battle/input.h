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
class View;
namespace gfx {
class DrawList;
}
class 城;

// What the map input asks of the map editor while 全局.mapping is on; the editor's screen installs itself.
class 地编接口 {
  public:
    virtual ~地编接口() = default;
    virtual bool 迁移开() const = 0;
    virtual bool 筑城开() const = 0;
    virtual bool 范围开() const = 0;
    virtual void 新建城市(Vec2 pos) = 0;
    virtual void 更换选城(城* c) = 0;
    virtual void 逆转禁用(城* c) = 0;
    virtual void 显示势力统计() = 0;
    virtual void 更新按钮() = 0;
};
void 设置地编(地编接口* e);
// A box by its corner with the smaller coordinates and its size.
struct 选框 {
    Vec2 pos;
    Vec2 size;
};
地编接口* 当前地编();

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
    // The editor's range box is being dragged (drawn by the overlay).
    bool shouldDrawSelectionBox = false;
    // Cities closer than this to a dropped or built city's point block it.
    static constexpr float k最近距离 = 2.5f;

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

    // The editor's range toggle: every city inside the world box between the two screen points, edges
    // included, is toggled; then the statistics and the buttons are refreshed.
    void 处理城市禁用(Vec3 start, Vec3 end);
    // The range box in overlay pixels (origin upper left): top-left corner and size.
    选框 GetSelectionRect(Vec3 start, Vec3 end) const;
    // The same box in world units: lower-left corner and size.
    选框 GetWorldSelectionRect(Vec3 start, Vec3 end) const;

  private:
    void 挂接();
    InputState* 当前输入() const;
    Vec3 世界点(Vec3 screen) const;
    void 高亮(城* c) const;
    void 清除高亮(城* c) const;
    void 按下处理(Vec3 screen);
    // False when the rest of the frame's input is skipped (an editor drop refused).
    bool 松开处理(Vec3 screen);
    bool 编辑松开(地编接口& e, Vec3 screen);
    void 按住处理(Vec3 screen);
    void DrawSelectionBox(gfx::DrawList& dl) const;
    void 校正相机z();

    std::vector<城*> 经过城_;
    bool 按在UI上_ = false;  // the press landed on the HUD: the map leaves this press alone
    Vec3 指针_{};            // the pointer's screen point this frame, for the range box
    int overlay_ = -1;
    View* overlayView_ = nullptr;
};

}  // namespace fh
