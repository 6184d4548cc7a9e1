#include "ui/esc_key.h"

#include "engine/draw/input.h"
#include "engine/sdl/stage.h"

namespace fh::ui {

bool Esc按下() {
    Stage* stage = Stage::Current();
    return stage && stage->input().GetKeyDown(Key::Escape);
}

}  // namespace fh::ui
