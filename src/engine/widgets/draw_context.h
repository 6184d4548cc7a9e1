#pragma once
// What a widget draws with. Only the widget layer sees ImGui.

#include <imgui.h>

#include "engine/core/color.h"
#include "engine/widgets/widget.h"

namespace fh::widgets {

class DrawContext {
  public:
    DrawContext(ImDrawList* list, ImFont* font) : list_(list), font_(font) {}

    ImDrawList* list() const { return list_; }
    ImFont* font() const { return font_; }
    // Opacity of the fading groups above the widget being drawn.
    float alpha() const { return alpha_; }
    void set_alpha(float alpha) { alpha_ = alpha; }

    ImU32 Col(const Color& c, float extra_alpha = 1) const {
        return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a * alpha_ * extra_alpha));
    }
    void FillRect(const Rect& r, const Color& c, float rounding = 0) const {
        list_->AddRectFilled({r.x, r.y}, {r.x + r.w, r.y + r.h}, Col(c), rounding);
    }
    void StrokeRect(const Rect& r, const Color& c, float thickness = 1, float rounding = 0) const {
        list_->AddRect({r.x, r.y}, {r.x + r.w, r.y + r.h}, Col(c), rounding, 0, thickness);
    }

    // A run of text with no line breaks, its top-left at `at`, from the font's glyphs. Glyphs of texts
    // registered after the atlas was built are left out for this one frame (the next build has them).
    void Text(float size, ImVec2 at, ImU32 col, const char* begin, const char* end) const;

  private:
    ImDrawList* list_;
    ImFont* font_;
    float alpha_ = 1;
};

}  // namespace fh::widgets
