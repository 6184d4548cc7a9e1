/*
 * Reads the current stage's input into one pointer record, with the first touch taking precedence
 * over the mouse.
 */
#include "ui/effects/pointer.h"

#include "engine/draw/input.h"
#include "engine/draw/view.h"

namespace fh::ui {

指针状态 当前指针() {
    指针状态 p;
    View* stage = View::Current();
    if (!stage) return p;
    const InputState& in = stage->input();
    p.screenHeight = float(in.screenHeight());
    if (in.touchCount() > 0) {
        const Touch& t = in.GetTouch(0);
        p.position = t.position;
        p.pressed = t.phase == TouchPhase::Began;
        p.released = t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
        // A finger that lifts this frame is released and not held, so a drag that tests held skips
        // that frame.
        p.held = !p.released;
        return p;
    }
    p.position = in.mousePosition().xy();
    p.pressed = in.GetMouseButtonDown(0);
    p.released = in.GetMouseButtonUp(0);
    p.held = in.GetMouseButton(0);
    return p;
}

}  // namespace fh::ui
