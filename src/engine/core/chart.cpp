/*
 * Stores chart series by name and turns them into axis ranges and plot positions. Callers add
 * series and values first; PointPosition then combines PointCount and YRange, which in turn rounds
 * its limits through NiceRange. Nothing is cached, so each query walks the data again and sees the
 * latest edits.
 */
#include "engine/core/chart.h"

#include <algorithm>
#include <cmath>

namespace fh {

// Fixed axis bounds also survive. References from AddSeries are invalid afterwards.
void LineChart::RemoveData() {
    series.clear();
    xAxis.labels.clear();
    for (auto& y : yAxes) y.labels.clear();
}

void LineChart::SetYAxisName(int index, std::string name) {
    // Any other index is ignored, whereas AddSeries falls back to axis 0.
    if (index == 0 || index == 1) yAxes[index].name = std::move(name);
}

ChartSeries& LineChart::AddSeries(std::string_view name, fh::Color color, int yAxis, bool showSymbols) {
    if (ChartSeries* s = FindSeries(name)) return *s;
    ChartSeries s;
    s.name = std::string(name);
    s.color = color;
    s.yAxis = yAxis == 1 ? 1 : 0;
    s.showSymbols = showSymbols;
    series.push_back(std::move(s));
    return series.back();
}

bool LineChart::AddData(std::string_view seriesName, float value) {
    ChartSeries* s = FindSeries(seriesName);
    if (!s) return false;
    s->data.push_back(value);
    return true;
}

ChartSeries* LineChart::FindSeries(std::string_view name) {
    for (auto& s : series)
        if (s.name == name) return &s;
    return nullptr;
}

bool LineChart::RemoveSeries(std::string_view name) {
    auto it = std::find_if(series.begin(), series.end(), [&](auto& s) { return s.name == name; });
    if (it == series.end()) return false;
    // Erasing from a deque can invalidate references to the remaining series too, so fetch them
    // again afterwards.
    series.erase(it);
    return true;
}

void LineChart::SetSeriesVisible(std::string_view name, bool visible) {
    if (ChartSeries* s = FindSeries(name)) s->visible = visible;
}

// Hidden series count as well, so toggling one does not shift the others along x.
int LineChart::PointCount() const {
    size_t n = xAxis.labels.size();
    for (auto& s : series) n = std::max(n, s.data.size());
    return static_cast<int>(n);
}

AxisRange LineChart::YRange(int index) const {
    const ChartAxis& axis = yAxes[index == 1 ? 1 : 0];
    // Value axes start from zero unless the data goes below it.
    float lo = 0, hi = 0;
    for (auto& s : series) {
        if (!s.visible || s.yAxis != (index == 1 ? 1 : 0)) continue;
        for (float v : s.data) {
            // NaN and infinities are skipped; an infinity would otherwise make NiceRange give up
            // and return its default range.
            if (!std::isfinite(v)) continue;
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
    }
    AxisRange r = NiceRange(lo, hi);
    // Fixed bounds replace the rounded ends but the step still comes from the data: values up to
    // 87 with fixedMax 90 give 0 to 90 in steps of 20.
    if (axis.fixedMin) r.min = *axis.fixedMin;
    if (axis.fixedMax) r.max = *axis.fixedMax;
    // Keeps the span positive for the division in PointPosition, for example when fixedMin lies
    // above all the data. The negated test also catches NaN.
    if (!(r.max > r.min)) r.max = r.min + 1;
    return r;
}

Vec2 LineChart::PointPosition(const ChartSeries& s, int i, float x0, float y0, float w, float h) const {
    const int n = PointCount();
    // A lone point sits in the middle, which also avoids dividing by zero. With 5 points and w
    // 400, point 1 is at x0 + 100.
    const float x = n <= 1 ? x0 + w / 2 : x0 + w * static_cast<float>(i) / static_cast<float>(n - 1);
    const AxisRange r = YRange(s.yAxis);
    // A missing or non-finite value is placed on the bottom edge.
    const float v =
        i >= 0 && i < static_cast<int>(s.data.size()) && std::isfinite(s.data[i]) ? s.data[i] : r.min;
    const float t = std::clamp((v - r.min) / (r.max - r.min), 0.f, 1.f);
    return {x, y0 + h * t};
}

// Trace for 0 to 87 with 5 ticks: the rough step is 17.4, its power of ten 10 and the ratio 1.74,
// so the step is 20 and the range 0 to 100.
AxisRange NiceRange(float lo, float hi, int ticks) {
    if (!std::isfinite(lo) || !std::isfinite(hi)) return {};
    if (lo > hi) std::swap(lo, hi);
    if (ticks < 1) ticks = 1;
    // A flat range is widened by half its value: 8 becomes 4 to 12. Zero becomes 0 to 0.5, as a
    // range that was not negative stays that way.
    if (!(hi - lo > 0)) {
        const float half = lo != 0 ? std::fabs(lo) / 2 : 0.5f;
        const bool nonNegative = lo >= 0;
        lo -= half;
        hi += half;
        if (nonNegative && lo < 0) lo = 0;
    }
    const double rough = (static_cast<double>(hi) - lo) / ticks;
    const double mag = std::pow(10.0, std::floor(std::log10(rough)));
    const double norm = rough / mag;
    const double step = (norm < 1.5 ? 1 : norm < 3 ? 2 : norm < 7 ? 5 : 10) * mag;
    AxisRange r;
    r.step = static_cast<float>(step);
    // The small offsets stop a quotient that rounding left a hair off a whole number from costing
    // an extra step: 2.9999999999 counts as 3.
    r.min = static_cast<float>(std::floor(lo / step + 1e-9) * step);
    r.max = static_cast<float>(std::ceil(hi / step - 1e-9) * step);
    if (!(r.max > r.min)) r.max = r.min + r.step;
    return r;
}

}  // namespace fh
