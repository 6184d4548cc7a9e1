/*
 * Puts two builders made of plain widgets into the shared template table, each behind its own Has
 * check, so a second call registers nothing twice.
 */
#include "ui/entries/begin_entries.h"

#include "engine/widgets/entry_templates.h"
#include "ui/theme.h"

namespace fh::ui {

namespace th = theme;
using widgets::Widget;

void 注册开始条目() {
    if (!widgets::EntryTemplates::Has(k更新公告条目))
        widgets::EntryTemplates::Register(k更新公告条目, [](Widget& parent) -> Widget* {
            auto* e = th::面板(parent, "更新公告条目", th::墨, 4);
            e->set_size({0, 120});
            auto* l = th::文字(*e, "t", "", th::字小);
            l->SetAnchors({0, 0}, {1, 1});
            l->set_pivot({0, 0});
            l->set_position({14, 10});
            // With anchors on both edges the size is relative to the entry: the text is inset 14
            // left and right and 10 top and bottom, which leaves 100 of the 120 height.
            l->set_size({-28, -20});
            return e;
        });
    if (!widgets::EntryTemplates::Has(k奖励条目))
        widgets::EntryTemplates::Register(k奖励条目, [](Widget& parent) -> Widget* {
            auto* e = th::面板(parent, "奖励条目", th::墨, 4);
            e->set_size({0, 60});
            auto* pic = e->Add<widgets::Image>("pic");
            th::放(*pic, {0, 0.5f}, {12, 0}, {48, 48}, {0, 0.5f});
            auto* name = th::文字(*e, "t0", "", th::字中);
            th::放(*name, {0, 0.5f}, {76, 0}, {300, 30}, {0, 0.5f});
            name->set_v_align(widgets::VAlign::kMiddle);
            auto* x = th::文字(*e, "x", "×", th::字中, th::金);
            // Placed by its left side but measured from the right edge: the sign covers -110 to
            // -86 and the amount starts at -84, so the two stay together at any entry width.
            th::放(*x, {1, 0.5f}, {-110, 0}, {24, 30}, {0, 0.5f});
            x->set_v_align(widgets::VAlign::kMiddle);
            auto* n = th::文字(*e, "t1", "", th::字中, th::金);
            th::放(*n, {1, 0.5f}, {-84, 0}, {72, 30}, {0, 0.5f});
            n->set_v_align(widgets::VAlign::kMiddle);
            return e;
        });
}

}  // namespace fh::ui
