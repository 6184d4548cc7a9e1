#pragma once
// The Esc key as the screens after a battle read it: a press presses the screen's leave button.

namespace fh::ui {

// True in the frame the Esc key went down in the window (or the headless input).
bool Esc按下();

}  // namespace fh::ui
