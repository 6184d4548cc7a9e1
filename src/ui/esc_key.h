#pragma once
// Desktop keys as the screens read them: a press presses one of the screen's buttons. Each press acts
// once: the first screen that takes it in a frame has it, so a screen opened or uncovered by the press
// does not take the same press again.

#include "engine/draw/input.h"

namespace fh::ui {

// True in the frame key k went down in the window (or the headless input), for the first caller only;
// never while a text field is being typed into.
bool 键按下(Key k);
inline bool Esc按下() {
    return 键按下(Key::Escape);
}

}  // namespace fh::ui
