#pragma once
// The pointer as the widget effects read it: the mouse, or the first touch on a touch screen, in screen
// pixels with the origin at the lower left (depth 0), and the primary button's press and release, each
// only in the frame it happens.

#include "engine/core/vec.h"

namespace fh::ui {

struct 指针状态 {
    Vec2 position;  // origin lower left
    bool pressed = false;
    bool released = false;
    bool held = false;
    float screenHeight = 0;
    // The point in pixels from the top-left corner, as the widget tree counts.
    Vec2 Pixel() const { return {position.x, screenHeight - position.y}; }
};

// This frame's pointer; all zero and nothing pressed without a stage.
指针状态 当前指针();

}  // namespace fh::ui
