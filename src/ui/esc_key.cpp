#include "ui/esc_key.h"

#include "engine/draw/view.h"
#include "engine/widgets/controls.h"

namespace fh::ui {

bool 键按下(Key k) {
    // A field being typed into has the keyboard: Esc there drops the typing, not the screen and
    // its unsaved work.
    if (widgets::TextInput::AnyEditing()) return false;
    View* stage = View::Current();
    return stage && stage->input().TakeKeyDown(k);
}

}  // namespace fh::ui
