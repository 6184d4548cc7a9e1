/*
 * Checks the chart's layout through the positions and strings it reports, without drawing
 * anything. The fixture places a chart with one small series on the test screen; each test then
 * changes the chart's data and asks the view again for its plot rectangle, axis range or label
 * stride. The tick texts need no screen, so they are tested apart from the fixture.
 */
#include "engine/widgets/chart_view.h"

#include <gtest/gtest.h>

#include <string>

#include "widget_fixture.h"

namespace fh::widgets {
namespace {

class ChartViewTest : public testing::ScreenTest {
  protected:
    // Six labels and six values from 0 to 10 in steps of 2, so the indices 0 and 5 used below are
    // the series' ends.
    ChartView* MakeChart() {
        ChartView* view = Place(screen->Add<ChartView>("chart"), 100, 50, 800, 400);
        for (int t = 1; t <= 6; ++t) view->chart().AddXAxisLabel(std::to_string(t));
        view->chart().AddSeries("兵力", {1, 0, 0, 1});
        for (float v : {0.0f, 2.0f, 4.0f, 6.0f, 8.0f, 10.0f}) view->chart().AddData("兵力", v);
        return view;
    }
};

TEST_F(ChartViewTest, PointsSpanThePlotFromBottomLeftToTopRight) {
    ChartView* view = MakeChart();
    const Rect plot = view->PlotRect();
    const Rect all = view->ScreenRect();
    EXPECT_GT(plot.x, all.x);
    EXPECT_GT(plot.y, all.y);
    EXPECT_LT(plot.x + plot.w, all.x + all.w);
    EXPECT_LT(plot.y + plot.h, all.y + all.h);

    const ChartSeries& s = view->chart().series[0];
    // The range is asked for, not taken as 0 to 10, since an axis may reach past its data: with 0
    // to 12, the value 10 would lie a sixth of the height below the top.
    const AxisRange range = view->chart().YRange(0);
    const Vec2 first = view->PointOnScreen(s, 0);
    const Vec2 last = view->PointOnScreen(s, 5);
    EXPECT_FLOAT_EQ(first.x, plot.x);
    EXPECT_FLOAT_EQ(last.x, plot.x + plot.w);
    // Larger values are higher on the screen, in proportion to the axis range.
    EXPECT_NEAR(first.y, plot.y + plot.h * (1 - (0 - range.min) / (range.max - range.min)), 1e-3);
    EXPECT_NEAR(last.y, plot.y + plot.h * (1 - (10 - range.min) / (range.max - range.min)), 1e-3);
    EXPECT_LT(last.y, first.y);
}

TEST_F(ChartViewTest, RightAxisOnlyWhenUsedOrNamed) {
    ChartView* view = MakeChart();
    EXPECT_FALSE(view->RightAxisShown());
    const float wide = view->PlotRect().w;
    view->chart().SetYAxisName(1, "总人口 (万) ");
    EXPECT_TRUE(view->RightAxisShown());
    EXPECT_LT(view->PlotRect().w, wide);  // room for the right tick texts
    // The name is cleared first, so that the series on axis 1 alone has to bring the right axis
    // back. Hiding that series takes the axis away again, though its data stays.
    view->chart().SetYAxisName(1, "");
    view->chart().AddSeries("人口", {0, 1, 0, 1}, 1);
    EXPECT_TRUE(view->RightAxisShown());
    view->chart().SetSeriesVisible("人口", false);
    EXPECT_FALSE(view->RightAxisShown());
}

TEST_F(ChartViewTest, CrowdedLabelsAreThinned) {
    ChartView* view = MakeChart();
    EXPECT_EQ(view->XLabelStride(), 1);
    // The 239 gaps counted below rely on this also removing the six labels of MakeChart.
    view->chart().RemoveData();
    for (int t = 0; t < 240; ++t) view->chart().AddXAxisLabel(std::to_string(1000 + t));
    EXPECT_GT(view->XLabelStride(), 1);
    // Every label written still fits between its neighbours: stride × gap ≥ the widest label.
    const float gap = view->PlotRect().w / 239.0f;
    // The plot is narrower than 800 px, so a gap is under 3.35 px and a label of 36 px needs a
    // stride of at least 11.
    EXPECT_GE(view->XLabelStride() * gap, 4 * 9.0f);  // "1000" at 18 px: four half-width digits
}

TEST(ChartTicks, DecimalsFollowTheStep) {
    struct Case {
        float value, step;
        const char* text;
    };
    // The step sets the decimals: 0.05 needs two, 500 none. The last case rounds to zero and must
    // not keep its minus sign as "-0.0".
    for (const Case& c : {Case{5, 1, "5"}, Case{0.4f, 0.2f, "0.4"}, Case{0.25f, 0.05f, "0.25"},
                          Case{1500, 500, "1500"}, Case{-1e-9f, 0.1f, "0.0"}}) {
        EXPECT_EQ(ChartView::TickText(c.value, c.step), c.text) << c.value << " step " << c.step;
    }
}

}  // namespace
}  // namespace fh::widgets
