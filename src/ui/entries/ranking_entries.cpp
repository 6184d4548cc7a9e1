/*
 * Registers the ranking row once, as a panel with one unwrapped label.
 */
#include "ui/entries/ranking_entries.h"

#include "engine/widgets/entry_templates.h"
#include "ui/theme.h"

namespace fh::ui {

void 注册排行条目() {
    if (widgets::EntryTemplates::Has(k排行条目)) return;
    widgets::EntryTemplates::Register(k排行条目, [](widgets::Widget& parent) -> widgets::Widget* {
        auto* e = theme::面板(parent, "排行条目", theme::墨, 4);
        e->set_size({0, 72});
        auto* t = theme::文字(*e, "t", "", theme::字中);
        t->SetAnchors({0, 0}, {1, 1});
        t->set_pivot({0, 0});
        t->set_position({18, 8});
        // Relative to the stretched anchors: 18 free at each side, 8 above and below, so 56 of 72
        // remain.
        t->set_size({-36, -16});
        t->set_v_align(widgets::VAlign::kMiddle);
        t->set_wrap(false);
        return e;
    });
}

}  // namespace fh::ui
