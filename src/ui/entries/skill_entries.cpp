/*
 * Builds the entries that show skills and leaders. The plain skill entry lays out a description
 * with a category tag on its left, and two derived entries narrow that description to fit a
 * button. Their buttons use the jn (and p) held by the entry at click time, so these can be
 * assigned after construction. The leader entry is filled by InitInfo and passes its leader to the
 * roster or the leader choice, depending on mode.
 */
#include "ui/entries/skill_entries.h"

#include <algorithm>

#include "engine/widgets/entry_templates.h"
#include "game/skills/skill_pool.h"
#include "game/skills/skill_text.h"
#include "ui/person_panel.h"
#include "ui/roster_panel.h"
#include "ui/theme.h"
#include "ui/ui_manager.h"

namespace fh::ui {

namespace {
constexpr float k标签宽 = 64;
constexpr float k条目高 = 40;

const Color k核心{1, 0, 0, 1};
const Color k主动{0.5f, 0, 1, 1};
const Color k天道{0, 0, 1, 1};
}  // namespace

const Color 技能条目::kPlain = theme::墨;

std::string_view 显示名(const Person& p) {
    // Returns a view, not a copy, so the text behind it has to outlive the use.
    return p.nameX.null() ? std::string_view(p.NameX) : std::string_view(p.nameX);
}

技能条目::技能条目(std::string name) : widgets::Image(std::move(name)) {
    // Paper entries: the skill colours (pure red, purple, blue) read on a light ground.
    set_tint(theme::纸);
    set_rounding(4);
    set_size({300, k条目高});
    desc = Add<widgets::Label>("desc");
    desc->SetAnchors({0, 0}, {1, 1});
    desc->set_pivot({0, 0});
    desc->set_position({k标签宽 + 10, 6});
    // The text starts at 74 and is 82 narrower than the entry, leaving 8 free on the right: 218
    // wide in an entry of 300.
    desc->set_size({-(k标签宽 + 18), -12});
    desc->set_font_size(theme::字小);
    desc->set_color(kPlain);
    auto* tag = desc->Add<widgets::Image>("标签");
    tag->set_tint(theme::赭);
    tag->set_rounding(4);
    // The tag is a child of the description, so the negative offset moves it back into the left
    // strip: 74 - 68 puts it at 6 in the entry, ending 4 before the text.
    theme::放(*tag, {0, 0}, {-(k标签宽 + 4), -2}, {k标签宽, 28}, {0, 0});
    标签 = theme::文字(*tag, "name", "", 16, theme::纸);
    标签->Stretch();
    标签->set_h_align(widgets::HAlign::kCenter);
    标签->set_v_align(widgets::VAlign::kMiddle);
    标签->set_wrap(false);
}

// The ranges leave gaps: 3500 gives the active colour, 2500 gives null. The last range has no
// upper end. The pointers refer to constants of this file, so they stay valid.
const Color* 技能条目::描述色(int id) {
    if (id >= 1000 && id <= 1999) return &k核心;
    if (id >= 3000 && id <= 3999) return &k主动;
    if ((id >= 6000 && id <= 6999) || id >= 20000) return &k天道;
    return nullptr;
}

void 技能条目::显示(const 技能& q) {
    desc->set_text(描述(q, false, -1));
    标签->set_text(技能池::GetD(q.id));
    if (const Color* c = 描述色(q.id)) desc->set_color(*c);
}

Vec2 技能条目::PreferredSize() const {
    // The 12 is the inset of 6 above and below the text. A text 20 high would need 32 and gets the
    // minimum of 40; one 50 high gives 62.
    const float text = desc ? desc->Layout().height : 0;
    return {RectSize().x, std::max(k条目高, text + 12)};
}

技能条目1::技能条目1(std::string name) : 技能条目(std::move(name)) {
    // Another 76 is kept free for the button: at width 300 the text ends at 216 and the button
    // starts at 226. The narrower text wraps sooner, which PreferredSize takes into account.
    desc->set_size({-(k标签宽 + 18 + 76), -12});
    更换 = theme::按钮(*this, "更换", "更换", theme::玉, theme::字小);
    theme::放(*更换, {1, 0.5f}, {-6, 0}, {68, 30}, {1, 0.5f});
    更换->on_click.AddListener([this] {
        if (auto* r = UIManager::O().GetPanel<将Panel>()) r->选技能(jn);
    });
}

技能编辑条目::技能编辑条目(std::string name) : 技能条目(std::move(name)) {
    desc->set_size({-(k标签宽 + 18 + 76), -12});
    删除 = theme::按钮(*this, "删除", "删除", theme::朱, theme::字小);
    theme::放(*删除, {1, 0.5f}, {-6, 0}, {68, 30}, {1, 0.5f});
    删除->on_click.AddListener([this] { 删除b(); });
}

// Removes the first match of jn only. An empty p, a leader without a skill list or a skill already
// gone ends the call with no redraw.
void 技能编辑条目::删除b() {
    if (!p || !p->lj) return;
    auto& lj = *p->lj;
    auto it = std::find(lj.begin(), lj.end(), jn);
    if (it == lj.end()) return;
    lj.erase(it);
    // The callback is static and shared by the edit entries; calling an empty std::function would
    // throw, hence the test.
    if (重绘) 重绘(p);
}

领袖条目::领袖条目(std::string name) : widgets::Image(std::move(name)) {
    set_tint(theme::墨浅);
    set_rounding(6);
    set_size({260, 72});
    btnSelf = Add<widgets::Button>("btnSelf");
    // Fully transparent, so the stretched button takes taps for the entry while the tint below it
    // stays visible.
    btnSelf->set_tint({0, 0, 0, 0});
    btnSelf->Stretch();
    pic = Add<widgets::Image>("pic");
    theme::放(*pic, {0, 0.5f}, {8, 0}, {60, 60}, {0, 0.5f});
    pic->set_rounding(4);
    nameX = theme::文字(*this, "nameX", "", theme::字中);
    theme::放(*nameX, {0, 0.5f}, {80, 0}, {140, 30}, {0, 0.5f});
    nameX->set_v_align(widgets::VAlign::kMiddle);
    nameX->set_wrap(false);
    lv = theme::文字(*this, "lv", "", theme::字小, theme::金);
    theme::放(*lv, {1, 0.5f}, {-10, 0}, {60, 30}, {1, 0.5f});
    lv->set_h_align(widgets::HAlign::kRight);
    lv->set_v_align(widgets::VAlign::kMiddle);
    xd = Add<widgets::Image>("xd", "图标/上锁");
    theme::放(*xd, {0, 0}, {4, 4}, {20, 20}, {0, 0});
    xd->SetActive(false);
    // Reads mode and p when tapped, so the listener can be bound before InitInfo has run. Modes
    // other than 0 and 1 do nothing.
    btnSelf->on_click.AddListener([this] {
        if (mode == 1) {
            if (auto* panel = UIManager::O().GetPanel<选人Panel>()) panel->UpdatePanel(p);
        } else if (mode == 0) {
            if (auto* r = UIManager::O().GetPanel<将Panel>()) r->展示将(p);
        }
    });
}

void 领袖条目::InitInfo(const Ref<Person>& p0, int mode0) {
    p = p0;
    mode = mode0;
    // An empty leader is stored, but the labels and picture are left as they were.
    if (!p) return;
    nameX->set_text(显示名(*p));
    // Level 1 is not written, so the label of a new entry stays blank for it.
    if (p->lv > 1) lv->set_text(std::to_string(p->lv));
    pic->set_path("头像/" + p->pic);
    if (mode == 0 && p->锁定) xd->SetActive(true);
}

void 注册领袖条目() {
    using widgets::EntryTemplates;
    // 技能条目 stands for all four templates, so they have to be registered together.
    if (EntryTemplates::Has(技能条目::kPath)) return;
    EntryTemplates::Register(技能条目::kPath,
                             [](widgets::Widget& parent) { return parent.Add<技能条目>("技能条目"); });
    EntryTemplates::Register(技能条目1::kPath,
                             [](widgets::Widget& parent) { return parent.Add<技能条目1>("技能条目1"); });
    EntryTemplates::Register(技能编辑条目::kPath, [](widgets::Widget& parent) {
        return parent.Add<技能编辑条目>("技能编辑条目");
    });
    EntryTemplates::Register(领袖条目::kPath,
                             [](widgets::Widget& parent) { return parent.Add<领袖条目>("领袖条目"); });
}

}  // namespace fh::ui
