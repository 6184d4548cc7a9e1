/*
 * Shows the legacy ranking list and its three mode switches, with HudRules as the only source of
 * state. A switch press goes to rules.统计b with the switch's index, and the redraw that follows is
 * expected to bring the new state back through 同步. That method rebuilds the entries only when the
 * list differs from the copy kept in 已画_.
 */
#include "ui/hud/hud_ranking.h"

#include <algorithm>

#include "ui/entries/hud_entries.h"
#include "ui/hud/hud_look.h"
#include "ui/theme.h"

namespace fh::ui {

namespace th = theme;
using widgets::Widget;

namespace {
bool 同(const fh::HudRules::统计条目& a, const fh::HudRules::统计条目& b) {
    return a.text == b.text && a.底色 == b.底色 && a.字色 == b.字色;
}
}  // namespace

void 排行榜::Build(Widget& root) {
    注册战斗条目();
    左上按钮 = root.Add<Widget>("左上按钮");
    th::放(*左上按钮, {0, 0}, {12, 116}, {330, 36}, {0, 0});
    const char* names[] = {"统计势力", "统计领地", "统计外交"};
    const char* labels[] = {"势力", "领地", "外交"};
    widgets::Button** slots[] = {&统计势力, &统计领地, &统计外交};
    for (int i = 0; i < 3; ++i) {
        *slots[i] = th::按钮(*左上按钮, names[i], labels[i], th::墨浅, th::字小);
        th::放(**slots[i], {0, 0}, {static_cast<float>(i) * 112, 0}, {106, 36}, {0, 0});
    }
    svLeft = root.Add<widgets::ScrollView>("svLeft");
    th::放(*svLeft, {0, 0}, {12, 158}, {600 * k比例, 30 * k比例}, {0, 0});
    svLeft->set_tint(hud::墨底(0.6f));
    svLeft->set_rounding(4);
    if (Widget* c = svLeft->content()) {
        // Starts from the content's present layout, so settings other than the spacing and padding
        // stay as they were.
        widgets::LayoutSpec spec = c->layout().value_or(widgets::LayoutSpec{});
        spec.spacing = 2;
        spec.pad_top = spec.pad_left = spec.pad_right = 4;
        c->SetLayout(spec);
    }
    左上按钮->SetActive(false);
    svLeft->SetActive(false);
}

void 排行榜::Wire(fh::HudRules& rules, std::function<void()> redraw) {
    widgets::Button* bs[] = {统计势力, 统计领地, 统计外交};
    // The listeners keep a reference to the rules, which must therefore outlive these buttons; the
    // index is copied per button.
    for (int i = 0; i < 3; ++i)
        bs[i]->on_click.AddListener([&rules, redraw, i] {
            rules.统计b(i);
            redraw();
        });
}

void 排行榜::同步(const fh::HudRules& rules) {
    左上按钮->SetActive(rules.左上按钮.shown);
    svLeft->SetActive(rules.svLeft.shown);
    widgets::Button* bs[] = {统计势力, 统计领地, 统计外交};
    for (int i = 0; i < 3; ++i) bs[i]->set_tint(rules.统计mode == i ? th::赭 : th::墨浅);
    if (!rules.svLeft.shown) return;
    svLeft->set_size({rules.svLeftsize.x * k比例, rules.svLeftsize.y * k比例});
    const auto& now = rules.统计s;
    // The sizes are compared first because std::equal reads as many elements from 已画_ as the new
    // list has, and would run past the end of a shorter one. An unchanged list keeps its entries.
    if (now.size() == 已画_.size() && std::equal(now.begin(), now.end(), 已画_.begin(), 同)) return;
    svLeft->ClearEntries();
    for (const fh::HudRules::统计条目& e : now) {
        auto* bg = dynamic_cast<widgets::Image*>(svLeft->AddEntry(k统计条目));
        if (!bg) continue;
        bg->set_tint(e.底色);
        if (auto* t = bg->Find<widgets::Label>("t")) {
            t->set_text(e.text);
            t->set_color(e.字色);
        }
    }
    // Stored only after a rebuild, so it describes the entries in the view even after calls that
    // returned early while hidden.
    已画_ = now;
}

}  // namespace fh::ui
