#pragma once
// Button and panel effects: components that write named properties of the material that draws a
// widget's image, and tween them. The image's effect kind (widgets::Effect) decides how the properties
// look. Each acts on the widget it is tied to (挂到) and, except GetMousePosition, first gives every image
// it drives its own copy of the material so that widgets sharing one animate apart. Their tweens carry
// the component's object as tag and stop when the component or its widget goes.
//
//   btnNew->set_effect(widgets::Effect::kBand);
//   挂到<NewMat>(*btnNew);                 // the band peeks in on hover and sweeps across on a press

#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/tween.h"
#include "engine/core/vec.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/material.h"
#include "ui/presentation/element_behaviour.h"

namespace fh::ui {

// Effects that tween: their tweens go when they or their widget go, so none ever writes to a widget
// that is gone.
class 补间特效 : public 界面行为 {
  public:
    void OnDestroy() override;
    // The tag of this component's tweens.
    const void* 标签() const { return &gameObject(); }

  protected:
    void 元素已删() override;
    // The widget went first: drop every pointer into it.
    virtual void 忘记元素() {}
    // Subscribes to one of the widget's pointer events; removed again when this component goes.
    template <class A, class F>
    void 监听(A& action, F fn) {
        const int id = action.AddListener(std::move(fn));
        取消s_.push_back([&action, id] { action.RemoveListener(id); });
    }

  private:
    void 停止();
    std::vector<std::function<void()>> 取消s_;
};

// Three buttons whose labels light up under the pointer; the tied widget holds them. The buttons' names
// contain "Button_0", "Button_1" and "Button_2".
class Btn1ComputeScript : public 补间特效 {
  public:
    std::shared_ptr<widgets::Material> material;
    std::vector<std::shared_ptr<widgets::Material>> materials;
    std::vector<Color> textColor_In;
    Color textColor_Out;
    std::vector<bool> _isOverBtn = {false, false, false};
    std::vector<widgets::Button*> btns;
    std::vector<widgets::Label*> _text;

    void Start() override;
    void Update(float dt) override;
    // The button under a pointer pixel (from the top-left): 0, 1, 2, or −1.
    int 指针下按钮(Vec2 pixel) const;

  protected:
    void 忘记元素() override;
};

// A light band across the widget: peeks in on hover, sweeps across on a press.
class NewMat : public 补间特效 {
  public:
    static constexpr float BEGIN_POS = -1.6f, END_POS = 1.6f, L_POS = -1.3f, R_POS = 1.3f;
    std::shared_ptr<widgets::Material> _mat;
    Tween tween_enter;
    Tween tween_exit;
    Tween tween_down;
    bool inBtn = false;
    bool inAnim = false;

    void Start() override;
    void OnPointerEnter();
    void OnPointerExit();
    void OnPointerDown();
    float 光带() const;

  private:
    Tween 移到(float end, float duration);
};

// A texture that scrolls while hovered, on the game's frame time.
class Btn2Control : public 补间特效 {
  public:
    std::shared_ptr<widgets::Material> mat;
    float speed = 0.3f;
    float offsetValue = 0;
    bool flag = false;

    void Start() override;
    void Update(float dt) override;
};

// Feeds the pointer position into a material, shared by all its users.
class GetMousePosition : public 界面行为 {
  public:
    std::shared_ptr<widgets::Material> material;
    void Update(float dt) override;
};

// A ripple from the click point across the button.
class BtnClickWaveControl : public 补间特效 {
  public:
    std::shared_ptr<widgets::Material> material;
    widgets::Button* btn = nullptr;
    Tween sequence;
    float waveDuration = 2;
    Vec2 mouseUVPos;
    bool useSDF = false;
    Color tmp_color;
    Color targetColor;

    void Start() override;
    // A click at a pointer pixel (from the top-left).
    void OnClick(Vec2 pixel);

  protected:
    void 忘记元素() override { btn = nullptr; }
};

// A distance-field icon that swells and lights up under the pointer.
class SDFIconControl : public 补间特效 {
  public:
    std::shared_ptr<widgets::Material> mat;
    Tween sequence;
    Vec2 stepFromTo{1.25f, 0.95f};
    Vec3 scaleFromToInit{8, 4, 6};
    Color ColorEdge;
    Color ColorMain;
    Color ColorMainLight;
    std::string mainTex;

    void Start() override;
    void OnPointerEnter();
    void OnPointerExit();
};

// A row of panels (the tied widget's image children) that turn one after another, blend into a solid
// colour, and turn back, for ever.
class SliderControl : public 补间特效 {
  public:
    std::vector<std::shared_ptr<widgets::Material>> materials;
    Tween sequence;
    float time_rot = 2;
    Color solidColorOut;
    Color solidColorIn;
    float stayTime = 2;

    void Start() override;
};

// The screens' buttons: each helper sets the image's effect kind and ties the component to it. At rest
// none of them draws anything over the plain button.
NewMat* 加光带(widgets::Button& b);
// A ripple in `wave`; `fading` picks the soft ring that fades as it grows.
BtnClickWaveControl* 加涟漪(widgets::Button& b, Color wave, bool fading);
// Three buttons named "Button_0" to "Button_2" under `holder`: their labels light up in `lit` under the
// pointer and go back to `rest`, and a glow of the lit colour follows the pointer over them.
Btn1ComputeScript* 加辉光(widgets::Widget& holder, const std::vector<widgets::Button*>& three,
                          const std::vector<Color>& lit, Color rest);

}  // namespace fh::ui
