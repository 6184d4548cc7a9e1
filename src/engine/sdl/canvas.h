// Where a frame is drawn: a window (SDL_Renderer, hardware where available) or an offscreen surface
// drawn by SDL's software renderer. The game's sprites come as a gfx::DrawList, the UI as ImGui's draw
// data, which our own small backend turns into SDL_RenderGeometry calls.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/files.h"
#include "engine/core/result.h"
#include "engine/draw/gfx.h"

namespace fh {

class InputState;

struct WindowOptions {
    std::string title = "烽火";
    int width = 1280;
    int height = 720;
    bool resizable = true;
    bool vsync = true;
};

class Canvas {
  public:
    static Result<std::unique_ptr<Canvas>> OpenWindow(const WindowOptions& options);
    static Result<std::unique_ptr<Canvas>> OpenOffscreen(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    int width() const;
    int height() const;
    bool offscreen() const;
    // "software", "opengl" ... as SDL names it.
    std::string rendererName() const;

    // Window only: moves SDL's pending events into `input`. False once the window was asked to close.
    bool PollEvents(InputState& input);
    // Window only: full screen on the desktop's size, or back to the window (F11 in PollEvents).
    void ToggleFullscreen();
    bool fullscreen() const;
    // Chinese input: the IME delivers committed text as text input while this is on.
    void SetTextInput(bool on);

    void Clear(gfx::Rgba color);
    // Sprites and world text: world items through the camera, pixel items as they are. Text uses the
    // UI font atlas of the current ImGui context; without one, text is skipped (logged once).
    void Draw(const gfx::DrawList& list, const gfx::Camera& camera);
    // Uploads the current ImGui context's font atlas when it was built since the last upload, and gives
    // the atlas its texture. Call before ImGui::NewFrame: the frame's draw commands take the texture then.
    void UploadFont();
    // The atlas build the font texture holds (widgets::FontBuild), 0 without a texture.
    unsigned fontBuild() const;
    // The current ImGui context's last rendered frame (ImGui::Render must have run). Runs the text check
    // first when it is on.
    void DrawUi();

    // The text check: every glyph quad the widget tree drew must come from the atlas build the font
    // texture holds, be drawn with that texture, and carry that build's rectangle for its code point.
    // Off until turned on; turning it on forgets earlier faults.
    void SetTextCheck(bool on);
    // Checks the last rendered UI frame without drawing it (frames that are stepped but not shown).
    void CheckUiText();
    // What the check found, a line per fault (the first few of each frame); empty when all was right.
    const std::vector<std::string>& textFaults() const;
    void Present();

    // The drawn pixels, RGBA, row by row from the top. A window's are only sure before Present.
    std::vector<uint8_t> ReadPixels() const;
    // A window keeps the pixels of each frame it presents, read just before presenting (tests compare
    // them with the offscreen canvas). Off by default.
    void SetKeepPresented(bool on);
    const std::vector<uint8_t>& presentedPixels() const;
    Result<void> SavePng(const fs::path& path) const;

    struct Impl;

  private:
    explicit Canvas(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

// Writes RGBA pixels as a PNG (atomically: a temporary file, then a rename).
Result<void> WritePng(const fs::path& path, const std::vector<uint8_t>& rgba, int width, int height);

}  // namespace fh
