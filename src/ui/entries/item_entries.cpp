/*
 * Builds the item entry shared by the warehouse and the roster's seal list. 填 stores the id and
 * mode along with the visible texts, and a later press uses them to choose which open panel
 * receives the id. The entry changes no item data itself.
 */
#include "ui/entries/item_entries.h"

#include <array>

#include "engine/widgets/entry_templates.h"
#include "game/skills/item_rules.h"
#include "records/items.h"
#include "ui/roster_panel.h"
#include "ui/theme.h"
#include "ui/ui_manager.h"
#include "ui/warehouse_panel.h"

namespace fh::ui {

namespace th = theme;

std::string_view 阶数字(int id) {
    static constexpr std::array<std::string_view, 6> k{"I", "II", "III", "IV", "V", "VI"};
    // Each hundred ids from 10000 is one tier: 10000 gives 0 and "I", 10512 gives 5 and "VI".
    // 10600 gives 6 and 9999 gives -1, both out of range and therefore "".
    const int t = id / 100 - 100;
    return t >= 0 && t < static_cast<int>(k.size()) ? k[static_cast<size_t>(t)] : std::string_view();
}

Item条目::Item条目(std::string name) : widgets::Button(std::move(name)) {
    set_tint(th::墨);
    set_rounding(4);
    set_size({0, 64});
    pic = Add<widgets::Image>("pic");
    th::放(*pic, {0, 0.5f}, {8, 0}, {52, 52}, {0, 0.5f});
    pic->set_raycast_target(false);
    缩写 = th::文字(*pic, "缩写", "", th::字中, th::金);
    th::放(*缩写, {1, 1}, {6, 6}, {48, 28}, {1, 1});
    缩写->set_h_align(widgets::HAlign::kRight);
    缩写->set_wrap(false);
    名 = th::文字(*this, "名", "", th::字中);
    th::放(*名, {0, 0.5f}, {72, 0}, {220, 30}, {0, 0.5f});
    名->set_v_align(widgets::VAlign::kMiddle);
    名->set_wrap(false);
    num = th::文字(*this, "num", "", th::字中, th::金);
    th::放(*num, {1, 0.5f}, {-12, 0}, {110, 30}, {1, 0.5f});
    num->set_h_align(widgets::HAlign::kRight);
    num->set_v_align(widgets::VAlign::kMiddle);
    num->set_wrap(false);
}

void Item条目::填(int id0, int mode0, int count) {
    id = id0;
    mode = mode0;
    pic->set_path(Item规则::GetPic(id));
    名->set_text(Item::Name(id));
    num->set_text(std::to_string(count));
    // Ids 10000 to 19999 get the numeral; from 10600 on the text is empty.
    if (id >= 10000 && id <= 19999) 缩写->set_text(阶数字(id));
}

void Item条目::选中(bool on) {
    set_tint(on ? th::赭 : th::墨);
}

void Item条目::PointerDown(const widgets::PointerEvent& e) {
    // The base handling runs first, then the entry acts at once on the press instead of waiting
    // for a completed click.
    widgets::Button::PointerDown(e);
    按下();
}

// The panel is looked up at each press; if it is not there, the press does nothing.
void Item条目::按下() {
    if (mode == 1) {
        if (auto* r = UIManager::O().GetPanel<将Panel>()) r->镶嵌(id);
        return;
    }
    if (auto* w = UIManager::O().GetPanel<仓库Panel>()) w->Update右(id);
}

void 注册物品条目() {
    if (widgets::EntryTemplates::Has(Item条目::kPath)) return;
    widgets::EntryTemplates::Register(Item条目::kPath,
                                      [](widgets::Widget& parent) { return parent.Add<Item条目>("item"); });
}

}  // namespace fh::ui
