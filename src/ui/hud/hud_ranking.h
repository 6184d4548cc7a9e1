#pragma once
// The legacy ranking list of the battle HUD (shown with the setting 旧统计): the three switches and the
// list of exposed factions in their colours.

#include <functional>

#include "engine/widgets/controls.h"
#include "game/battle/hud_rules.h"

namespace fh::ui {

struct 排行榜 {
    widgets::Widget* 左上按钮 = nullptr;
    widgets::Button* 统计势力 = nullptr;
    widgets::Button* 统计领地 = nullptr;
    widgets::Button* 统计外交 = nullptr;
    widgets::ScrollView* svLeft = nullptr;

    // The rules size the list for entries 60 high; the HUD draws them this much smaller.
    static constexpr float k比例 = 0.6f;

    void Build(widgets::Widget& root);
    void Wire(fh::HudRules& rules, std::function<void()> redraw);
    void 同步(const fh::HudRules& rules);

  private:
    std::vector<fh::HudRules::统计条目> 已画_;
};

}  // namespace fh::ui
