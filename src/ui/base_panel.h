#pragma once
// A screen: a scene object under "Canvas0" whose widgets live under the widget root. Screens are reached
// only through UIManager, which makes them from their template, keeps one per class, and after a hide
// fades them out and destroys them.

#include <functional>
#include <string>

#include "engine/core/scene.h"
#include "engine/widgets/widget.h"

namespace fh::ui {

class BasePanel : public Component {
  public:
    // The screen's widgets; its alpha is the screen's fading group.
    widgets::Widget* canvasGroup = nullptr;
    // Opacity lost per second of game time while fading out.
    float alphaSpeed = 4;
    bool isShow = false;
    std::function<void()> hideCallBack;

    // Creation: makes the fading group under the widget root and lets the screen build its widgets.
    void Awake() final;
    // First frame: the screen wires its controls.
    void Start() final { Init(); }
    // The fade, then the screen's own per-frame work.
    void Update(float dt) final;
    // The widgets go with the screen.
    void OnDestroy() override;

    virtual void ShowMe();
    virtual void HideMe(std::function<void()> callBack);

    // The screen's class name without namespace ("游戏Panel"): the registry key and the template's name.
    virtual const char* PanelName() const = 0;

    // The fade step alone (also what Update runs first).
    void FadeStep(float dt);
    // True while the screen fades out: it takes no input then, so a double press never acts twice.
    bool FadingOut() const { return !isShow; }

  protected:
    // Builds the screen's widgets under canvasGroup (its layout); runs at creation, before ShowMe.
    virtual void Build(widgets::Widget& root) { (void)root; }
    virtual void Init() = 0;
    // The screen's own per-frame work, after the fade step; dt is game time.
    virtual void Tick(float dt) { (void)dt; }
};

}  // namespace fh::ui
