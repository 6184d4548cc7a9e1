/*
 * Ties a behaviour to a screen element through a hidden child widget, so that whichever side goes
 * first clears the pointers the other holds.
 */
#include "ui/presentation/element_behaviour.h"

#include "ui/ui_manager.h"

namespace fh::ui {

// A hidden child of the element: deleted with it, it tells the behaviour.
class 元素钩 final : public widgets::Widget {
  public:
    元素钩(std::string name, 界面行为* owner) : Widget(std::move(name)), owner_(owner) {
        SetActive(false);
        set_size({0, 0});
    }
    ~元素钩() override {
        if (界面行为* o = owner_) {
            owner_ = nullptr;
            o->hook_ = nullptr;
            o->ui_ = nullptr;
            o->元素已删();
        }
    }
    界面行为* owner_;
};

界面行为::~界面行为() {
    绑定(nullptr);
}

void 界面行为::绑定(widgets::Widget* w) {
    if (hook_) {
        // Cleared before Destroy, so that the old hook's destructor finds no owner and an untied
        // or re-tied behaviour is not told its element was deleted.
        hook_->owner_ = nullptr;
        hook_->Destroy();
        hook_ = nullptr;
    }
    ui_ = w;
    if (w) hook_ = w->Add<元素钩>("行为钩", this);
}

void 界面行为::OnDestroy() {
    绑定(nullptr);
}

void 界面行为::元素已删() {
    if (!destroyed()) Destroy(&gameObject());
}

GameObject* 行为物体(std::string name) {
    return GameObject::Create(std::move(name), UIManager::O().canvasTrans());
}

}  // namespace fh::ui
