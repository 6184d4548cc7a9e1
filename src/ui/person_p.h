#pragma once
// The leader widget every screen that shows a leader embeds: portrait, name, level, growth-grade icon,
// the six attributes with the increments of the last change, and the skill list in a scroll view.
// It reads the leader and writes nothing to the profile; it only pads a short attribute array.

#include <array>
#include <functional>

#include "engine/widgets/controls.h"
#include "engine/widgets/label.h"
#include "engine/widgets/widget.h"
#include "game/skills/person_notice.h"
#include "records/person.h"

namespace fh::ui {

class 技能条目;

// The widget's state (展示属性加, add) is the part the level-up and inlay rules write.
class PersonP : public PersonP显示 {
  public:
    static constexpr int kAttrs = 6;
    // The widget's own size; the screen places `root`.
    static constexpr float kWidth = 460, kHeight = 250;

    widgets::Widget* root = nullptr;
    widgets::Image* pic = nullptr;
    widgets::Label* nameX = nullptr;
    widgets::Label* lv = nullptr;
    widgets::Image* 成长 = nullptr;
    std::array<widgets::Label*, kAttrs> 属性{};
    std::array<widgets::Label*, kAttrs> 属性加{};
    widgets::Button* 说明 = nullptr;
    widgets::Widget* 说明r = nullptr;
    widgets::Button* hide说明 = nullptr;

    // Builds the widget under `parent` and binds the explanation buttons.
    void Build(widgets::Widget& parent);

    // Header refresh: portrait, name, level, grade icon, attributes and their increments.
    void 展示技能(const Ref<Person>& p);
    // The header, then the skill list in `sv`: mode 0 read-only entries, 1 the roster's entries (a
    // roster leader gets change buttons), 2 the faction editor's entries with delete buttons.
    static void 展示技能(PersonP& pp, const Ref<Person>& p, widgets::ScrollView* sv, int mode);

    // Appends p's skill entries to sv as mode chooses (see 展示技能) and lets `fill` write each.
    static void 填技能(const Ref<Person>& p, widgets::ScrollView* sv, int mode,
                       const std::function<void(技能条目&, const 技能&)>& fill);

    // The grade icon's sprite for a growth rate.
    static const char* 成长图(float 总成长);
};

}  // namespace fh::ui
