#pragma once
// A line chart's model: a title, one category x axis and two value y axes (0 left, 1 right), and named
// line series with a colour and a y axis. The widgets layer draws it from this state.

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/vec.h"

namespace fh {

struct ChartSeries {
    std::string name;
    fh::Color color = Color::White();
    int yAxis = 0;
    bool showSymbols = false;  // point markers
    bool visible = true;
    float lineWidth = 2;
    std::vector<float> data;
};

struct ChartAxis {
    std::string name;
    bool visible = true;
    // Without a fixed range the axis covers its series' values, widened to round steps.
    std::optional<float> fixedMin, fixedMax;
    std::vector<std::string> labels;  // category labels (x axis)
};

// A value range with the round step between its ticks.
struct AxisRange {
    float min = 0, max = 1, step = 0.2f;
    friend bool operator==(const AxisRange&, const AxisRange&) = default;
};

class LineChart {
  public:
    std::string title;
    bool titleVisible = true;
    bool legendVisible = true;
    ChartAxis xAxis;
    ChartAxis yAxes[2];
    std::deque<ChartSeries> series;  // a deque: references from AddSeries stay valid as more are added

    // Removes every series and all axis labels and data (names and title stay).
    void RemoveData();
    void SetTitle(std::string text) { title = std::move(text); }
    // Axis names: the x axis, or y axis 0 / 1.
    void SetXAxisName(std::string name) { xAxis.name = std::move(name); }
    void SetYAxisName(int index, std::string name);
    void AddXAxisLabel(std::string label) { xAxis.labels.push_back(std::move(label)); }
    // A new series; an existing series of that name is returned as it is. A y index other than 0 or 1
    // counts as 0.
    ChartSeries& AddSeries(std::string_view name, fh::Color color, int yAxis = 0, bool showSymbols = false);
    // Appends a value to a named series; false (and nothing changed) when there is no such series.
    bool AddData(std::string_view seriesName, float value);
    ChartSeries* FindSeries(std::string_view name);
    bool RemoveSeries(std::string_view name);
    void SetSeriesVisible(std::string_view name, bool visible);

    // Points along x: the larger of the label count and the longest series.
    int PointCount() const;
    // The range of y axis `index` over its visible series (fixed bounds win).
    AxisRange YRange(int index) const;
    // Where point i of a series sits in a plot rectangle (x0, y0 bottom-left, w, h; y up).
    Vec2 PointPosition(const ChartSeries& s, int i, float x0, float y0, float w, float h) const;
};

// A round range (steps of 1, 2 or 5 times a power of ten, the one nearest to a `ticks`th of the span)
// that covers [lo, hi]; a range that holds no positive span is widened around its value.
AxisRange NiceRange(float lo, float hi, int ticks = 5);

}  // namespace fh
