#pragma once
// The screens' one look: colours of the period (lacquer red, ink, old paper, jade, gold) and the few
// builders every screen uses, so that panels, buttons and titles match across screens.

#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/label.h"
#include "engine/widgets/widget.h"

namespace fh::ui::theme {

inline constexpr Color 墨 = Color::FromBytes(0x1c, 0x19, 0x17);       // ink: screen backdrops
inline constexpr Color 墨浅 = Color::FromBytes(0x2e, 0x29, 0x25);     // panels on the backdrop
inline constexpr Color 纸 = Color::FromBytes(0xef, 0xe4, 0xcc);       // paper: text on dark
inline constexpr Color 纸暗 = Color::FromBytes(0xb8, 0xab, 0x8f);     // secondary text
inline constexpr Color 朱 = Color::FromBytes(0xa8, 0x2e, 0x24);       // vermilion: main buttons
inline constexpr Color 朱亮 = Color::FromBytes(0xc8, 0x45, 0x32);     // hovered
inline constexpr Color 金 = Color::FromBytes(0xd4, 0xa8, 0x4a);       // gold: titles, frames
inline constexpr Color 玉 = Color::FromBytes(0x4f, 0x8a, 0x74);       // jade: secondary buttons, on
inline constexpr Color 赭 = Color::FromBytes(0x8a, 0x5a, 0x32);       // ochre
inline constexpr Color 灰 = Color::FromBytes(0x6f, 0x6a, 0x64);       // disabled
inline constexpr Color 遮罩 = Color{0, 0, 0, 0.55f};                  // behind popups
// The plain red and grey the rules give a warning or an unavailable choice.
inline constexpr Color 红字 = Color{1, 0, 0, 1};
inline constexpr Color 灰字 = Color{0.5f, 0.5f, 0.5f, 1};

inline constexpr float 字小 = 18, 字中 = 22, 字大 = 28, 字题 = 40;

// A filled rectangle (a panel, a bar, a backdrop) under `parent`.
widgets::Image* 面板(widgets::Widget& parent, std::string name, Color color = 墨浅, float rounding = 6);
// A label in the paper colour with the given size.
widgets::Label* 文字(widgets::Widget& parent, std::string name, std::string_view text, float size = 字中,
                      Color color = 纸);
// A button: vermilion by default, its label in paper, centred.
widgets::Button* 按钮(widgets::Widget& parent, std::string name, std::string_view text, Color color = 朱,
                       float size = 字中);
// Places a widget by one anchor and pivot at an offset (screen pixels, y down), with a size.
void 放(widgets::Widget& w, fh::Vec2 anchor, fh::Vec2 position, fh::Vec2 size, fh::Vec2 pivot = {0.5f, 0.5f});

// A button with a picture (*pic) on its left and a two-line label beside it, at the bottom of parent.
widgets::Button* 图钮(widgets::Widget& parent, const char* name, Color color, float x, widgets::Image** pic);

}  // namespace fh::ui::theme
