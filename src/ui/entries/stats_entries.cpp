/*
 * Builds the statistics table's header button and its faction rows. A row makes one label per
 * column from the shared column arrays, and InitInfo then writes the cells by fixed index.
 * Changing the order or number of columns therefore means changing those indices too. Names,
 * relations and diplomacy come from the running battle, the other figures from the faction passed
 * in.
 */
#include "ui/entries/stats_entries.h"

#include <string>

#include "engine/widgets/entry_templates.h"
#include "game/battle/faction.h"
#include "game/battle/global.h"
#include "records/tool.h"
#include "ui/theme.h"

namespace fh::ui {

namespace th = theme;

namespace {
constexpr float k行高 = 34;
constexpr Color k绿{0, 1, 0, 1};
constexpr Color k青{0, 1, 1, 1};
constexpr Color k黄{1, 0.92156863f, 0.015686275f, 1};
constexpr Color k红{1, 0, 0, 1};
}  // namespace

float 统计表宽() {
    float w = 0;
    // The widths add up to 1140, which is also the width of a row.
    for (float c : k统计列宽) w += c;
    return w;
}

Color 统计默认色() {
    return th::纸;
}

统计长条目::统计长条目(std::string name) : widgets::Image(std::move(name)) {
    set_tint(th::墨浅);
    set_rounding(3);
    set_size({统计表宽(), k行高});
    float x = 0;
    for (size_t i = 0; i < k统计列.size(); ++i) {
        widgets::Label* l = th::文字(*this, "t" + std::to_string(i), "", th::字小, 统计默认色());
        th::放(*l, {0, 0}, {x, 0}, {k统计列宽[i], k行高}, {0, 0});
        l->set_h_align(widgets::HAlign::kCenter);
        l->set_v_align(widgets::VAlign::kMiddle);
        l->set_wrap(false);
        l->set_raycast_target(false);
        lt.push_back(l);
        // Each cell starts where the one before ends: 0, 120, 210 and so on.
        x += k统计列宽[i];
    }
}

void 统计长条目::InitInfo(const 国x& g) {
    const 全局* o = 全局::O;
    // The row is left as it is without a battle, or with fewer labels than columns, since the
    // indices below go up to 11.
    if (!o || lt.size() < k统计列.size()) return;
    auto 月 = [](const std::string& s) { return s + "/月"; };
    // A faction id outside the tables (a damaged save) shows no name and no relation.
    const 国* row = o->G(g.id);
    const 国x* gx = o->Gx(g.id);
    lt[0]->set_text(row ? row->nameX : std::string());
    lt[1]->set_text(Tool::显示(g.兵力));
    lt[2]->set_text(月(Tool::显示(g.征兵)));
    lt[3]->set_text(Tool::显示(g.人口));
    lt[4]->set_text(月(Tool::显示(g.增长)));
    // The rate is a fraction shown as a whole percentage: 3 cities at 0.85 read "3(85%)".
    lt[5]->set_text(std::to_string(g.城数) + "(" + Tool::Fixed(g.规模税率 * 100, 0) + "%)");
    lt[6]->set_text(Tool::显示(g.金));
    lt[7]->set_text(月(Tool::显示(g.税收)));
    lt[8]->set_text(Tool::显示(g.kill));
    lt[9]->set_text(Tool::显示(g.dead));
    lt[10]->set_text("");
    // The diplomacy cell is emptied and the relation set first; the cases below overwrite them
    // where needed, so a refilled row keeps no old status.
    lt[11]->set_text(std::to_string((gx ? Get关系(*gx, o->player) : 0) / 100));

    const int m = o->is同盟n(o->player, g.id);
    Color c = 统计默认色();
    // The first match wins: the player's own row, then alliance, truce and sworn enemy. A faction
    // under truce is thus shown in yellow even if its 宿敌 is the player.
    if (g.id == o->player) {
        lt[10]->set_text("你");
        lt[11]->set_text("--");
        c = k绿;
    } else if (m == 1) {
        lt[10]->set_text("同盟");
        c = k青;
    } else if (m == 2) {
        lt[10]->set_text("停战" + std::to_string(Get停战(g, o->player)) + "月");
        c = k黄;
    } else if (o->player != 0 && g.宿敌 == o->player) {
        lt[10]->set_text("宿敌");
        c = k红;
    }
    // Colours the whole row, not just the diplomacy cell; with no case matched this restores the
    // default.
    for (widgets::Label* l : lt) l->set_color(c);
}

void 注册统计条目() {
    using widgets::EntryTemplates;
    // Each template has its own check, so one that is already registered does not keep the other
    // out.
    if (!EntryTemplates::Has(k统计列标))
        EntryTemplates::Register(k统计列标, [](widgets::Widget& parent) -> widgets::Widget* {
            auto* b = th::按钮(parent, "统计列标", "", th::赭, th::字小);
            b->set_size({90, 40});
            if (widgets::Label* l = b->label()) l->set_wrap(false);
            return b;
        });
    if (!EntryTemplates::Has(统计长条目::kPath))
        EntryTemplates::Register(统计长条目::kPath,
                                 [](widgets::Widget& p) { return p.Add<统计长条目>("统计长条目"); });
}

}  // namespace fh::ui
