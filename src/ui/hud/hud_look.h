#pragma once
// The battle HUD's own shades on top of the theme: the dark see-through backing of its plates over the
// map, and the label colours of available and unavailable actions.

#include "engine/core/color.h"
#include "engine/widgets/controls.h"

namespace fh::ui::hud {

// Ink that lets the map show through, at the given opacity.
constexpr Color 墨底(float alpha) {
    return Color{0.11f, 0.1f, 0.09f, alpha};
}
inline constexpr Color k可用{0, 0.9f, 0, 1};
inline constexpr Color k不可用{0.5f, 0.5f, 0.5f, 1};

// Colours a button's label: greying only colours it, each handler checks its own condition.
inline void 标签色(widgets::Button* b, const Color& c) {
    if (widgets::Label* l = b ? b->label() : nullptr) l->set_color(c);
}

}  // namespace fh::ui::hud
