/*
 * Exercises LineChart as plain data, with nothing drawn. Series are created and found again by
 * name, values are appended to them, and axis ranges and point positions are worked out from what
 * the series hold at the time of the call. NiceRange is tested on its own first, then through
 * YRange, whose result decides where PointPosition puts a value.
 */
#include "engine/core/chart.h"

#include <gtest/gtest.h>

namespace fh {
namespace {

TEST(LineChart, SeriesAxesAndData) {
    LineChart c;
    c.SetTitle("黄金 (万) ");
    c.SetYAxisName(0, "左");
    c.SetYAxisName(1, "右");
    // The chart has two y axes, 0 and 1. A name for index 2 is dropped without touching either of
    // them.
    c.SetYAxisName(2, "ignored");
    for (int m = 1; m <= 3; ++m) c.AddXAxisLabel(std::to_string(m) + "月");
    // This reference is held across the next AddSeries and compared afterwards, so adding a series
    // must not move the existing ones in memory.
    ChartSeries& left = c.AddSeries("总兵力 (万) ", Color::Red(), 0);
    c.AddSeries("征兵 (/月) ", Color::Blue(), 1);
    EXPECT_EQ(&c.AddSeries("总兵力 (万) ", Color::Green()), &left);  // same name, same series
    EXPECT_EQ(c.series.size(), 2u);
    // An axis index out of range falls back to axis 0.
    EXPECT_EQ(c.AddSeries("x", Color::White(), 7).yAxis, 0);

    EXPECT_TRUE(c.AddData("总兵力 (万) ", 1.5f));
    EXPECT_TRUE(c.AddData("征兵 (/月) ", 300));
    EXPECT_FALSE(c.AddData("没有", 1));
    EXPECT_EQ(c.FindSeries("总兵力 (万) ")->data, (std::vector<float>{1.5f}));
    // The three labels decide the count here, as each series has at most one value.
    EXPECT_EQ(c.PointCount(), 3);
    EXPECT_EQ(c.yAxes[1].name, "右");

    c.RemoveData();
    EXPECT_TRUE(c.series.empty());
    EXPECT_TRUE(c.xAxis.labels.empty());
    EXPECT_EQ(c.title, "黄金 (万) ");
    EXPECT_EQ(c.PointCount(), 0);
}

struct RangeCase {
    float lo, hi;
    AxisRange expected;
};

TEST(LineChart, NiceRanges) {
    // The ends move outwards to multiples of the step: 1234 with step 200 gives 1400, and -3..7
    // with step 2 gives -4..8. Equal ends are spread apart (5..5 becomes 2..8) and reversed ends
    // are swapped.
    const RangeCase cases[] = {
        {0, 10, {0, 10, 2}},     {0, 9.3f, {0, 10, 2}}, {0, 1234, {0, 1400, 200}},        {-3, 7, {-4, 8, 2}},
        {0, 0, {0, 0.5f, 0.1f}}, {5, 5, {2, 8, 1}},     {0.2f, 0.9f, {0.2f, 0.9f, 0.1f}}, {10, 0, {0, 10, 2}},
    };
    for (const auto& c : cases) {
        const AxisRange r = NiceRange(c.lo, c.hi);
        EXPECT_NEAR(r.min, c.expected.min, 1e-5) << c.lo << ".." << c.hi;
        EXPECT_NEAR(r.max, c.expected.max, 1e-5) << c.lo << ".." << c.hi;
        EXPECT_NEAR(r.step, c.expected.step, 1e-6) << c.lo << ".." << c.hi;
        // No tolerance here: an end rounded even slightly inwards would leave a data point outside
        // the axis.
        EXPECT_LE(r.min, std::min(c.lo, c.hi));
        EXPECT_GE(r.max, std::max(c.lo, c.hi));
    }
}

TEST(LineChart, EachAxisCoversItsOwnVisibleSeries) {
    LineChart c;
    c.AddSeries("a", Color::Red(), 0).data = {1, 4, 9};
    c.AddSeries("b", Color::Blue(), 1).data = {100, 250};
    // If this hidden series counted, axis 0 would have to reach 1000 instead of 10.
    c.AddSeries("hidden", Color::Green(), 0).data = {1000};
    c.SetSeriesVisible("hidden", false);
    EXPECT_EQ(c.YRange(0), (AxisRange{0, 10, 2}));
    EXPECT_EQ(c.YRange(1), (AxisRange{0, 250, 50}));
    c.yAxes[0].fixedMax = 20;
    EXPECT_EQ(c.YRange(0).max, 20);

    // Points spread over the plot, values mapped on their own axis.
    const ChartSeries& a = *c.FindSeries("a");
    // The plot is 100 wide and 50 high. With the maximum fixed at 20, value 1 lies at 1/20 x 50 =
    // 2.5 and value 9 at 22.5, while three points spread x from 0 to 100.
    const Vec2 first = c.PointPosition(a, 0, 0, 0, 100, 50);
    const Vec2 last = c.PointPosition(a, 2, 0, 0, 100, 50);
    EXPECT_FLOAT_EQ(first.x, 0);
    EXPECT_FLOAT_EQ(last.x, 100);
    EXPECT_FLOAT_EQ(first.y, 2.5f);  // 1 of 20
    EXPECT_FLOAT_EQ(last.y, 22.5f);  // 9 of 20
    EXPECT_TRUE(c.RemoveSeries("b"));
    EXPECT_FALSE(c.RemoveSeries("b"));
}

}  // namespace
}  // namespace fh
