#pragma once
// A scene driven in frames of 0.1 s real time on a 1280 × 720 screen; widgets destroyed in a frame are
// deleted at its end, as the window's loop does.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/widgets/ui_layer.h"
#include "game/battle/global.h"
#include "game/skills/person_notice.h"
#include "ui/ui_manager.h"

namespace fh::ui {

class FrameTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Time::Reset();
        Time::timeScale = 1;
        widgets::SetScreenSize(1280, 720);
        widgets::ResetPointer();
    }
    void TearDown() override {
        全局::O = nullptr;
        UIManager::O().Clear();
        scene.Clear();
        widgets::Widget::FlushDestroyed();
        for (widgets::Widget* w : owned_) w->Destroy();
        owned_.clear();
        if (widgets::Widget* layer = widgets::UiRoot().Find("通知层")) layer->Destroy();
        widgets::Widget::FlushDestroyed();
        Set界面通知(nullptr);
        Time::timeScale = 1;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            scene.Frame(0.1f);
            widgets::Widget::FlushDestroyed();
        }
    }
    // A widget on the screen, removed after the test.
    widgets::Widget& Element(std::string name = "元素") {
        auto* w = widgets::UiRoot().Add<widgets::Widget>(std::move(name));
        w->set_size({40, 20});
        owned_.push_back(w);
        return *w;
    }

    Scene scene;
    std::vector<widgets::Widget*> owned_;
};

}  // namespace fh::ui
