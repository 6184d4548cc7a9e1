// One frame of the game, the same in the window and headless: UI frame start, the scene's update, particles,
// audio clocks, the widget tree, then drawing to the canvas when there is one.
#pragma once

#include <functional>
#include <memory>

#include "engine/draw/gfx.h"
#include "engine/draw/view.h"
#include "engine/sdl/audio.h"
#include "engine/sdl/canvas.h"
#include "engine/sdl/ui_host.h"

namespace fh {

struct StageOptions {
    int width = 1280, height = 720;  // used when there is no canvas
    gfx::Rgba clearColor{0.16f, 0.2f, 0.15f, 1};
    AudioOptions audio;
};

class Stage : public View {
  public:
    // `canvas` may be null: nothing is drawn, everything else runs.
    Stage(std::unique_ptr<Canvas> canvas, StageOptions options = {});
    ~Stage() override;
    // The living view when it is a stage, or null.
    static Stage* Current();

    UiHost& ui() { return ui_; }
    AudioSystem& audio() { return audio_; }
    Canvas* canvas() { return canvas_.get(); }
    // Attaches (or with null, detaches) the canvas frames are drawn to.
    void SetCanvas(std::unique_ptr<Canvas> canvas);
    int width() const override;
    int height() const override;

    // Call before the frame's events reach input().
    void BeginInput();
    // Runs one frame of `unscaledDt` real seconds; `update` runs the scene (Scene::Frame) and returns the
    // scaled frame time it used (for particles).
    void Frame(float unscaledDt, const std::function<float(float)>& update);
    int64_t frames() const { return frames_; }
    // Whether frames are drawn to the canvas (on by default). A frame that is not drawn still runs
    // everything else, uploads the font and is held to the canvas' text check.
    bool drawing() const { return drawing_; }
    void set_drawing(bool on) { drawing_ = on; }

  private:
    std::unique_ptr<Canvas> canvas_;
    StageOptions options_;
    UiHost ui_;
    AudioSystem audio_;
    int64_t frames_ = 0;
    bool drawing_ = true;
    bool drewLast_ = false;
};

}  // namespace fh
