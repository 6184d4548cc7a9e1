/*
 * Paints a line chart from its model in screen coordinates, which are worked out afresh from the
 * widget's rectangle, scale and text measurements rather than stored. PlotRect sets aside bands
 * for title, legend, axis names and tick texts, and PointOnScreen and XLabelStride build on the
 * area that remains. OnDraw fills those bands from top to bottom, then draws axes, labels and
 * finally the clipped series. The reserving and the drawing repeat the same heights and paddings,
 * so a change in one has to be made in the other.
 */
#include "engine/widgets/chart_view.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/widgets/draw_context.h"
#include "engine/widgets/glyphs.h"
#include "engine/widgets/label.h"
#include "engine/widgets/text_layout.h"

namespace fh::widgets {
namespace {

constexpr float kPad = 8;

TextLayout Lay(const std::string& text, float size, const Color& color) {
    TextStyle style;
    style.size = size;
    style.color = color;
    return LayoutText(PlainRuns(text, style), CurrentTextMeasure(), LayoutOptions{});
}

// Draws one line of text with its anchor point at `at`: fx, fy are 0 (left/top) to 1 (right/bottom).
void Text(DrawContext& ctx, const std::string& text, Vec2 at, float fx, float fy, float size,
          const Color& c) {
    if (text.empty()) return;
    Glyphs::AddText(text);  // chart texts come from the model, never through a label
    const TextLayout layout = Lay(text, size, c);
    DrawTextLayout(ctx, layout, {at.x - layout.width * fx, at.y - layout.height * fy}, {1, 1});
}

// Measures through the same layout that Text draws with, so the room reserved for a text matches
// what is painted.
float TextWidth(const std::string& text, float size) {
    return Lay(text, size, {}).width;
}

}  // namespace

ChartView::ChartView(std::string name) : Widget(std::move(name)) {
    set_size({800, 450});
}

// A hidden axis stays hidden even when it has a name or series. PlotRect and OnDraw both ask here,
// so the reserved room and the drawn axis agree.
bool ChartView::RightAxisShown() const {
    if (!chart_.yAxes[1].visible) return false;
    if (!chart_.yAxes[1].name.empty()) return true;
    return std::any_of(chart_.series.begin(), chart_.series.end(),
                       [](const ChartSeries& s) { return s.visible && s.yAxis == 1; });
}

std::string ChartView::TickText(float value, float step) {
    int decimals = 0;
    // The decimals come from the step's magnitude: 0.05 gives -log10 = 1.301, rounded up to 2. The
    // small subtraction keeps float noise at exact powers of ten, such as 0.1, from adding a
    // decimal.
    if (step > 0 && step < 1) decimals = std::min(6, static_cast<int>(std::ceil(-std::log10(step) - 1e-4f)));
    if (std::fabs(value) < step * 1e-3f) value = 0;  // no "-0"
    // The largest float has 39 digits; with sign, point, six decimals and the terminator that
    // makes exactly 48.
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, static_cast<double>(value));
    return buf;
}

Rect ChartView::PlotRect() const {
    const Rect r = ScreenRect();
    const Vec2 s = ScreenScale();
    const float fs = font_size_ * s.y;
    const float line = CurrentTextMeasure().LineHeight(fs);
    float top = 2 * kPad * s.y + line;  // axis names above the axes, clear of the legend
    if (chart_.titleVisible && !chart_.title.empty()) top += line * 1.2f;
    if (chart_.legendVisible && !chart_.series.empty()) top += line;
    const float bottom = kPad * s.y + line * 1.3f;
    // Room for the widest tick text of each value axis.
    const auto tick_room = [&](int axis) {
        // The first and last ticks stand in for the ones between. Their width plus padding on both
        // sides becomes the margin.
        const AxisRange range = chart_.YRange(axis);
        const float w = std::max(TextWidth(TickText(range.min, range.step), fs),
                                 TextWidth(TickText(range.max, range.step), fs));
        return w + 2 * kPad * s.x;
    };
    const float left = tick_room(0);
    const float right = RightAxisShown() ? tick_room(1) : 2 * kPad * s.x;
    // The floor of 1 keeps width and height positive when the widget is smaller than its margins,
    // so later divisions and scaling still work.
    return {r.x + left, r.y + top, std::max(1.0f, r.w - left - right), std::max(1.0f, r.h - top - bottom)};
}

Vec2 ChartView::PointOnScreen(const ChartSeries& series, int i) const {
    // Hence the origin is the bottom edge and the height is negative, which turns growing values
    // into shrinking screen y.
    const Rect p = PlotRect();
    // The model counts y upwards from the bottom edge.
    return chart_.PointPosition(series, i, p.x, p.y + p.h, p.w, -p.h);
}

int ChartView::XLabelStride() const {
    const int n = static_cast<int>(chart_.xAxis.labels.size());
    if (n <= 1) return 1;
    const float fs = font_size_ * ScreenScale().y;
    float widest = 0;
    for (const auto& label : chart_.xAxis.labels) widest = std::max(widest, TextWidth(label, fs));
    // At least two points are assumed, so the division by points - 1 below never divides by zero.
    const int points = std::max(chart_.PointCount(), 2);
    const float gap = PlotRect().w / static_cast<float>(points - 1);
    if (gap <= 0) return n;
    // With a widest label of 92, padding of 8 and points 40 apart, 100 / 40 = 2.5 rounds up to 3,
    // so labels 0, 3, 6 and so on are written.
    return std::max(1, static_cast<int>(std::ceil((widest + kPad) / gap)));
}

void ChartView::OnDraw(DrawContext& ctx) {
    const Rect r = ScreenRect();
    if (r.w <= 0 || r.h <= 0) return;
    ctx.FillRect(r, background_, 6);
    const Vec2 s = ScreenScale();
    const float fs = font_size_ * s.y;
    const float line = CurrentTextMeasure().LineHeight(fs);
    const Rect plot = PlotRect();

    // The pen y moves down by the amounts PlotRect reserved: 1.2 lines for the title, one line for
    // the legend.
    float y = r.y + kPad * s.y;
    if (chart_.titleVisible && !chart_.title.empty()) {
        Text(ctx, chart_.title, {r.x + r.w / 2, y}, 0.5f, 0, fs * 1.15f, text_color_);
        y += line * 1.2f;
    }
    if (chart_.legendVisible && !chart_.series.empty()) {
        float x = r.x + r.w - kPad * s.x;
        // The legend is laid out from the right edge leftwards, so walking the series backwards
        // makes it read in series order. At scale 1 a name 50 wide ends at x, its colour line
        // spans x - 78 to x - 58, and the next name ends at x - 94.
        for (auto it = chart_.series.rbegin(); it != chart_.series.rend(); ++it) {
            if (!it->visible) continue;
            const float w = TextWidth(it->name, fs);
            Text(ctx, it->name, {x, y}, 1, 0, fs, text_color_);
            x -= w + kPad * s.x;
            ctx.list()->AddLine({x - 20 * s.x, y + line / 2}, {x, y + line / 2}, ctx.Col(it->color), 3 * s.y);
            x -= 20 * s.x + 2 * kPad * s.x;
        }
    }

    // Value axes: grid and ticks from the left range, tick texts on both sides.
    const bool right = RightAxisShown();
    for (int axis = 0; axis < (right ? 2 : 1); ++axis) {
        const AxisRange range = chart_.YRange(axis);
        const float edge = axis == 0 ? plot.x : plot.x + plot.w;
        // An empty range or a zero step would divide by zero below, so such an axis gets its line
        // and name but no ticks.
        if (range.step > 0 && range.max > range.min) {
            const int steps =
                std::min(100, static_cast<int>(std::lround((range.max - range.min) / range.step)));
            for (int k = 0; k <= steps; ++k) {
                const float v = range.min + range.step * static_cast<float>(k);
                // For a range of 0 to 10 with step 2.5, k = 1 gives t = 0.25, which lies three
                // quarters of the way down the plot.
                const float t = (v - range.min) / (range.max - range.min);
                const float py = plot.y + plot.h * (1 - t);
                if (axis == 0)
                    ctx.list()->AddLine({plot.x, py}, {plot.x + plot.w, py}, ctx.Col(grid_color_), 1);
                const float tx = axis == 0 ? edge - kPad * s.x : edge + kPad * s.x;
                Text(ctx, TickText(v, range.step), {tx, py}, axis == 0 ? 1.0f : 0.0f, 0.5f, fs, text_color_);
            }
        }
        ctx.list()->AddLine({edge, plot.y}, {edge, plot.y + plot.h}, ctx.Col(axis_color_), 1.5f);
        const std::string& name = chart_.yAxes[axis].name;
        Text(ctx, name, {edge, plot.y - kPad * s.y}, axis == 0 ? 0.0f : 1.0f, 1, fs, text_color_);
    }
    ctx.list()->AddLine({plot.x, plot.y + plot.h}, {plot.x + plot.w, plot.y + plot.h}, ctx.Col(axis_color_),
                        1.5f);

    // Category labels under the x axis, thinned so that they never overlap.
    const int stride = XLabelStride();
    const int points = chart_.PointCount();
    for (int i = 0; i < static_cast<int>(chart_.xAxis.labels.size()); i += stride) {
        // A single point sits in the middle, since there is no gap to divide by. Otherwise labels
        // are spaced by the point count, not by the number of labels.
        const float px = points <= 1
                             ? plot.x + plot.w / 2
                             : plot.x + plot.w * static_cast<float>(i) / static_cast<float>(points - 1);
        Text(ctx, chart_.xAxis.labels[i], {px, plot.y + plot.h + kPad * s.y * 0.5f}, 0.5f, 0, fs,
             text_color_);
    }
    if (!chart_.xAxis.name.empty())
        Text(ctx, chart_.xAxis.name, {plot.x + plot.w, r.y + r.h - kPad * s.y}, 1, 1, fs, text_color_);

    // The margin of 4 leaves room for lines and symbols that sit right on the plot's edge.
    ctx.list()->PushClipRect({plot.x - 4, plot.y - 4}, {plot.x + plot.w + 4, plot.y + plot.h + 4}, true);
    std::vector<ImVec2> pts;
    for (const ChartSeries& series : chart_.series) {
        if (!series.visible || series.data.empty()) continue;
        pts.clear();
        for (int i = 0; i < static_cast<int>(series.data.size()); ++i) {
            const Vec2 p = PointOnScreen(series, i);
            pts.push_back({p.x, p.y});
        }
        const ImU32 col = ctx.Col(series.color);
        if (pts.size() > 1)
            ctx.list()->AddPolyline(pts.data(), static_cast<int>(pts.size()), col, 0, series.lineWidth * s.y);
        // One point makes no line, so it is drawn as a dot even when symbols are off.
        if (series.showSymbols || pts.size() == 1)
            for (const ImVec2& p : pts) ctx.list()->AddCircleFilled(p, 3.5f * s.y, col);
    }
    ctx.list()->PopClipRect();
}

}  // namespace fh::widgets
