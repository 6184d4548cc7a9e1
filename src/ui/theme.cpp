#include "ui/theme.h"

namespace fh::ui::theme {

widgets::Image* 面板(widgets::Widget& parent, std::string name, Color color, float rounding) {
    auto* img = parent.Add<widgets::Image>(std::move(name));
    img->set_tint(color);
    img->set_rounding(rounding);
    return img;
}

widgets::Label* 文字(widgets::Widget& parent, std::string name, std::string_view text, float size, Color color) {
    auto* l = parent.Add<widgets::Label>(std::move(name), text);
    l->set_font_size(size);
    l->set_color(color);
    return l;
}

widgets::Button* 按钮(widgets::Widget& parent, std::string name, std::string_view text, Color color, float size) {
    auto* b = parent.Add<widgets::Button>(std::move(name), text);
    b->set_tint(color);
    b->set_rounding(6);
    if (widgets::Label* l = b->label()) {
        l->set_font_size(size);
        l->set_color(纸);
        l->set_h_align(widgets::HAlign::kCenter);
        l->set_v_align(widgets::VAlign::kMiddle);
    }
    return b;
}

void 放(widgets::Widget& w, fh::Vec2 anchor, fh::Vec2 position, fh::Vec2 size, fh::Vec2 pivot) {
    w.SetAnchor(anchor);
    w.set_pivot(pivot);
    w.set_position(position);
    w.set_size(size);
}

}  // namespace fh::ui::theme
