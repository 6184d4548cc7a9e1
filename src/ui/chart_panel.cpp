/*
 * Draws the monthly series held in 全局::O as one or two chart lines and leads on to the ranking.
 * The steppers, the 双 toggle and ShowMe change or read the column choice and then call
 * UpdatePanel, which clears the chart and rebuilds it from 左列, 右列 and the series. 处理1 picks the
 * columns and axes, 处理 adds a line, and 返 reads and scales single values. The widgets made in
 * Build have to exist before Init binds them or UpdatePanel fills them.
 */
#include "ui/chart_panel.h"

#include <algorithm>
#include <string>

#include "game/battle/global.h"
#include "ui/esc_key.h"
#include "ui/ranking_panel.h"
#include "ui/theme.h"
#include "ui/ui_manager.h"

namespace fh::ui {

namespace th = theme;
using widgets::Widget;

namespace {
// A stepper: a narrow button with an arrow.
widgets::Button* 步(Widget& parent, const char* name, const char* arrow, float x) {
    auto* b = th::按钮(parent, name, arrow, th::墨浅, th::字大);
    th::放(*b, {0, 0.5f}, {x, 0}, {48, 48}, {0, 0.5f});
    return b;
}
widgets::Label* 列名字(Widget& parent, const char* name, float x) {
    auto* l = th::文字(parent, name, "", th::字中);
    th::放(*l, {0, 0.5f}, {x, 0}, {200, 40}, {0, 0.5f});
    l->set_h_align(widgets::HAlign::kCenter);
    l->set_v_align(widgets::VAlign::kMiddle);
    l->set_wrap(false);
    return l;
}
}  // namespace

void 图表Panel::Build(Widget& root) {
    th::面板(root, "底", th::墨, 0)->Stretch();
    auto* 题 = th::文字(root, "题", "战况图表", th::字大, th::金);
    th::放(*题, {0, 0}, {40, 18}, {400, 40}, {0, 0});
    题->set_wrap(false);

    chart = root.Add<widgets::ChartView>("chart");
    th::放(*chart, {0.5f, 0}, {0, 66}, {1200, 540}, {0.5f, 0});
    chart->set_font_size(th::字小);
    chart->set_text_color(th::纸);
    chart->set_background(th::墨浅);

    // The column choice along the bottom: left column, the switch, the right column.
    auto* 行 = root.Add<Widget>("列选择");
    // The row is laid out by hand from its left edge: a stepper at 56 ends at 104, the 200 wide
    // name runs from 108 to 308, and the next stepper starts at 312. A wider name field means
    // moving what follows it.
    th::放(*行, {0, 1}, {40, -20}, {920, 60}, {0, 1});
    auto* 左题 = th::文字(*行, "左题", "左轴", th::字中, th::纸暗);
    th::放(*左题, {0, 0.5f}, {0, 0}, {56, 40}, {0, 0.5f});
    左题->set_v_align(widgets::VAlign::kMiddle);
    左减 = 步(*行, "左减", "‹", 56);
    左 = 列名字(*行, "左", 108);
    左加 = 步(*行, "左加", "›", 312);
    双 = 行->Add<widgets::Toggle>("双", "右轴", true);
    th::放(*双, {0, 0.5f}, {390, 0}, {110, 40}, {0, 0.5f});
    if (widgets::Label* l = 双->label()) {
        l->set_font_size(th::字中);
        l->set_color(th::纸暗);
    }
    // The right column's controls share one parent, so a single SetActive in UpdatePanel hides
    // them together.
    右侧 = 行->Add<Widget>("右侧");
    th::放(*右侧, {0, 0.5f}, {500, 0}, {310, 60}, {0, 0.5f});
    右减 = 步(*右侧, "右减", "‹", 0);
    右 = 列名字(*右侧, "右", 52);
    右加 = 步(*右侧, "右加", "›", 256);

    主菜单 = th::按钮(root, "主菜单", "主菜单", th::朱, th::字中);
    th::放(*主菜单, {1, 1}, {-40, -26}, {160, 50}, {1, 1});
}

void 图表Panel::ShowMe() {
    BasePanel::ShowMe();
    UpdatePanel();
}

void 图表Panel::Init() {
    左减->on_click.Bind([this] {
        左列 = 上一列(左列);
        UpdatePanel();
    });
    左加->on_click.Bind([this] {
        左列 = 下一列(左列);
        UpdatePanel();
    });
    右减->on_click.Bind([this] {
        右列 = 上一列(右列);
        UpdatePanel();
    });
    右加->on_click.Bind([this] {
        右列 = 下一列(右列);
        UpdatePanel();
    });
    双->on_value_changed.Bind([this](bool) { UpdatePanel(); });
    主菜单->on_click.Bind([this] { 主菜单b(); });
}

void 图表Panel::Tick(float) {
    // Goes through the button's click, so the key and the mouse take the same way out.
    if (isShow && Esc按下()) 主菜单->Click();
}

namespace {
// An index outside 0..13 gives an empty name instead of reading past the array.
std::string_view 名(int i) {
    return i >= 0 && i < 图表Panel::k列数 ? 图表Panel::列名[static_cast<size_t>(i)] : std::string_view();
}
}  // namespace

void 图表Panel::UpdatePanel() {
    LineChart& c = chart->chart();
    // The labels and lines below are added anew on each call, so the old ones have to go first.
    c.RemoveData();
    左->set_text(名(左列));
    c.SetYAxisName(0, std::string(名(左列)));
    const bool two = 双->is_on();
    右侧->SetActive(two);
    if (two) 右->set_text(名(右列));
    c.SetYAxisName(1, two ? std::string(名(右列)) : std::string());
    std::string title;
    const 全局* o = 全局::O;
    // Without a battle series or a faction, the title starts with the bare colon.
    if (o && o->sj)
        if (const 国* g = o->G(o->sj->player)) title = g->nameX;
    title += ":";
    title += 名(左列);
    if (two) {
        title += " / ";
        title += 名(右列);
    }
    c.SetTitle(std::move(title));
    // A missing month still gets a label, "0", and 返 gives it the value 0, so labels and points
    // stay in step.
    if (o && o->sj && o->sj->S)
        for (const Ref<数据线>& p : *o->sj->S) c.AddXAxisLabel(std::to_string(p ? p->t : 0));
    处理1();
}

// Columns 9 and 12 give 0 and so can be compared on one scale; 7 with 9, or the default 0 with 2,
// give 1.
int 图表Panel::右轴(int l, int r) {
    const bool 攻沦 = (l == 7 && r == 8) || (l == 8 && r == 7);
    auto 战损 = [](int i) { return std::find(战损数.begin(), 战损数.end(), i) != 战损数.end(); };
    return 攻沦 || (战损(l) && 战损(r)) ? 0 : 1;
}

void 图表Panel::处理1() {
    处理(左列, 名(左列), k左色, false);
    // Points are added by series name, so the same column on both sides is drawn once, in the left
    // colour.
    if (左列 != 右列 && 双->is_on()) 处理(右列, 名(右列), k右色, 右轴(左列, 右列) == 1);
}

void 图表Panel::处理(int x, std::string_view str, Color c, bool y) {
    LineChart& chart0 = chart->chart();
    ChartSeries& s = chart0.AddSeries(str, c, y ? 1 : 0, false);
    s.showSymbols = false;
    s.color = c;
    s.yAxis = y ? 1 : 0;
    const 全局* o = 全局::O;
    if (!o || !o->sj) return;
    // Adds one point per month, oldest index first, in the order of the labels set by UpdatePanel.
    for (int i = 0; i < o->sj->S.Count(); ++i) chart0.AddData(str, 返(i, x));
}

float 图表Panel::返(int i, int 列) {
    const 全局* o = 全局::O;
    if (!o || !o->sj || i < 0 || i >= o->sj->S.Count()) return 0;
    const Ref<数据线>& p = (*o->sj->S)[static_cast<size_t>(i)];
    if (!p) return 0;
    // Matches the columns whose names carry 万: a strength of 250000 is plotted as 25. The other
    // columns are plotted unscaled.
    constexpr float 万 = 0.0001f;
    switch (列) {
        case 0: return static_cast<float>(p->兵力) * 万;
        case 1: return static_cast<float>(p->征兵);
        case 2: return static_cast<float>(p->人口) * 万;
        case 3: return static_cast<float>(p->增长);
        case 4: return static_cast<float>(p->金) * 万;
        case 5: return static_cast<float>(p->税收);
        case 6: return static_cast<float>(p->城数);
        case 7: return static_cast<float>(p->攻破);
        case 8: return static_cast<float>(p->沦陷);
        case 9: return static_cast<float>(p->kill) * 万;
        case 10: return static_cast<float>(p->dead) * 万;
        case 11: return static_cast<float>(p->sk_kill) * 万;
        case 12: return static_cast<float>(p->tr_dead) * 万;
        case 13: return static_cast<float>(p->灭国);
        default: return 0;
    }
}

void 图表Panel::主菜单b() {
    // A further click while the panel fades out would empty the series and open the ranking again.
    if (FadingOut()) return;
    全局* o = 全局::O;
    if (o) o->sj = New<数据串>();
    排行Panel::显示本图();
    UIManager::O().HidePanel<图表Panel>(true);
}

void 显示战后界面(bool 观察者) {
    if (!观察者) {
        UIManager::O().ShowPanel<图表Panel>();
        return;
    }
    排行Panel::显示本图();
}

}  // namespace fh::ui
