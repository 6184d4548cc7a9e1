#pragma once
// A scene component that acts on a screen element (a widget) instead of, or besides, its own object.
// Screens' widgets and scene objects live apart, so the two are tied: when the element is deleted (its
// screen went away) the behaviour's object is destroyed too, and when the behaviour goes first it no
// longer touches the element. Neither ever sees the other dangling.
//
//   auto* pulse = 挂到<涨缩>(*mark);          // a new object under "Canvas0" with 涨缩 acting on `mark`

#include <string>

#include "engine/core/scene.h"
#include "engine/widgets/widget.h"

namespace fh::ui {

class 界面行为 : public Component {
  public:
    ~界面行为() override;
    // The element acted on; null when the behaviour acts on its own object (or its element is gone).
    widgets::Widget* ui() const { return ui_; }
    // Ties this behaviour to `w` (null unties it). Called once its object exists.
    void 绑定(widgets::Widget* w);
    void OnDestroy() override;

  protected:
    // The element was deleted under the behaviour; the default destroys the behaviour's object.
    virtual void 元素已删();

  private:
    friend class 元素钩;
    widgets::Widget* ui_ = nullptr;
    class 元素钩* hook_ = nullptr;
};

// The object such behaviours live on: a new one under the screens' "Canvas0".
GameObject* 行为物体(std::string name);

// An object under "Canvas0" carrying a new T that acts on `w`.
template <class T>
T* 挂到(widgets::Widget& w, std::string name = "行为") {
    GameObject* g = 行为物体(std::move(name));
    T* t = g->AddComponent<T>();
    t->绑定(&w);
    return t;
}

}  // namespace fh::ui
