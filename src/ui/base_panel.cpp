#include "ui/base_panel.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/widgets/ui_layer.h"

namespace fh::ui {

void BasePanel::Awake() {
    if (!canvasGroup) {
        canvasGroup = widgets::UiRoot().Add<widgets::Widget>(PanelName());
        canvasGroup->Stretch();
    }
    Build(*canvasGroup);
}

void BasePanel::OnDestroy() {
    if (canvasGroup) canvasGroup->Destroy();
    canvasGroup = nullptr;
}

void BasePanel::ShowMe() {
    isShow = true;
    if (canvasGroup) {
        canvasGroup->set_alpha(0);
        canvasGroup->set_blocks_raycasts(true);
    }
}

void BasePanel::HideMe(std::function<void()> callBack) {
    isShow = false;
    if (canvasGroup) {
        canvasGroup->set_alpha(1);
        canvasGroup->set_blocks_raycasts(false);
    }
    hideCallBack = std::move(callBack);
    alphaSpeed = 4.0f / std::max(Time::timeScale, 0.1f);
}

void BasePanel::FadeStep(float dt) {
    if (!canvasGroup) return;
    if (isShow) {
        if (canvasGroup->alpha() != 1) canvasGroup->set_alpha(1);
        if (!canvasGroup->blocks_raycasts()) canvasGroup->set_blocks_raycasts(true);
        return;
    }
    float a = canvasGroup->alpha() - alphaSpeed * dt;
    if (a > 0) {
        canvasGroup->set_alpha(a);
        return;
    }
    canvasGroup->set_alpha(0);
    // Taken out first: the callback destroys this screen, and a later HideMe brings its own.
    if (auto cb = std::move(hideCallBack)) {
        hideCallBack = nullptr;
        cb();
    }
}

void BasePanel::Update(float dt) {
    FadeStep(dt);
    if (!destroyed()) Tick(dt);
}

}  // namespace fh::ui
