#pragma once
// The end of a battle on the HUD: the victory or defeat banner with its darker copy, the victory and
// defeat pictures and the result button; and the trial's progress and time bars.

#include <functional>

#include "engine/widgets/controls.h"
#include "game/battle/hud_rules.h"

namespace fh::ui {

struct 终局横幅 {
    widgets::Widget* 横幅 = nullptr;
    widgets::Image* 底带 = nullptr;  // a dark band behind the banner text, so it reads over the map
    widgets::Label* 胜利 = nullptr;
    widgets::Label* 胜利1 = nullptr;
    widgets::Image* 胜利图 = nullptr;
    widgets::Image* 失败图 = nullptr;
    widgets::Button* 结算 = nullptr;

    widgets::Widget* 进度组 = nullptr;  // the parent of the bars' frames
    widgets::Image* 进度 = nullptr;
    widgets::Image* 进度t = nullptr;
    widgets::Label* 进度字 = nullptr;
    widgets::Label* 进度t字 = nullptr;

    // Full bars: the rules count to 1000.
    static constexpr float k条宽 = 360;

    void Build(widgets::Widget& root);
    // The result button ends the battle's screens at 全局.结算.
    void Wire(std::function<void()> redraw);
    void 同步(const fh::HudRules& rules);
};

}  // namespace fh::ui
