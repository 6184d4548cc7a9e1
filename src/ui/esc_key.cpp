#include "ui/esc_key.h"

#include "engine/draw/input.h"
#include "engine/draw/view.h"

namespace fh::ui {

bool Esc按下() {
    View* stage = View::Current();
    return stage && stage->input().GetKeyDown(Key::Escape);
}

}  // namespace fh::ui
