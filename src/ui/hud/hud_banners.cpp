/*
 * Builds the end-of-battle banner and the trial bars once, all hidden, and then mirrors the state
 * held in HudRules onto them. Build fills the widget pointers that Wire and 同步 dereference without
 * checks, so it must run first. 同步 decides nothing itself: visibility, text and colour are copied
 * from the rules, and the bar values are scaled to pixels. A press on the result button settles
 * the battle, opens the after-battle screen and ends with the caller's redraw.
 */
#include "ui/hud/hud_banners.h"

#include <algorithm>

#include "game/battle/global.h"
#include "ui/chart_panel.h"
#include "ui/hud/hud_look.h"
#include "ui/theme.h"

namespace fh::ui {

namespace th = theme;
using widgets::Widget;

namespace {
// A picture over the banner: a seal with one glyph.
widgets::Image* 印(Widget& parent, const char* name, const char* glyph, Color color) {
    auto* img = th::面板(parent, name, color, 18);
    th::放(*img, {0.5f, 0}, {0, 0}, {150, 150}, {0.5f, 0});
    img->set_raycast_target(false);
    auto* l = th::文字(*img, "字", glyph, 96, th::纸);
    l->Stretch();
    l->set_h_align(widgets::HAlign::kCenter);
    l->set_v_align(widgets::VAlign::kMiddle);
    img->SetActive(false);
    return img;
}

// One trial bar: a frame, the fill whose width the rules set, and its name on the left.
widgets::Image* 条(Widget& parent, const char* name, const char* title, float y, Color fill,
                   widgets::Label** text) {
    auto* t = th::文字(parent, std::string(name) + "名", title, th::字小, th::纸);
    th::放(*t, {0, 0}, {0, y}, {56, 26}, {0, 0});
    t->set_v_align(widgets::VAlign::kMiddle);
    auto* frame = th::面板(parent, std::string(name) + "框", hud::墨底(0.8f), 4);
    // The extra 6 leaves a 3-wide margin on both sides of a full fill: it starts at x 3 and may
    // grow to 360 inside a frame of 366.
    th::放(*frame, {0, 0}, {60, y}, {终局横幅::k条宽 + 6, 26}, {0, 0});
    frame->set_raycast_target(false);
    auto* bar = th::面板(*frame, name, fill, 3);
    // Anchored at the left edge with zero width, so the fill grows rightwards once 同步 gives it a
    // size.
    th::放(*bar, {0, 0.5f}, {3, 0}, {0, 20}, {0, 0.5f});
    bar->set_raycast_target(false);
    *text = th::文字(*frame, "值", "", 16, th::纸);
    (*text)->Stretch();
    (*text)->set_h_align(widgets::HAlign::kCenter);
    (*text)->set_v_align(widgets::VAlign::kMiddle);
    return bar;
}
}  // namespace

void 终局横幅::Build(Widget& root) {
    进度组 = th::面板(root, "进度组", hud::墨底(0.82f), 6);
    th::放(*进度组, {0.5f, 0}, {0, 12}, {k条宽 + 86, 74}, {0.5f, 0});
    进度组->set_raycast_target(false);
    auto* bars = 进度组->Add<Widget>("条");
    bars->Stretch(10);
    进度 = 条(*bars, "进度", "进度", 0, th::金, &进度字);
    进度t = 条(*bars, "进度t", "时限", 32, th::朱, &进度t字);
    进度组->SetActive(false);

    横幅 = root.Add<Widget>("横幅");
    th::放(*横幅, {0.5f, 0.5f}, {0, -40}, {900, 420});
    胜利图 = 印(*横幅, "胜利图", "胜", th::朱);
    失败图 = 印(*横幅, "失败图", "败", th::灰);
    底带 = th::面板(*横幅, "底带", Color{0.07f, 0.06f, 0.05f, 0.72f}, 0);
    th::放(*底带, {0.5f, 0}, {0, 140}, {1600, 190}, {0.5f, 0});
    底带->set_raycast_target(false);
    底带->SetActive(false);
    // The darker copy lies under the banner, a little down and right, as its shadow.
    胜利1 = th::文字(*横幅, "胜利1", "", th::字题, th::灰);
    胜利 = th::文字(*横幅, "胜利", "", th::字题, th::金);
    for (widgets::Label* l : {胜利1, 胜利}) {
        th::放(*l, {0.5f, 0}, {l == 胜利1 ? 3.f : 0.f, l == 胜利1 ? 165.f : 162.f}, {900, 170}, {0.5f, 0});
        l->set_h_align(widgets::HAlign::kCenter);
        l->set_line_spacing(1.15f);
        l->SetActive(false);
    }
    结算 = th::按钮(*横幅, "结算", "结算", th::朱, th::字大);
    th::放(*结算, {0.5f, 1}, {0, 0}, {220, 64}, {0.5f, 1});
    结算->SetActive(false);
}

void 终局横幅::Wire(std::function<void()> redraw) {
    结算->on_click.AddListener([redraw] {
        if (全局* o = 全局::O) {
            // Read before 结算() runs, so the after-battle screen gets the value that held during
            // the battle even if the settlement changes it.
            const bool observed = o->观察者;
            o->结算();
            显示战后界面(observed);
        }
        redraw();
    });
}

void 终局横幅::同步(const fh::HudRules& rules) {
    胜利->SetActive(rules.胜利.shown);
    胜利1->SetActive(rules.胜利1.shown);
    胜利->set_text(rules.胜利.text);
    胜利1->set_text(rules.胜利1.text);
    胜利->set_color(rules.胜利.color);
    胜利1->set_color(rules.胜利1.color);
    底带->SetActive(rules.胜利.shown);
    胜利图->SetActive(rules.胜利图.shown);
    失败图->SetActive(rules.失败图.shown);
    结算->SetActive(rules.结算.shown);

    进度组->SetActive(rules.进度组.shown);
    // While the group is hidden the bars keep their last size and text; they are refreshed on the
    // first call that shows them again.
    if (!rules.进度组.shown) return;
    // Maps 0..1000 to 0..360, so 250 gives a width of 90. The clamp keeps a value outside the
    // range from leaving the frame.
    auto 宽 = [](float v) { return std::clamp(v, 0.f, 1000.f) / 1000.f * k条宽; };
    进度->set_size({宽(rules.进度size.x), 20});
    进度t->set_size({宽(rules.进度tsize.x), 20});
    auto 千分 = [](float v) {
        // Whole tenths are cut off, not rounded: 999 gives 99%, and 100% appears only at the full
        // 1000.
        return std::to_string(static_cast<int>(std::clamp(v, 0.f, 1000.f)) / 10) + "%";
    };
    进度字->set_text(千分(rules.进度size.x));
    进度t字->set_text(千分(rules.进度tsize.x));
}

}  // namespace fh::ui
