/*
 * Turns a label's text into styled runs, lays them out and draws them, doing the layout again only
 * when something it depends on has changed. Setters mark the caches stale, while changes from
 * outside, such as a new width, text measure or rewrite function, are noticed by comparing stored
 * values on the next query. Drawing, link lookup and vertical placement all go through the same
 * cached layout, so a click lands on the text as it is shown.
 */
#include "engine/widgets/label.h"

#include <algorithm>

#include "engine/widgets/draw_context.h"
#include "engine/widgets/glyphs.h"

namespace fh::widgets {

namespace {
Label::TextRewrite g_rewrite = nullptr;
// Counts installs, so labels that already have a layout see that the rewrite changed without being
// listed anywhere.
unsigned g_rewrite_generation = 0;
}  // namespace

void Label::SetTextRewrite(TextRewrite rewrite) {
    g_rewrite = rewrite;
    ++g_rewrite_generation;
}

Label::Label(std::string name, std::string_view text) : Widget(std::move(name)) {
    set_text(text);
}

void Label::set_text(std::string_view text) {
    // Setting the same text again, as a per-frame update may do, keeps the cached layout.
    if (text == text_) return;
    text_ = std::string(text);
    Glyphs::AddText(text_);
    Touch();
}

void Label::set_font_size(float s) {
    // Written as a negation so that NaN is refused along with zero and negative sizes; the old
    // size stays.
    if (!(s > 0)) return;
    font_size_ = s;
    Touch();
}

TextStyle Label::BaseStyle() const {
    TextStyle style;
    style.color = color_;
    style.size = font_size_;
    style.bold = bold_;
    return style;
}

// The reference is to the cached member, so a later call that lays out again changes what it
// shows.
const TextLayout& Label::Layout() const {
    const float width = RectSize().x;
    if (dirty_ || width != laid_width_ || laid_generation_ != TextMeasureGeneration() ||
        laid_rewrite_ != g_rewrite_generation) {
        const TextStyle base = BaseStyle();
        auto runs = rich_text_ ? ParseRichText(text_, base) : PlainRuns(text_, base);
        // Runs after parsing, so a '<' that the rewrite puts in is shown as text and not read as a
        // tag.
        if (g_rewrite)
            for (auto& run : runs) run.text = g_rewrite(run.text);
        LayoutOptions options;
        options.wrap_width = wrap_ ? width : 0;
        options.box_width = width;
        options.align = h_align_;
        options.line_spacing = line_spacing_;
        layout_ = LayoutText(runs, CurrentTextMeasure(), options);
        dirty_ = false;
        laid_width_ = width;
        laid_generation_ = TextMeasureGeneration();
        laid_rewrite_ = g_rewrite_generation;
    }
    return layout_;
}

// Computed on each call, which is why set_v_align need not mark the layout stale. A text 40 high
// in a label 100 high leaves room 60, so the middle offset is 30. Text taller than the label gives
// a negative room and starts above the top edge unless aligned to the top.
Vec2 Label::TextOffset() const {
    const float room = RectSize().y - Layout().height;
    switch (v_align_) {
        case VAlign::kTop:
            return {0, 0};
        case VAlign::kMiddle:
            return {0, room / 2};
        case VAlign::kBottom:
            return {0, room};
    }
    return {0, 0};
}

std::string Label::LinkAt(float screen_x, float screen_y) const {
    if (!ActiveInHierarchy()) return {};
    const Vec2 local = ScreenToLocal({screen_x, screen_y});
    const Vec2 offset = TextOffset();
    // Undoes the vertical offset: with an offset of 30, a point at local y 50 is y 20 in the
    // layout.
    return Layout().LinkAt(local.x - offset.x, local.y - offset.y);
}

Vec2 Label::PreferredSize() const {
    // The width is not tested here, since the unwrapped size does not depend on it.
    if (preferred_dirty_ || preferred_generation_ != TextMeasureGeneration()) {
        const TextStyle base = BaseStyle();
        const auto runs = rich_text_ ? ParseRichText(text_, base) : PlainRuns(text_, base);
        LayoutOptions options;
        options.line_spacing = line_spacing_;
        const TextLayout unwrapped = LayoutText(runs, CurrentTextMeasure(), options);
        preferred_ = {unwrapped.width, unwrapped.height};
        preferred_dirty_ = false;
        preferred_generation_ = TextMeasureGeneration();
    }
    // A wrapping label keeps its width and takes the height of its lines; any other takes its text's size.
    const Vec2 own = RectSize();
    // A label with no width yet falls back to the unwrapped size.
    if (wrap_ && own.x > 0) return {own.x, Layout().height};
    return preferred_;
}

void Label::PointerClick(const PointerEvent& e) {
    // The base runs first, so the link is looked up in the text as its handlers leave it.
    Widget::PointerClick(e);
    const std::string link = LinkAt(e.position.x, e.position.y);
    if (!link.empty()) on_link_click.Invoke(link);
}

void Label::OnDraw(DrawContext& ctx) {
    const TextLayout& layout = Layout();
    if (layout.lines.empty()) return;
    const Vec2 offset = TextOffset();
    DrawTextLayout(ctx, layout, LocalToScreen(offset), ScreenScale(), &outline_color_, outline_width_);
}

void DrawTextLayout(DrawContext& ctx, const TextLayout& layout, Vec2 top_left, Vec2 scale,
                    const Color* outline, float outline_width) {
    ImFont* font = ctx.font();
    if (!font) return;
    static const Vec2 kRing[8] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};
    const bool outlined = outline && outline_width > 0;
    for (const auto& line : layout.lines) {
        for (const auto& span : line.spans) {
            // Glyph size follows the vertical scale, positions follow both. Spans under one pixel
            // are skipped: 24 at scale 0.04 is 0.96.
            const float size = span.style.size * scale.y;
            if (size < 1) continue;
            // span.x counts from the start of its line, span.y from the top of the whole layout.
            const ImVec2 at{top_left.x + (line.x + span.x) * scale.x, top_left.y + span.y * scale.y};
            const char* begin = span.text.data();
            const char* end = begin + span.text.size();
            if (outlined) {
                const ImU32 oc = ctx.Col(*outline, span.style.color.a);
                const float w = outline_width * std::max(scale.x, 0.0f);
                // Eight shifted copies form the outline; they go first so that the text covers
                // their middle.
                for (const Vec2& d : kRing) ctx.Text(size, {at.x + d.x * w, at.y + d.y * w}, oc, begin, end);
            }
            const ImU32 col = ctx.Col(span.style.color);
            ctx.Text(size, at, col, begin, end);
            // Faux bold: the font has one weight in the atlas.
            if (span.style.bold) ctx.Text(size, {at.x + std::max(1.0f, size / 28), at.y}, col, begin, end);
        }
    }
}

}  // namespace fh::widgets
