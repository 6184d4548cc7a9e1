// The ImGui host: owns the ImGui context, builds the font atlas through the widget layer, feeds it the
// frame's input and runs the widget tree between NewFrame and Render. The canvas draws the result.
#pragma once

#include <string>

#include "engine/draw/input.h"

struct ImGuiContext;

namespace fh {

class UiHost {
  public:
    UiHost();
    ~UiHost();
    UiHost(const UiHost&) = delete;
    UiHost& operator=(const UiHost&) = delete;

    // The game's CJK font, or ImGui's default font when it is missing (logged by the widget layer).
    // Returns whether the CJK font loaded. The atlas is built here; the canvas uploads it.
    // `fontPath` replaces the game's font file (tests); empty keeps it.
    bool BuildFonts(const std::string& fontPath = {});
    bool cjkFont() const { return cjk_; }

    // Hands this frame's input and pixel size to the UI; the UI frame itself starts in Render.
    void NewFrame(const InputState& input, int width, int height, float dt);
    // Builds the atlas again when a text registered since the last build has a glyph it lacks. Returns
    // whether it did; the canvas must then upload the atlas before Render.
    bool UpdateFonts();
    // Starts the UI frame (ImGui::NewFrame, after UpdateFonts), draws the widget tree and ends the frame
    // (ImGui::Render); the canvas can draw it afterwards. The frame starts this late so that texts the
    // scene set during its update are in the atlas the frame draws with.
    void Render();
    // Whether the UI wants the pointer (a widget under it, or a drag that began on one).
    bool WantsPointer() const;
    // Whether the pointer (or the first touch) of `in` is over a widget, or a press that began on one
    // still holds it: what the stage tells the map's input each frame.
    static bool PointerOverWidgets(const InputState& in);

    ImGuiContext* context() const { return ctx_; }

  private:
    ImGuiContext* ctx_ = nullptr;
    ImGuiContext* previous_ = nullptr;
    bool cjk_ = false;
    std::string fontPath_;
    bool inFrame_ = false;
    // A press and release in one frame reach ImGui as a press now and a release next frame.
    bool pendingRelease_[InputState::kButtons] = {};
    std::string clipboard_;  // keeps the pasted text alive for ImGui
};

}  // namespace fh
