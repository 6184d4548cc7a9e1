#include "ui/esc_key.h"

#include "engine/draw/view.h"

namespace fh::ui {

bool 键按下(Key k) {
    View* stage = View::Current();
    return stage && stage->input().TakeKeyDown(k);
}

}  // namespace fh::ui
