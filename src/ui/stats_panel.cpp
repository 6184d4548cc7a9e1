/*
 * Builds and sorts the faction table shown over the battle. Init refreshes the statistics, pairs
 * every column title with a sort key and a direction, makes the header buttons and fills the rows.
 * A header click goes to 列标b, which rebuilds 国s from the battle's ranking, sorts it and has
 * UpdatePanel recreate the rows, so 国s is the one source of what is displayed. Leaving by button
 * or Esc runs through 主菜单b, which brings the HUD up to date before the panel hides.
 */
#include "ui/stats_panel.h"

#include <algorithm>
#include <array>

#include "engine/core/log.h"
#include "engine/widgets/entry_templates.h"
#include "game/battle/battle_hud.h"
#include "game/battle/faction.h"
#include "game/battle/global.h"
#include "ui/entries/stats_entries.h"
#include "ui/esc_key.h"
#include "ui/hud/game_panel.h"
#include "ui/theme.h"
#include "ui/ui_manager.h"

namespace fh::ui {

namespace th = theme;
using widgets::Widget;

namespace {
constexpr float k边 = 20;
constexpr float k列标高 = 40;

// The sort keys in column order; "势力" and "外交" keep the ranking.
std::array<统计Panel::排序键, 12> 各列键() {
    return {
        统计Panel::排序键{},
        [](const 国x& g) { return g.兵力; },
        [](const 国x& g) { return static_cast<int64_t>(g.征兵); },
        [](const 国x& g) { return g.人口; },
        [](const 国x& g) { return g.增长; },
        [](const 国x& g) { return static_cast<int64_t>(g.城数); },
        [](const 国x& g) { return g.金; },
        [](const 国x& g) { return static_cast<int64_t>(g.税收); },
        [](const 国x& g) { return g.kill; },
        [](const 国x& g) { return g.dead; },
        统计Panel::排序键{},
        [](const 国x& g) {
            const 全局* o = 全局::O;
            // Without a battle every faction gets the same key, and the stable sort then leaves
            // the order alone.
            return static_cast<int64_t>(o ? Get关系(g, o->player) : 0);
        },
    };
}
}  // namespace

void 统计Panel::Build(Widget& root) {
    注册统计条目();
    // The battle stays in view under a veil that keeps the HUD's buttons out of reach.
    auto* veil = th::面板(root, "遮罩", th::遮罩, 0);
    veil->Stretch();
    const float w = 统计表宽() + 2 * k边;
    auto* 底 = th::面板(root, "底", th::墨, 8);
    th::放(*底, {0.5f, 0.5f}, {0, 0}, {w, 640}, {0.5f, 0.5f});
    sv上 = 底->Add<Widget>("sv上");
    th::放(*sv上, {0, 0}, {k边, k边}, {统计表宽(), k列标高}, {0, 0});
    sv = 底->Add<widgets::ScrollView>("sv");
    // The list gets what the header, margins and bottom strip leave: 640 - 40 - 40 - 6 - 60 = 494
    // high, from 66 down to 560.
    th::放(*sv, {0, 0}, {k边, k边 + k列标高 + 6}, {统计表宽(), 640 - 2 * k边 - k列标高 - 6 - 60}, {0, 0});
    sv->set_tint(Color{0, 0, 0, 0.3f});
    if (Widget* c = sv->content()) {
        // Starting from the content's present layout keeps its other settings; only the spacing
        // changes.
        widgets::LayoutSpec spec = c->layout().value_or(widgets::LayoutSpec{});
        spec.spacing = 2;
        c->SetLayout(spec);
    }
    主菜单 = th::按钮(*底, "主菜单", "主菜单", th::朱, th::字中);
    th::放(*主菜单, {1, 1}, {-k边, -k边 + 8}, {160, 48}, {1, 1});
}

std::vector<Ref<国x>> 统计Panel::已知排名() {
    std::vector<Ref<国x>> out;
    const 全局* o = 全局::O;
    if (!o || !o->listGx) return out;
    for (const int2& r : o->势力强弱) {
        // i1 is an index into listGx; entries pointing outside the list are passed over, as are
        // null and unexposed factions.
        if (r.i1 < 0 || r.i1 >= o->listGx.Count()) continue;
        const Ref<国x>& g = (*o->listGx)[static_cast<size_t>(r.i1)];
        if (g && g->暴露) out.push_back(g);
    }
    return out;
}

void 统计Panel::Init() {
    if (全局* o = 全局::O) o->统计();
    // The ranking is refreshed before 已知排名 reads it further down.
    hudcall::势力强弱统计();
    sd.clear();
    d.clear();
    const auto keys = 各列键();
    for (size_t i = 0; i < k统计列.size(); ++i) {
        const std::string s(k统计列[i]);
        sd[s] = true;
        d[s] = keys[i];
    }
    // Old headers go first, so running Init again does not stack a second row on them.
    sv上->DestroyChildren();
    float x = 0;
    for (size_t i = 0; i < k统计列.size(); ++i) {
        auto* b = dynamic_cast<widgets::Button*>(widgets::EntryTemplates::Instantiate(k统计列标, *sv上));
        if (!b) continue;
        // Each button is inset by one on both sides, so a column 100 wide gets a button of 98 and
        // neighbours stand 2 apart.
        th::放(*b, {0, 0}, {x + 1, 0}, {k统计列宽[i] - 2, k列标高}, {0, 0});
        x += k统计列宽[i];
        const std::string s(k统计列[i]);
        b->SetText(s);
        // The title is captured by value because the local string ends with this loop pass.
        b->on_click.Bind([this, s] { 列标b(s); });
    }
    国s = 已知排名();
    UpdatePanel();
    主菜单->on_click.Bind([this] { 主菜单b(); });
}

void 统计Panel::UpdatePanel() {
    sv->ClearEntries();
    for (const Ref<国x>& g : 国s) {
        auto* e = dynamic_cast<统计长条目*>(sv->AddEntry(统计长条目::kPath));
        if (e && g) e->InitInfo(*g);
    }
    sv->SetScrollOffset(0);
}

void 统计Panel::列标b(std::string_view s) {
    if (FadingOut()) return;
    const auto it = d.find(s);
    if (it == d.end()) {
        Log::Warn("未定义对字段 '" + std::string(s) + "' 的排序规则。");
        return;
    }
    const auto flag = sd.find(s);
    const bool desc = flag == sd.end() || flag->second;
    const 排序键 key = it->second;
    hudcall::势力强弱统计();
    // Starting again from the ranking means ties fall back to ranking order, not to the order of
    // the previous click.
    国s = 已知排名();
    // 已知排名 leaves out null entries, so the comparator can dereference both sides. The comparisons
    // are strict, as stable_sort requires, in both directions.
    if (key)
        std::stable_sort(国s.begin(), 国s.end(), [&key, desc](const Ref<国x>& a, const Ref<国x>& b) {
            const int64_t ka = key(*a), kb = key(*b);
            return desc ? ka > kb : ka < kb;
        });
    // The first click sorts descending and stores false, so the second sorts ascending. Columns
    // without a key flip as well, with no visible effect.
    sd[std::string(s)] = !desc;
    UpdatePanel();
}

void 统计Panel::主菜单b() {
    if (FadingOut()) return;
    if (游戏Panel* hud = UIManager::O().GetPanel<游戏Panel>(); hud && hud->rules()) {
        // An offer still open keeps the game paused; taking it gives the speed back.
        if (!hud->rules()->奖励.shown) hud->rules()->倍速复位();
        hud->同步();
    }
    UIManager::O().HidePanel<统计Panel>(true);
}

void 统计Panel::Tick(float) {
    // Esc presses the button itself, so both ways out run the same steps.
    if (isShow && Esc按下()) 主菜单->Click();
}

}  // namespace fh::ui
