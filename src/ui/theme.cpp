/*
 * Builds the styled widgets that screens are put together from. A builder adds a child to the
 * parent it is given, sets its look and returns the pointer, so that the caller can place the
 * widget or bind to it. 图钮 is itself made with 按钮 and 放, and so takes over their rounding and
 * label colour.
 */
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

widgets::Button* 图钮(widgets::Widget& parent, const char* name, Color color, float x, widgets::Image** pic) {
    auto* b = 按钮(parent, name, "", color, 字中);
    放(*b, {0, 1}, {x, -14}, {214, 76}, {0, 1});
    *pic = b->Add<widgets::Image>(std::string(name) + "p");
    放(**pic, {0, 0.5f}, {10, 0}, {56, 56}, {0, 0.5f});
    (*pic)->set_raycast_target(false);
    if (widgets::Label* l = b->label()) {
        // Stretched over the button, the label's size is relative to it: 214 wide less 80 leaves
        // 134. From x 74 it ends at 208, clear of the picture, which spans 10 to 66.
        l->SetAnchors({0, 0}, {1, 1});
        l->set_pivot({0, 0.5f});
        l->set_position({74, 0});
        l->set_size({-80, 0});
        l->set_wrap(false);
        l->set_line_spacing(1.1f);
    }
    return b;
}

}  // namespace fh::ui::theme
