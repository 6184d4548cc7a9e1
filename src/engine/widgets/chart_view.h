#pragma once
// Draws the core's line-chart model as a widget: title, legend, a category x axis, value axes on the
// left (0) and right (1), grid lines and one polyline per visible series.

#include <string>

#include "engine/core/chart.h"
#include "engine/core/color.h"
#include "engine/widgets/widget.h"

namespace fh::widgets {

class ChartView : public Widget {
  public:
    explicit ChartView(std::string name = {});

    LineChart& chart() { return chart_; }
    const LineChart& chart() const { return chart_; }

    float font_size() const { return font_size_; }
    void set_font_size(float s) { font_size_ = s > 0 ? s : font_size_; }
    const Color& text_color() const { return text_color_; }
    void set_text_color(const Color& c) { text_color_ = c; }
    const Color& background() const { return background_; }
    void set_background(const Color& c) { background_ = c; }

    // Whether the right axis is drawn: a visible series uses it or it has a name.
    bool RightAxisShown() const;
    // The plot area on the screen, inside the room for the title, axis names and labels.
    Rect PlotRect() const;
    // Where data point i of a series is drawn, on the screen.
    Vec2 PointOnScreen(const ChartSeries& series, int i) const;
    // Tick text of an axis value: as many decimals as the step needs.
    static std::string TickText(float value, float step);
    // Every how many points an x label is written so that the labels do not overlap.
    int XLabelStride() const;

    void OnDraw(DrawContext& ctx) override;

  private:
    LineChart chart_;
    float font_size_ = 18;
    Color text_color_{0.92f, 0.92f, 0.92f, 1};
    Color grid_color_{1, 1, 1, 0.12f};
    Color axis_color_{0.8f, 0.8f, 0.8f, 1};
    Color background_{0, 0, 0, 0.35f};
};

}  // namespace fh::widgets
