#pragma once
// The game run headless as a player runs it: the runner with its stage, the game's start-up, a scene, and
// clicks and typing through the scripted input, frame by frame.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "app/app.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/draw/components.h"
#include "engine/headless/headless.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/label.h"
#include "engine/widgets/ui_layer.h"
#include "game/battle/global.h"
#include "ui/ui_manager.h"

namespace fh::app {

class HeadlessPlay : public ::testing::Test {
  protected:
    void SetUp() override { Log::SetStderr(false); }
    void TearDown() override {
        ui::UIManager::O().Clear();
        if (scene_) scene_->Frame(0);
        widgets::Widget::FlushDestroyed();
        scene_.reset();
        runner_.reset();
        Log::SetStderr(true);
        Time::timeScale = 1;
    }
    // The runner and the game's start-up on the private folder `home`, then a fresh scene.
    void StartUp(const fs::path& home) {
        auto r = headless::Runner::Create({});
        ASSERT_TRUE(r) << r.message();
        runner_ = std::move(r).value();
        Options opt;
        opt.dataDir = home;
        ASSERT_TRUE(Startup(opt, &runner_->stage()));
        Time::Reset();
        scene_ = std::make_unique<Scene>();
    }
    // The same, then the game scene every screen and battle lives in; its game manager.
    全局* StartGame(const fs::path& home) {
        StartUp(home);
        return runner_ ? BuildGameScene(runner_->stage()).manager : nullptr;
    }
    void Frames(int n) {
        runner_->Run(n, [&](float d) {
            scene_->Frame(d);
            if (OrthoCamera* cam = OrthoCamera::Main()) cam->ApplyToStage();
            return Time::deltaTime;
        });
    }
    // A click on a screen point, then a few frames.
    void Tap(Vec2 at) {
        runner_->script().Click(runner_->frame(), at);
        Frames(3);
    }
    // A click on a shown widget, as the pointer would make it, then a few frames.
    void Click(widgets::Widget* w) {
        ASSERT_NE(w, nullptr);
        ASSERT_TRUE(w->ActiveInHierarchy()) << w->Path();
        widgets::UiRoot().RebuildLayout();
        Tap(w->ScreenRect().Center());
    }
    // Clicks a text field, deletes what it shows, types and presses Enter.
    void Type(widgets::TextInput* t, const std::string& s) {
        Click(t);
        for (size_t i = 0; i < t->text().size(); ++i) {
            runner_->script().Tap(runner_->frame(), Key::Backspace);
            Frames(2);
        }
        runner_->script().Type(runner_->frame(), s);
        Frames(2);
        runner_->script().Press(runner_->frame(), Key::Enter);
        Frames(3);
    }
    // A shown button with this caption anywhere under `w`.
    static widgets::Button* ButtonNamed(widgets::Widget& w, std::string_view text) {
        if (auto* b = dynamic_cast<widgets::Button*>(&w); b && b->ActiveInHierarchy() && b->label() &&
                                                          b->label()->text() == text)
            return b;
        for (size_t i = 0; i < w.child_count(); ++i)
            if (auto* b = ButtonNamed(*w.child(i), text)) return b;
        return nullptr;
    }

    std::unique_ptr<headless::Runner> runner_;
    std::unique_ptr<Scene> scene_;
};

}  // namespace fh::app
