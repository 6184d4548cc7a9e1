#pragma once
// Small presentation behaviours of screens and map objects (the map's skill effects have theirs in
// game/battle/map_effects.h). All run on the game's scaled frame time,
// so they stand still while the game is paused, and read their fields every frame.
//
//   auto* s = panel.Add<调整项>("一键上限");  s->Init(1, 1, kinds + 1);   // stepper; read s->v
//   挂到<自动关闭>(*tipPanel)->life = 3;        // hides the panel after 3 s of game time
//   挂到<跟随显示>(*nameTag)->target = ObjectRef(city);  // keeps a widget over a world object
//
// Behaviours that act on a widget are tied to it with 挂到 (element_behaviour.h); the others act on their
// own scene object.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/vec.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/label.h"
#include "ui/presentation/element_behaviour.h"

namespace fh {
class OrthoCamera;
}  // namespace fh

namespace fh::ui {

// A button whose label text can be set from outside (templates bind Set to events).
class 变字Button : public widgets::Button {
  public:
    explicit 变字Button(std::string name = {}, std::string_view text = {}) : Button(std::move(name), text) {}
    // The first text label among the button's shown children (cached); null when there is none.
    widgets::Label* Text();
    void Set(std::string_view text);

  private:
    widgets::Label* _cachedText = nullptr;
};

// A stepper for a bounded integer: 左 steps down, 右 up, word shows the value or its entry of 显.
class 调整项 : public widgets::Widget {
  public:
    explicit 调整项(std::string name = {});

    widgets::Button* 左 = nullptr;
    widgets::Button* 右 = nullptr;
    widgets::Label* word = nullptr;
    int v = 0;
    int min = 0;
    int max = 0;
    std::optional<std::vector<std::string>> 显;

    void Init(int x, int min, int max, std::optional<std::vector<std::string>> l = std::nullopt);
    // Clamps x to [min, max], stores it in v and shows it.
    void Re(int x);
};

// Scales its object (or element) with the camera's zoom: (缩放x, 缩放y) at orthographic size 6.
class 大小调整 : public 界面行为 {
  public:
    ComponentRef<OrthoCamera> CameraX;  // unset: the main camera
    float 缩放x = 0;
    float 缩放y = 0;
    float MIN = 6;
    float MAX = 12;

    void Start() override;
    void Update(float dt) override;
};

// Turns its object about its depth axis.
class 旋转 : public Component {
  public:
    float speed = 50;  // degrees per second
    void Update(float dt) override;
};

// Hides its object (or element) after life seconds shown; showing it again starts a new life.
class 自动关闭 : public 界面行为 {
  public:
    float life = 3;
    float t = 0;

    void Update(float dt) override;
};

// Keeps a screen element over a world object; parked at (−100, −100) when the object's screen point is
// under 180 pixels from the bottom edge.
class 跟随显示 : public 界面行为 {
  public:
    ComponentRef<OrthoCamera> Camera;  // unset: the main camera
    ObjectRef target;
    Vec3 偏移;

    void Update(float dt) override;
};

}  // namespace fh::ui
