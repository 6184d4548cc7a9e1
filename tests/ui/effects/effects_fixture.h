#pragma once
// A scene with a stage for its pointer, driven in frames of 1/60 s: the pointer's events go into the
// stage's input before the frame, and into the widget tree after it, as the window's frame does.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/core/tween.h"
#include "engine/sdl/stage.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/ui_layer.h"
#include "ui/ui_manager.h"

namespace fh::ui {

class EffectsTest : public ::testing::Test {
  protected:
    static constexpr float kFrame = 1.0f / 60;

    void SetUp() override {
        Time::Reset();
        Time::timeScale = 1;
        widgets::SetScreenSize(1280, 720);
        widgets::ResetPointer();
        Tweens::KillAll();
        Log::SetStderr(false);
        stage = std::make_unique<Stage>(nullptr);
    }
    void TearDown() override {
        UIManager::O().Clear();
        scene.Clear();
        for (widgets::Widget* w : owned_) w->Destroy();
        owned_.clear();
        widgets::Widget::FlushDestroyed();
        scene.Frame(0);
        Tweens::KillAll();
        stage.reset();
        Time::timeScale = 1;
        Log::SetStderr(true);
    }
    // Frames with the pointer where it is; `down` and `up` press and release it in the first one.
    void Frames(int n, bool down = false, bool up = false) {
        for (int i = 0; i < n; ++i) {
            stage->BeginInput();
            InputState& in = stage->input();
            in.MouseMove(at_.x, at_.y);
            if (i == 0 && down) in.MouseButton(0, true);
            if (i == 0 && up) in.MouseButton(0, false);
            scene.Frame(kFrame);
            widgets::PointerMove(at_.x, at_.y);
            if (i == 0 && down) widgets::PointerDown(at_.x, at_.y);
            if (i == 0 && up) widgets::PointerUp(at_.x, at_.y);
            widgets::Widget::FlushDestroyed();
        }
    }
    // Frames lasting about `seconds`.
    void For(float seconds) { Frames(static_cast<int>(std::lround(seconds / kFrame))); }
    void MoveTo(Vec2 pixel) {
        at_ = pixel;
        Frames(1);
    }
    void Press() { Frames(1, true); }
    void Release() { Frames(1, false, true); }

    // A widget of type T on the screen at a top-left corner, removed after the test.
    template <class T = widgets::Widget, class... A>
    T* Place(widgets::Widget* parent, std::string name, Vec2 pos, Vec2 size, A&&... args) {
        widgets::Widget& p = parent ? *parent : widgets::UiRoot();
        T* w = p.Add<T>(std::move(name), std::forward<A>(args)...);
        w->SetAnchor({0, 0});
        w->set_pivot({0, 0});
        w->set_position(pos);
        w->set_size(size);
        if (!parent) owned_.push_back(w);
        return w;
    }

    Scene scene;
    std::unique_ptr<Stage> stage;
    Vec2 at_{-1, -1};
    std::vector<widgets::Widget*> owned_;
};

}  // namespace fh::ui
