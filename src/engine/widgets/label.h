#pragma once
// A text label: colour, outline, size, alignment, wrapping and rich text; it lays its text out with
// our own line breaking and reports the line count.

#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/widgets/text_layout.h"
#include "engine/widgets/widget.h"

namespace fh::widgets {

enum class VAlign { kTop, kMiddle, kBottom };

class Label : public Widget {
  public:
    explicit Label(std::string name = {}, std::string_view text = {});

    const std::string& text() const { return text_; }
    void set_text(std::string_view text);

    const Color& color() const { return color_; }
    void set_color(const Color& c) { color_ = c, Touch(); }
    const Color& outline_color() const { return outline_color_; }
    void set_outline_color(const Color& c) { outline_color_ = c; }
    // Outline thickness in pixels; 0 draws none.
    float outline_width() const { return outline_width_; }
    void set_outline_width(float w) { outline_width_ = w < 0 ? 0 : w; }
    float font_size() const { return font_size_; }
    void set_font_size(float s);
    bool bold() const { return bold_; }
    void set_bold(bool b) { bold_ = b, Touch(); }
    HAlign h_align() const { return h_align_; }
    void set_h_align(HAlign a) { h_align_ = a, Touch(); }
    VAlign v_align() const { return v_align_; }
    void set_v_align(VAlign a) { v_align_ = a; }
    bool wrap() const { return wrap_; }
    void set_wrap(bool w) { wrap_ = w, Touch(); }
    bool rich_text() const { return rich_text_; }
    void set_rich_text(bool r) { rich_text_ = r, Touch(); }
    float line_spacing() const { return line_spacing_; }
    void set_line_spacing(float s) { line_spacing_ = s, Touch(); }

    // The text laid out at the label's current width.
    const TextLayout& Layout() const;
    int line_count() const { return static_cast<int>(Layout().lines.size()); }
    // Where the laid-out text sits in the label, in its own units (vertical alignment applied).
    Vec2 TextOffset() const;
    // The link id under a screen point, empty when there is none.
    std::string LinkAt(float screen_x, float screen_y) const;
    // The unwrapped text's size (layouts that fit their content use it).
    Vec2 PreferredSize() const override;

    // What every label shows of its text: the UI layer installs its break-point rules here (zero-width
    // spaces to break at). It rewrites each run's text, so rich-text tags are never touched; text()
    // stays as assigned. Null shows the text as it is.
    using TextRewrite = std::string (*)(std::string_view);
    static void SetTextRewrite(TextRewrite rewrite);

    // Run by a click on a link when the label takes the pointer (set_raycast_target(true)).
    Action<std::string> on_link_click;
    void PointerClick(const PointerEvent& e) override;
    bool HandlesPress() const override { return !on_link_click.empty() || Widget::HandlesPress(); }

    void OnDraw(DrawContext& ctx) override;

  private:
    TextStyle BaseStyle() const;
    void Touch() { dirty_ = preferred_dirty_ = true; }

    std::string text_;
    Color color_{1, 1, 1, 1};
    Color outline_color_{0, 0, 0, 1};
    float outline_width_ = 0;
    float font_size_ = 24;
    bool bold_ = false;
    HAlign h_align_ = HAlign::kLeft;
    VAlign v_align_ = VAlign::kTop;
    bool wrap_ = true;
    bool rich_text_ = true;
    float line_spacing_ = 1;

    mutable TextLayout layout_;
    mutable bool dirty_ = true;
    // The unwrapped size, cached like the layout: lists ask for it every frame.
    mutable Vec2 preferred_;
    mutable bool preferred_dirty_ = true;
    mutable unsigned preferred_generation_ = 0;
    mutable float laid_width_ = -1;
    mutable unsigned laid_generation_ = 0;
    mutable unsigned laid_rewrite_ = 0;
};

// Draws laid-out text with its top-left at a screen point, scaled; shared by labels and charts.
void DrawTextLayout(DrawContext& ctx, const TextLayout& layout, Vec2 top_left, Vec2 scale,
                    const Color* outline = nullptr, float outline_width = 0);

}  // namespace fh::widgets
