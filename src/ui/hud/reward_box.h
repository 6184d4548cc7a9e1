#pragma once
// The reward offer of the battle HUD: three skill cards (icon and description), the pick, take, free
// refresh and the paid refresh with its price. The game is paused while it is open (the rules pause it).

#include <array>
#include <functional>
#include <string>

#include "engine/widgets/controls.h"
#include "game/battle/hud_rules.h"

namespace fh::ui {

struct 奖励框 {
    widgets::Image* 奖励 = nullptr;  // the box
    std::array<widgets::Button*, 3> 卡{};
    std::array<widgets::Image*, 3> 边{};  // the gold edge of the picked card
    std::array<widgets::Image*, 3> 图{};
    std::array<widgets::Label*, 3> 字{};
    std::array<widgets::Label*, 3> 描述{};
    widgets::Button* 确定奖励 = nullptr;
    widgets::Button* 刷新奖励 = nullptr;
    widgets::Button* 将印刷新奖励 = nullptr;
    widgets::Label* 将印余额 = nullptr;

    void Build(widgets::Widget& root);
    // Presses go to the rules; after each one `redraw` runs.
    void Wire(fh::HudRules& rules, std::function<void()> redraw);
    void 同步(const fh::HudRules& rules);

    // The pick on show and the held 将印 are read when the box opens or its price changes, not every
    // frame (the profile is a file).
    bool 上次显示 = false;
    std::string 上次价签;
    int 持有将印 = 0;
    std::array<技能图标, 3> 上次图{};
    std::array<bool, 3> 已画图{};
};

// The paid refresh's price shown on its label ("刷新奖励\r\n花费200" gives 200); 0 when none is shown.
int 价签价格(const std::string& label);

}  // namespace fh::ui
