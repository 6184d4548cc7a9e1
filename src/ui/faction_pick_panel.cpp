/*
 * Provides two list windows over the factions: one picks a set and leaves its use to the opener's
 * action, the other edits a value per faction in place. Both take their frame from 小窗 and their
 * rows from 重建, which lists the factions that pass 可列出. Build and Init add no rows, so the opener
 * sets the excluded ids and other inputs first and then calls UpdatePanel.
 */
#include "ui/faction_pick_panel.h"

#include <algorithm>

#include "game/battle/faction.h"
#include "game/battle/global.h"
#include "ui/entries/faction_entries.h"
#include "ui/esc_key.h"
#include "ui/theme.h"
#include "ui/ui_manager.h"

namespace fh::ui {

namespace th = theme;
using widgets::Widget;

namespace {

// The screens' shared look: a window over a veil that keeps the screens below from taking the pointer,
// its title, a hint, the list, and the three buttons along its bottom.
struct 窗件 {
    widgets::Label* 题 = nullptr;
    widgets::ScrollView* sv = nullptr;
    widgets::Button *清空 = nullptr, *quit = nullptr, *btnR = nullptr;
};

// Returns the widgets the panels need later; each Build copies them into its own members. An empty
// title is allowed, as 势力数值Panel sets its own in UpdatePanel.
窗件 小窗(Widget& root, std::string_view title, std::string_view hint, std::string_view 关闭字) {
    窗件 w;
    th::面板(root, "遮罩", th::遮罩, 0)->Stretch();
    auto* 边 = th::面板(root, "边", th::金, 10);
    th::放(*边, {0.5f, 0.5f}, {0, 0}, {446, 606});
    auto* box = th::面板(root, "框", th::墨浅, 8);
    th::放(*box, {0.5f, 0.5f}, {0, 0}, {440, 600});
    w.题 = th::文字(*box, "题", title, th::字大, th::金);
    th::放(*w.题, {0.5f, 0}, {0, 16}, {400, 40}, {0.5f, 0});
    w.题->set_h_align(widgets::HAlign::kCenter);
    w.题->set_wrap(false);
    auto* 说明 = th::文字(*box, "说明", hint, th::字小, th::纸暗);
    th::放(*说明, {0.5f, 0}, {0, 60}, {340, 28}, {0.5f, 0});
    说明->set_h_align(widgets::HAlign::kCenter);
    auto* bg = th::面板(*box, "列表底", th::墨, 6);
    th::放(*bg, {0.5f, 0}, {0, 96}, {340, 410}, {0.5f, 0});
    w.sv = bg->Add<widgets::ScrollView>("sv");
    th::放(*w.sv, {0, 0}, {20, 10}, {300, 390}, {0, 0});
    auto 钮 = [&](const char* name, std::string_view text, Color c, float x) {
        auto* b = th::按钮(*box, name, text, c, th::字中);
        th::放(*b, {0.5f, 1}, {x, -20}, {120, 50}, {0.5f, 1});
        return b;
    };
    w.清空 = 钮("清空", "清空", th::赭, -135);
    w.quit = 钮("quit", 关闭字, th::灰, 0);
    w.btnR = 钮("btnR", "确定", th::朱, 135);
    return w;
}

template <class Entry, class F>
void 重建(widgets::ScrollView* sv, const std::vector<int>& 禁止国家, F&& init) {
    // Old rows go first, so repeated calls do not pile up entries, and without a world the list
    // ends up empty.
    sv->ClearEntries();
    const 全局* o = 全局::O;
    if (!o || !o->listGx) return;
    for (int i = 0; i < o->listGx.Count(); ++i) {
        if (!可列出(i, 禁止国家)) continue;
        // init runs only on a row that was really created with the expected type. The index i is
        // the faction's id.
        if (auto* e = dynamic_cast<Entry*>(sv->AddEntry(Entry::kPath))) init(*e, i);
    }
}

}  // namespace

bool 可列出(int i, const std::vector<int>& 禁止国家) {
    const 国x* g = 全局::O ? 全局::O->Gx(i) : nullptr;
    // Factions without soldiers are left out, as are the ids the opener excludes, such as 0 and
    // the edited faction itself.
    return g && g->兵力 > 0 && std::find(禁止国家.begin(), 禁止国家.end(), i) == 禁止国家.end();
}

void 势力选择Panel::Build(Widget& root) {
    注册势力条目();
    const 窗件 w = 小窗(root, "选择势力", "点选势力，再按确定", "取消");
    sv = w.sv, 清空 = w.清空, quit = w.quit, btnR = w.btnR;
}

void 势力选择Panel::Init() {
    quit->on_click.Bind([this] { quitb(); });
    btnR->on_click.Bind([this] { btnRb(); });
    清空->on_click.Bind([this] { 清空b(); });
}

void 势力选择Panel::Tick(float) {
    if (isShow && Esc按下()) quit->Click();
}

void 势力选择Panel::UpdatePanel() {
    重建<势力选择条目>(sv, 禁止国家, [this](势力选择条目& e, int i) {
        e.InitInfo(i, std::find(拟选国家.begin(), 拟选国家.end(), i) != 拟选国家.end());
    });
}

void 势力选择Panel::quitb() {
    if (FadingOut()) return;
    UIManager::O().HidePanel<势力选择Panel>(true);
}

void 势力选择Panel::btnRb() {
    if (FadingOut()) return;
    // The action may show this screen again: take it first.
    MyAction a = action;
    // Runs before the window is hidden, because the action looks this panel up and reads 拟选国家 from
    // it.
    if (a) a();
    UIManager::O().HidePanel<势力选择Panel>(true);
}

void 势力选择Panel::清空b() {
    // Empties only the pending choice; the world does not change until 确定 runs the action.
    拟选国家.clear();
    UpdatePanel();
}

void 势力数值Panel::Build(Widget& root) {
    注册势力条目();
    const 窗件 w = 小窗(root, "", "改完数值即生效", "关闭");
    题 = w.题, sv = w.sv, 清空 = w.清空, quit = w.quit, btnR = w.btnR;
}

void 势力数值Panel::Init() {
    quit->on_click.Bind([this] { 关闭b(); });
    // Both buttons just close the window: values take effect as they are edited, so there is
    // nothing left to confirm or undo.
    btnR->on_click.Bind([this] { 关闭b(); });
    清空->on_click.Bind([this] { 清空b(); });
}

void 势力数值Panel::Tick(float) {
    // The picker, when open as well, takes the key first.
    auto* picker = UIManager::O().GetPanel<势力选择Panel>();
    // The key is asked for last, since asking takes it: while the picker is open the press must be
    // left for the picker.
    if (isShow && !(picker && picker->isShow) && Esc按下()) quit->Click();
}

void 势力数值Panel::UpdatePanel() {
    const 国* row = 全局::O ? 全局::O->G(编辑势力) : nullptr;
    const std::string name = row ? row->nameX : std::string();
    题->set_text(mode == 1 ? "对" + name + "的关系" : mode == 2 ? "与" + name + "的停战月数" : "");
    重建<势力数值条目>(sv, 禁止国家, [this](势力数值条目& e, int i) {
        // The row needs the edited faction before InitInfo, which is given only the other
        // faction's id and the mode.
        e.编辑势力 = 编辑势力;
        e.InitInfo(i, mode);
    });
}

void 势力数值Panel::清空b() {
    全局* o = 全局::O;
    if (国x* g = o ? o->Gx(编辑势力) : nullptr) {
        // Unlike the picker's 清空, this changes the live faction at once: mode 2 clears truces,
        // mode 1 relations. The rows are then rebuilt to show it.
        if (mode == 2) 清空停战(*g);
        if (mode == 1) 清空友好(*g);
    }
    UpdatePanel();
}

void 势力数值Panel::关闭b() {
    if (FadingOut()) return;
    UIManager::O().HidePanel<势力数值Panel>(true);
}

}  // namespace fh::ui
