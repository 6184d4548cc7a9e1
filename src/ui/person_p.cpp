/*
 * Builds the leader widget and fills it from a Person. Build must run first, because the refresh
 * methods write into the widgets it creates. The static 展示技能 refreshes the header and then passes
 * the scroll view to 填技能, which picks an entry type by mode and lets a callback write each entry.
 * Increments are shown once: the caller sets 展示属性加 and add, and the next refresh with a leader
 * consumes the flag.
 */
#include "ui/person_p.h"

#include <string>

#include "game/skills/person_rules.h"
#include "records/text_tables.h"
#include "ui/entries/skill_entries.h"
#include "ui/theme.h"

namespace fh::ui {

namespace {
constexpr const char* k说明 =
    "勇武 军略 统御 智力 内政 魅力为领袖的六项属性, 升级时按成长分配属性点。\r\n"
    "成长等级由低到高为 卒 尉 将 帅 王, 等级越高升级所得越多。\r\n"
    "技能颜色: 红色为核心技能, 紫色为主动技能, 蓝色为天道与专属技能。";
}

// Tested from the highest grade down, so the first bound reached decides: 0.18 gives 帅, 0.17 gives
// 将, and anything below 0.12 gives 卒.
const char* PersonP::成长图(float 总成长) {
    if (总成长 >= 0.21f) return "图标/级/王";
    if (总成长 >= 0.18f) return "图标/级/帅";
    if (总成长 >= 0.15f) return "图标/级/将";
    if (总成长 >= 0.12f) return "图标/级/尉";
    return "图标/级/卒";
}

void PersonP::Build(widgets::Widget& parent) {
    // The entry templates have to be registered before 填技能 asks a scroll view for entries by path.
    注册领袖条目();
    root = theme::面板(parent, "PersonP", theme::墨浅);
    root->set_size({kWidth, kHeight});
    pic = root->Add<widgets::Image>("pic", "图标/问号");
    pic->set_rounding(6);
    theme::放(*pic, {0, 0}, {14, 14}, {130, 130}, {0, 0});
    nameX = theme::文字(*root, "nameX", "", theme::字大, theme::金);
    theme::放(*nameX, {0, 0}, {160, 14}, {220, 36}, {0, 0});
    nameX->set_wrap(false);
    lv = theme::文字(*root, "lv", "", theme::字中);
    theme::放(*lv, {0, 0}, {160, 54}, {120, 30}, {0, 0});
    成长 = root->Add<widgets::Image>("成长", "图标/级/卒");
    theme::放(*成长, {0, 0}, {300, 50}, {40, 40}, {0, 0});
    // Six attributes in two columns of three, each with its increment beside it.
    for (int i = 0; i < kAttrs; ++i) {
        // i % 2 picks the column and i / 2 the row: i = 3 lands at x = 160 + 150 = 310, y = 100 +
        // 34 = 134.
        const float x = 160.f + static_cast<float>(i % 2) * 150.f;
        const float y = 100.f + static_cast<float>(i / 2) * 34.f;
        属性[i] = theme::文字(*root, "属性" + std::to_string(i), 文字::能力[static_cast<size_t>(i)]);
        theme::放(*属性[i], {0, 0}, {x, y}, {96, 30}, {0, 0});
        属性[i]->set_wrap(false);
        属性加[i] = theme::文字(*root, "属性加" + std::to_string(i), "", theme::字小, theme::玉);
        theme::放(*属性加[i], {0, 0}, {x + 96, y + 3}, {50, 26}, {0, 0});
        属性加[i]->set_wrap(false);
    }
    说明 = theme::按钮(*root, "说明", "?", theme::赭, theme::字中);
    theme::放(*说明, {1, 0}, {-10, 10}, {36, 36}, {1, 0});
    // Added after the other children and stretched over the whole widget, so it covers the header
    // while open.
    说明r = theme::面板(*root, "说明r", theme::墨);
    说明r->Stretch();
    auto* text = theme::文字(*说明r, "text", k说明, theme::字小);
    text->Stretch(16);
    hide说明 = theme::按钮(*说明r, "hide说明", "知道了", theme::玉, theme::字小);
    theme::放(*hide说明, {1, 1}, {-10, -10}, {90, 34}, {1, 1});
    说明r->SetActive(false);
    // Both listeners capture this, so the PersonP must stay at the same address and live as long
    // as its widgets.
    说明->on_click.AddListener([this] { 说明r->SetActive(true); });
    hide说明->on_click.AddListener([this] { 说明r->SetActive(false); });
}

void PersonP::展示技能(const Ref<Person>& p) {
    if (!root) return;
    // A missing or unnamed leader gets the question-mark portrait and bare attribute names.
    if (!p || std::string_view(p->NameX).empty()) {
        nameX->set_text("");
        lv->set_text("");
        pic->set_path("图标/问号");
        for (int i = 0; i < kAttrs; ++i) 属性[i]->set_text(文字::能力[static_cast<size_t>(i)]);
        return;
    }
    nameX->set_text(显示名(*p));
    lv->set_text("Lv" + std::to_string(Getlv(*p)));
    pic->set_path("头像/" + p->pic);
    // The growth icon is shown only for leaders whose mode is 0 or 3 and is hidden for others.
    const bool 显示成长 = p->mode == 0 || p->mode == 3;
    成长->SetActive(显示成长);
    if (显示成长) 成长->set_path(成长图(p->总成长));
    // Without the flag, old increments are wiped, so a plain refresh does not repeat the last
    // change.
    if (!展示属性加) add = {};
    // The loop below reads kAttrs values. A missing array is created and a short one padded with
    // zeros, in the leader itself; a longer one is left as it is.
    if (!p->属性) p->属性 = Arr<int>::Zeros(kAttrs);
    if (p->属性->size() < kAttrs) p->属性->resize(kAttrs, 0);
    for (int i = 0; i < kAttrs; ++i) {
        const size_t k = static_cast<size_t>(i);
        属性[k]->set_text(std::string(文字::能力[k]) + std::to_string((*p->属性)[k]));
        const int a = add[k];
        // 3 shows as "+3", -2 as "-2" because to_string supplies the minus sign, and 0 as nothing.
        属性加[k]->set_text(a > 0 ? "+" + std::to_string(a) : a < 0 ? std::to_string(a) : "");
        属性加[k]->set_color(a < 0 ? theme::朱亮 : theme::玉);
    }
    展示属性加 = false;
}

void PersonP::展示技能(PersonP& pp, const Ref<Person>& p, widgets::ScrollView* sv, int mode) {
    pp.展示技能(p);
    if (!sv) return;
    sv->ClearEntries();
    // Returns to the top, so a short list is not left scrolled by the offset of a longer one shown
    // before.
    sv->SetScrollOffset(0);
    // A note over an empty list, beside the content so that clearing the entries keeps it.
    auto* 无技能 = sv->Find<widgets::Label>("无技能");
    // Made on first use for each scroll view, then found by name and only switched on or off.
    if (!无技能) {
        无技能 = theme::文字(*sv, "无技能", "暂无技能", theme::字小, theme::纸暗);
        theme::放(*无技能, {0.5f, 0}, {0, 24}, {200, 26}, {0.5f, 0});
        无技能->set_h_align(widgets::HAlign::kCenter);
    }
    无技能->SetActive(!p || p->lj.Count() == 0);
    填技能(p, sv, mode, [](技能条目& e, const 技能& q) { e.显示(q); });
}

void PersonP::填技能(const Ref<Person>& p, widgets::ScrollView* sv, int mode,
                     const std::function<void(技能条目&, const 技能&)>& fill) {
    if (!p || !sv) return;
    // Stores an empty list in the leader when it has none, so the loop can dereference it.
    if (!p->lj) p->lj = List<Ref<技能>>::New();
    for (const Ref<技能>& q : *p->lj) {
        if (!q) continue;  // a damaged list entry shows nothing rather than stopping the list
        技能条目* e = nullptr;
        // Mode 1 gives the changeable entries only to a leader whose own mode is 0; others fall
        // through to the read-only entry.
        if (mode == 1 && p->mode == 0) {
            auto* e1 = dynamic_cast<技能条目1*>(sv->AddEntry(技能条目1::kPath));
            if (e1) e1->jn = q;
            e = e1;
        } else if (mode == 2) {
            auto* e2 = dynamic_cast<技能编辑条目*>(sv->AddEntry(技能编辑条目::kPath));
            // The editor entry also gets the leader, not just the skill. Both are set before fill
            // runs.
            if (e2) e2->jn = q, e2->p = p;
            e = e2;
        } else {
            e = dynamic_cast<技能条目*>(sv->AddEntry(技能条目::kPath));
        }
        if (e) fill(*e, *q);
    }
}

}  // namespace fh::ui
