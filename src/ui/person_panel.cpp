/*
 * Lets the player pick the leader for the coming battle, with the roster on the left and the
 * chosen leader's details on the right. Build creates the widgets, then Init fills the roster from
 * the saved profile and shows the current choice. The choice lives in 全局::O->预备p: UpdatePanel
 * displays a leader and stores it there in one step, so what is shown and what is chosen stay the
 * same. 返回b then has level choice refresh its own preview.
 */
#include "ui/person_panel.h"

#include "engine/core/log.h"
#include "game/battle/global.h"
#include "records/profile.h"
#include "ui/entries/skill_entries.h"
#include "ui/level_panel.h"
#include "ui/theme.h"
#include "ui/ui_manager.h"

namespace fh::ui {

void 选人Panel::Build(widgets::Widget& root) {
    // Registered before Init, which adds roster entries by path.
    注册领袖条目();
    theme::面板(root, "背景", theme::墨, 0)->Stretch();
    auto* title = theme::文字(root, "标题", "选择领袖", theme::字题, theme::金);
    theme::放(*title, {0, 0}, {40, 24}, {400, 50}, {0, 0});
    title->set_wrap(false);
    auto* hint = theme::文字(root, "提示", "点击左侧领袖即选定其出战", theme::字小, theme::纸暗);
    theme::放(*hint, {0, 0}, {40, 78}, {400, 26}, {0, 0});
    svLeft = root.Add<widgets::ScrollView>("svLeft");
    theme::放(*svLeft, {0, 0}, {40, 110}, {300, 520}, {0, 0});
    空名册 = theme::文字(*svLeft, "空名册", "名下暂无领袖", theme::字中, theme::纸暗);
    theme::放(*空名册, {0.5f, 0}, {0, 40}, {260, 30}, {0.5f, 0});
    空名册->set_h_align(widgets::HAlign::kCenter);
    auto* right = root.Add<widgets::Widget>("右栏");
    theme::放(*right, {1, 0}, {-40, 110}, {PersonP::kWidth, 520}, {1, 0});
    pp.Build(*right);
    theme::放(*pp.root, {0, 0}, {0, 0}, {PersonP::kWidth, PersonP::kHeight}, {0, 0});
    svRight = right->Add<widgets::ScrollView>("svRight");
    // The skill list takes what the 520 high column has left under the header: 520 - 250 - 10 =
    // 260.
    theme::放(*svRight, {0, 0}, {0, PersonP::kHeight + 10}, {PersonP::kWidth, 520 - PersonP::kHeight - 10},
              {0, 0});
    btnR = theme::按钮(root, "btnR", "返回", theme::赭, theme::字中);
    theme::放(*btnR, {0, 1}, {40, -24}, {120, 46}, {0, 1});
    btnys = theme::按钮(root, "btnys", "使用预设领袖", theme::玉, theme::字中);
    theme::放(*btnys, {1, 1}, {-40, -24}, {200, 46}, {1, 1});
}

void 选人Panel::Init() {
    svLeft->ClearEntries();
    auto pd = LoadPlayerData();
    // A failed load is logged and leaves the roster empty; the panel still opens and the preset
    // leader can still be used.
    if (!pd) Log::Error("读取存档失败：" + pd.message());
    if (pd && *pd)
        for (const Ref<Person>& p : *(*pd)->persons)
            if (p)
                if (auto* e = dynamic_cast<领袖条目*>(svLeft->AddEntry(领袖条目::kPath))) e->InitInfo(p, 1);
    // Counts the entries really added, not the saved persons, so a roster of nulls also shows the
    // note.
    空名册->SetActive(svLeft->content()->child_count() == 0);
    UpdatePanel(全局::O ? 全局::O->预备p : nullptr);
    btnys->on_click.AddListener([this] { 预设b(); });
    btnR->on_click.AddListener([this] { 返回b(); });
}

// A null leader is accepted: it blanks the header and clears the stored choice.
void 选人Panel::UpdatePanel(const Ref<Person>& p) {
    PersonP::展示技能(pp, p, svRight, 0);
    if (全局::O) 全局::O->预备p = p;
}

void 选人Panel::预设b() {
    if (!全局::O) return;
    // Replaces the current choice with what 预备P() returns, then goes through UpdatePanel so that
    // the right side shows it.
    全局::O->预备p = 全局::O->预备P();
    UpdatePanel(全局::O->预备p);
}

void 选人Panel::返回b() {
    // Ignores further presses while the panel is already fading out, so the return runs once.
    if (FadingOut()) return;
    // Level choice may still be fading out from the way here; then it is not shown afresh and its
    // preview would keep the leader it had.
    if (选关Panel* level = UIManager::O().ShowPanel<选关Panel>()) level->选人显示b();
    UIManager::O().HidePanel<选人Panel>(true);
}

}  // namespace fh::ui
