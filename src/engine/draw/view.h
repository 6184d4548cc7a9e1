// The stage as the game sees it: the frame's input, the drawing camera, the render world the renderer
// components join and the overlays drawn over them. The window's stage (engine/sdl/stage.h) is one; a
// test of battle rules makes a bare one, with no window behind it.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/draw/gfx.h"
#include "engine/draw/input.h"
#include "engine/draw/render.h"

namespace fh {

class View {
  public:
    explicit View(int width = 1280, int height = 720);
    virtual ~View();
    View(const View&) = delete;
    View& operator=(const View&) = delete;
    // The living view (the one made last), or null.
    static View* Current();

    InputState& input() { return input_; }
    gfx::Camera& camera() { return camera_; }
    gfx::RenderWorld& world() { return world_; }
    gfx::DrawList& drawList() { return draw_; }
    // The pixel size frames are drawn at.
    virtual int width() const { return width_; }
    virtual int height() const { return height_; }

    // Drawn after every renderer, above them and under the UI: the immediate-mode overlay.
    int AddOverlay(std::function<void(gfx::DrawList&)> draw);
    void RemoveOverlay(int id);

  protected:
    // The draw list of this frame: every renderer through the camera, then the overlays.
    void FillDrawList();

    InputState input_;
    gfx::Camera camera_;
    gfx::RenderWorld world_;
    gfx::DrawList draw_;

  private:
    int width_, height_;
    std::vector<std::pair<int, std::function<void(gfx::DrawList&)>>> overlays_;
    int nextOverlay_ = 0;
    View* previous_ = nullptr;
};

}  // namespace fh
