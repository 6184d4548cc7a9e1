#include "ui/entries/hud_entries.h"

#include "engine/widgets/entry_templates.h"
#include "ui/hud/hud_look.h"
#include "ui/theme.h"

namespace fh::ui {

namespace th = theme;
using widgets::Widget;

namespace {
// A line of text filling an entry, inset from its left edge, centred vertically.
void 行字(widgets::Image& e, float size) {
    auto* l = th::文字(e, "t", "", size);
    l->SetAnchors({0, 0}, {1, 1});
    l->set_pivot({0, 0});
    l->set_position({10, 0});
    l->set_size({-20, 0});
    l->set_v_align(widgets::VAlign::kMiddle);
    l->set_wrap(false);
}
}  // namespace

void 注册战斗条目() {
    if (!widgets::EntryTemplates::Has(k提示条目))
        widgets::EntryTemplates::Register(k提示条目, [](Widget& parent) -> Widget* {
            // Hints lie over the map: the line never takes the pointer.
            auto* e = th::面板(parent, "提示条目", hud::墨底(0.72f), 4);
            e->set_size({0, 30});
            e->set_raycast_target(false);
            行字(*e, th::字小);
            return e;
        });
    if (!widgets::EntryTemplates::Has(k统计条目))
        widgets::EntryTemplates::Register(k统计条目, [](Widget& parent) -> Widget* {
            auto* e = th::面板(parent, "统计条目", th::墨浅, 3);
            e->set_size({0, 34});
            行字(*e, th::字小);
            return e;
        });
}

}  // namespace fh::ui
