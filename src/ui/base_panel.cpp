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
    // While the game is paused the fade runs on real time, a quarter second as at any speed: a screen
    // closed over a paused battle (a reward offer open) must not stay drawn over it.
    const float step = Time::timeScale > 0 ? alphaSpeed * dt : 4.0f * Time::unscaledDeltaTime;
    float a = canvasGroup->alpha() - step;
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
