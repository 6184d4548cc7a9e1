#pragma once
// A screen under the UI root for one test, removed afterwards, with the fixed-advance measure.

#include <gtest/gtest.h>
#include <imgui.h>

#include "engine/widgets/text_layout.h"
#include "engine/widgets/ui_layer.h"
#include "engine/widgets/widget.h"

namespace fh::widgets::testing {

class ScreenTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SetTextMeasure(nullptr);
        SetScreenSize(1280, 720);
        ResetPointer();
        screen = UiRoot().Add<Widget>("Screen");
        screen->Stretch();
    }
    void TearDown() override {
        screen->Destroy();
        Widget::FlushDestroyed();
        ResetPointer();
    }
    // A press and release at one point.
    static void Tap(float x, float y) {
        PointerMove(x, y);
        PointerDown(x, y);
        PointerUp(x, y);
    }
    // Places a widget by its top-left corner in the screen.
    template <class T>
    static T* Place(T* w, float x, float y, float width, float height) {
        w->SetAnchor({0, 0});
        w->set_pivot({0, 0});
        w->set_position({x, y});
        w->set_size({width, height});
        return w;
    }

    Widget* screen = nullptr;
};

// The same screen drawn through a real ImGui context of its own, as the window host runs it; a test adds
// its fonts to the atlas.
class ImGuiScreenTest : public ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        context_ = ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        io.IniFilename = nullptr;
        io.DisplaySize = {1280, 720};
        io.DeltaTime = 1.0f / 60;
    }
    void TearDown() override {
        ScreenTest::TearDown();
        SetTextMeasure(nullptr);
        ImGui::DestroyContext(context_);
    }
    ImGuiContext* context_ = nullptr;
};

}  // namespace fh::widgets::testing
