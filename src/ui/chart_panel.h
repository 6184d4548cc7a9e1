#pragma once
// The charts after a battle the player led: the monthly series of the player's faction (全局.sj) as
// line charts, one column on the left axis and optionally a second on the right, with steppers through
// the fourteen columns. Its main-menu button empties the series and goes on to the ranking.

#include <array>
#include <string_view>

#include "engine/core/color.h"
#include "engine/widgets/chart_view.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/label.h"
#include "ui/base_panel.h"

namespace fh::ui {

class 图表Panel : public BasePanel {
  public:
    static constexpr const char* kName = "图表Panel";
    const char* PanelName() const override { return kName; }

    static constexpr int k列数 = 14;
    // Each name ends in one blank.
    static constexpr std::array<std::string_view, k列数> 列名{
        "总兵力 (万) ", "征兵 (/月) ",     "总人口 (万) ",   "人口增长 (/月) ", "黄金 (万) ",
        "税收 (/月) ",  "城数 ",           "攻破 ",          "沦陷 ",           "战斗杀伤 (万) ",
        "战斗伤亡 (万) ", "技能杀伤 (万) ", "地形伤亡 (万) ", "灭国 ",
    };
    // The casualty columns share one axis.
    static constexpr std::array<int, 4> 战损数{9, 10, 11, 12};
    static constexpr Color k左色{1, 0, 0, 1}, k右色{0, 1, 0, 1};

    widgets::Label* 左 = nullptr;
    widgets::Button* 左减 = nullptr;
    widgets::Button* 左加 = nullptr;
    widgets::Label* 右 = nullptr;
    widgets::Button* 右减 = nullptr;
    widgets::Button* 右加 = nullptr;
    widgets::Button* 主菜单 = nullptr;
    widgets::ChartView* chart = nullptr;
    widgets::Toggle* 双 = nullptr;
    widgets::Widget* 右侧 = nullptr;
    int 左列 = 0;
    int 右列 = 2;

    void ShowMe() override;
    // Redraws everything from the columns, 双 and 全局.sj.
    void UpdatePanel();
    // The value of column 列 at data point i of 全局.sj (0 for a point or column that does not exist).
    static float 返(int i, int 列);
    void 处理1();
    void 处理(int x, std::string_view str, Color c, bool y);
    // The right series' axis: the left one for 7 with 8 and for two casualty columns.
    static int 右轴(int 左列, int 右列);
    // The steppers: 0 and 13 wrap round.
    static int 上一列(int i) { return i == 0 ? k列数 - 1 : i - 1; }
    static int 下一列(int i) { return i + 1 == k列数 ? 0 : i + 1; }
    void 主菜单b();

  protected:
    void Build(widgets::Widget& root) override;
    void Init() override;
    void Tick(float dt) override;
};

// After the result button of a battle: the charts for a battle the player led, the ranking of the map
// for one watched (its 关卡 the map's name, filled at once).
void 显示战后界面(bool 观察者);

}  // namespace fh::ui
