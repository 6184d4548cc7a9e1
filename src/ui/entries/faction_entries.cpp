/*
 * Builds two faction entries that edit state held elsewhere and keep just ids and display state
 * themselves. The tick entry adds its faction to the open picker's 拟选国家 list or takes it out. The
 * number entry reads and writes relations or truces of the running battle through 全局::O. Both are
 * filled by InitInfo after construction, and the number entry needs 编辑势力 set before that call,
 * because filling it already reads the stored value.
 */
#include "ui/entries/faction_entries.h"

#include <algorithm>

#include "engine/widgets/entry_templates.h"
#include "game/battle/faction.h"
#include "game/battle/global.h"
#include "records/tool.h"
#include "ui/faction_pick_panel.h"
#include "ui/theme.h"
#include "ui/ui_manager.h"

namespace fh::ui {

namespace th = theme;

namespace {
std::string 势力名(int id) {
    // No running battle or an unknown id gives an empty name.
    const 国* g = 全局::O ? 全局::O->G(id) : nullptr;
    return g ? g->nameX : std::string();
}
}  // namespace

势力选择条目::势力选择条目(std::string name) : widgets::Button(std::move(name)) {
    set_tint(th::墨浅);
    set_rounding(6);
    set_size({300, 48});
    if (widgets::Label* l = label()) l->SetActive(false);
    nameX = th::文字(*this, "nameX", "", th::字中);
    th::放(*nameX, {0, 0.5f}, {16, 0}, {220, 40}, {0, 0.5f});
    nameX->set_v_align(widgets::VAlign::kMiddle);
    nameX->set_wrap(false);
    // A box with the tick inside it, so an unticked entry still shows where the tick goes.
    auto* 框 = th::面板(*this, "框", th::墨, 4);
    th::放(*框, {1, 0.5f}, {-16, 0}, {28, 28}, {1, 0.5f});
    框->set_raycast_target(false);
    auto* 勾 = th::面板(*框, "对勾", th::玉, 3);
    th::放(*勾, {0.5f, 0.5f}, {0, 0}, {18, 18});
    勾->set_raycast_target(false);
    对勾 = 勾;
    对勾->SetActive(false);
    on_click.AddListener([this] { 点选(); });
}

// Shows the state passed in b without touching the picker's list, so the caller has to pass
// whether s is already in it.
void 势力选择条目::InitInfo(int s, bool b) {
    势力 = s;
    已选 = b;
    nameX->set_text(势力名(s));
    对勾->SetActive(b);
}

void 势力选择条目::点选() {
    auto* P = UIManager::O().GetPanel<势力选择Panel>();
    if (!P) return;
    auto& 选 = P->拟选国家;
    // The search result is checked in both branches, so ticking adds no duplicate and unticking a
    // faction that is not listed erases nothing.
    const auto it = std::find(选.begin(), 选.end(), 势力);
    if (!已选) {
        // The limit refuses silently.
        if (static_cast<int>(选.size()) >= P->num) return;
        已选 = true;
        if (it == 选.end()) 选.push_back(势力);
    } else {
        已选 = false;
        if (it != 选.end()) 选.erase(it);
    }
    对勾->SetActive(已选);
}

势力数值条目::势力数值条目(std::string name) : widgets::Image(std::move(name)) {
    set_tint(th::墨浅);
    set_rounding(6);
    set_size({300, 48});
    nameX = th::文字(*this, "nameX", "", th::字中);
    th::放(*nameX, {0, 0.5f}, {16, 0}, {170, 40}, {0, 0.5f});
    nameX->set_v_align(widgets::VAlign::kMiddle);
    nameX->set_wrap(false);
    数值 = Add<widgets::TextInput>("数值");
    th::放(*数值, {1, 0.5f}, {-10, 0}, {100, 36}, {1, 0.5f});
    数值->set_tint(th::墨);
    数值->set_font_size(th::字中);
    数值->set_content_type(widgets::TextInput::ContentType::kInteger);
    数值->set_character_limit(12);
    数值->on_end_edit.AddListener([this](const std::string& t) { 输入(t); });
}

void 势力数值条目::InitInfo(int 势力0, int mode0) {
    nameX->set_text(势力名(势力0));
    势力 = 势力0;
    mode = mode0;
    updateP();
}

// Mode 1 reads the listed faction's relation toward the edited one, mode 2 the edited faction's
// truce list. A missing entry shows 0; with another mode, or no battle, the field stays as it is.
void 势力数值条目::updateP() {
    全局* o = 全局::O;
    if (!o) return;
    if (mode == 2) {
        国x* g = o->Gx(编辑势力);
        if (!g) {
            数值->SetText("0");
            return;
        }
        // Even this read creates the list when it is null, so the search below has one to work on.
        if (!g->停战s) g->停战s = List<Ref<int2>>::New();
        const int i = int2::index(g->停战s, 势力);
        数值->SetText(i >= 0 ? std::to_string((*g->停战s)[static_cast<size_t>(i)]->i2) : "0");
    } else if (mode == 1) {
        const 国x* f = o->Gx(势力);
        const int* v = f && f->关系 ? f->关系->TryGet(编辑势力) : nullptr;
        // Relations are stored a hundredfold: 4500 shows as 45, and -250 as -2, since integer
        // division drops the fraction.
        数值->SetText(v ? std::to_string(*v / 100) : "0");
    }
}

void 势力数值条目::输入(const std::string& t) {
    全局* o = 全局::O;
    const std::optional<int> v = Tool::ParseInt(t);
    if (o && v && mode == 1) {
        if (国x* f = o->Gx(势力); f && o->Gx(编辑势力)) {
            if (!f->关系) f->关系 = New<SerizlizerDictionary<int, int>>();
            // Clamping comes before the multiplication, so a long number cannot overflow: 150
            // becomes 100 and is stored as 10000.
            f->关系->Set(编辑势力, std::clamp(*v, -100, 100) * 100);
        }
        return;
    }
    if (o && v && mode == 2 && *v >= 1) {
        if (国x* g = o->Gx(编辑势力); g && o->Gx(势力)) Set停战(*g, 势力, *v, false);
        return;
    }
    // Reached when the text is no number, or is below 1 in mode 2: the stored value replaces what
    // was typed.
    updateP();
}

void 注册势力条目() {
    using widgets::EntryTemplates;
    // The first path stands for both templates, so they have to be registered together.
    if (EntryTemplates::Has(势力选择条目::kPath)) return;
    EntryTemplates::Register(势力选择条目::kPath,
                             [](widgets::Widget& p) { return p.Add<势力选择条目>("势力选择条目"); });
    EntryTemplates::Register(势力数值条目::kPath,
                             [](widgets::Widget& p) { return p.Add<势力数值条目>("势力数值条目"); });
}

}  // namespace fh::ui
