/*
 * Builds the list entries for choosing a map and a difficulty. A map entry takes its name from the
 * text tables and its difficulty from the profile's records; tapping it loads the map and then
 * asks the open level choice to show the leader preview. A difficulty entry hands its grade and
 * displayed name to that same panel. The panel is looked up at click time, so the entries hold no
 * pointer to it.
 */
#include "ui/entries/level_entries.h"

#include "engine/widgets/entry_templates.h"
#include "game/battle/global.h"
#include "records/difficulty.h"
#include "records/text_tables.h"
#include "ui/level_panel.h"
#include "ui/theme.h"
#include "ui/ui_manager.h"

namespace fh::ui {

namespace {
// A list entry: a dark button with its own name label (the button's default label is not used).
widgets::Label* 条目外观(widgets::Button& b, float height) {
    b.set_tint(theme::墨浅);
    b.set_rounding(6);
    b.set_size({300, height});
    if (widgets::Label* l = b.label()) l->SetActive(false);
    widgets::Label* name = theme::文字(b, "nameX", "", theme::字中);
    // The label is 8 lower than the entry, so heights 52 and 48 give 44 and 40.
    theme::放(*name, {0, 0.5f}, {16, 0}, {220, height - 8}, {0, 0.5f});
    name->set_v_align(widgets::VAlign::kMiddle);
    name->set_wrap(false);
    return name;
}
}  // namespace

关卡条目::关卡条目(std::string name) : widgets::Button(std::move(name)) {
    nameX = 条目外观(*this, 52);
    难度 = theme::文字(*this, "难度", "", theme::字小, theme::金);
    theme::放(*难度, {1, 0.5f}, {-16, 0}, {120, 40}, {1, 0.5f});
    难度->set_h_align(widgets::HAlign::kRight);
    难度->set_v_align(widgets::VAlign::kMiddle);
    难度->set_wrap(false);
    on_click.AddListener([this] { 点击(); });
}

void 关卡条目::InitInfo(int id0, const Dict<int, List<Ref<Record>>>& records) {
    id = id0;
    const auto list = 文字::关卡表(id / 100);
    // The id holds table and position: 305 is table 3, index 4. An id ending in 00 gives -1 and,
    // like one past the table's end, a blank name.
    const int k = id % 100 - 1;
    nameX->set_text(k >= 0 && k < static_cast<int>(list.size()) ? list[static_cast<size_t>(k)] : "");
    // Cleared before the early return below, so an entry filled again for a map without records
    // does not keep the old difficulty.
    难度->set_text("");
    const List<Ref<Record>>* rs = records ? records->TryGet(id) : nullptr;
    // A damaged profile may hold an empty list or a null record: then there is nothing to show.
    if (!rs || rs->Count() == 0 || !(**rs)[0]) return;
    const Record& r = *(**rs)[0];
    // Maps 300 to 399 show the recorded difficulty as a bare number, the others as a grade name.
    // Index 0 is the best record, as the list is ordered best first.
    难度->set_text(id >= 300 && id <= 399 ? std::to_string(r.难度) : 难度条目::难度名(r.难度, false, false));
}

void 关卡条目::点击() {
    if (!全局::O) return;
    (void)全局::O->Load战役(id);  // a map that does not load is logged; the screen shows it as missing
    // Runs after the load, so the preview is asked for once the map has been tried, and also when
    // loading failed.
    if (auto* panel = UIManager::O().GetPanel<选关Panel>()) panel->选人显示b();
}

难度条目::难度条目(std::string name) : widgets::Button(std::move(name)) {
    nameX = 条目外观(*this, 48);
    on_click.AddListener([this] { 点击(); });
}

std::string 难度条目::难度名(int n, bool nd, bool td) {
    return 难度等级::难度名(n, nd, td);
}

void 难度条目::InitInfo(int n) {
    难度 = n;
    nameX->set_text(难度名(n, false, false));
}

void 难度条目::点击() {
    // Passes the label's current text along, so the panel gets the same name the player tapped.
    if (auto* panel = UIManager::O().GetPanel<选关Panel>()) panel->选定难度(难度, nameX->text());
}

关卡条目1::关卡条目1(std::string name) : widgets::Button(std::move(name)) {
    // No click listener is added here, unlike in the other two entries.
    nameX = 条目外观(*this, 48);
}

void 关卡条目1::InitInfo(std::string_view g) {
    nameX->set_text(g);
}

void 注册关卡条目() {
    using widgets::EntryTemplates;
    // One check covers all three registrations, so they belong together.
    if (EntryTemplates::Has(关卡条目::kPath)) return;
    EntryTemplates::Register(关卡条目::kPath, [](widgets::Widget& p) { return p.Add<关卡条目>("关卡条目"); });
    EntryTemplates::Register(难度条目::kPath, [](widgets::Widget& p) { return p.Add<难度条目>("难度条目"); });
    EntryTemplates::Register(关卡条目1::kPath,
                             [](widgets::Widget& p) { return p.Add<关卡条目1>("关卡条目1"); });
}

}  // namespace fh::ui
