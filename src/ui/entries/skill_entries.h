#pragma once
// The list entries of leaders and their skills: the read-only skill entry, the roster's skill entry with
// its change button, and the roster entry of a leader.

#include <functional>
#include <string_view>

#include "engine/core/color.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/label.h"
#include "records/person.h"

namespace fh::ui {

// "UI/条目/技能条目": the description (the first label) and the category tag at "desc/标签/name". Its
// height follows the wrapped description.
class 技能条目 : public widgets::Image {
  public:
    explicit 技能条目(std::string name);
    widgets::Label* desc = nullptr;
    widgets::Label* 标签 = nullptr;
    // Description, category and colour of a skill.
    void 显示(const 技能& q);
    Vec2 PreferredSize() const override;

    static constexpr const char* kPath = "UI/条目/技能条目";
    // The description's colour by skill id: core red, active purple, trial traits and exclusive skills
    // blue; null keeps the entry's own colour.
    static const Color* 描述色(int id);
    static const Color kPlain;
};

// "UI/条目/技能条目1": a roster leader's skill with a button that picks it for a change.
class 技能条目1 : public 技能条目 {
  public:
    explicit 技能条目1(std::string name);
    widgets::Button* 更换 = nullptr;
    Ref<技能> jn;
    static constexpr const char* kPath = "UI/条目/技能条目1";
};

// "UI/条目/技能编辑条目": a skill in the faction editor, with a button that deletes it from the leader.
class 技能编辑条目 : public 技能条目 {
  public:
    explicit 技能编辑条目(std::string name);
    widgets::Button* 删除 = nullptr;
    Ref<Person> p;
    Ref<技能> jn;
    // Takes jn out of p's skills, then redraws the editor's list.
    void 删除b();
    // The faction editor's redraw of its list after a deletion; unset until that editor exists.
    static inline std::function<void(const Ref<Person>&)> 重绘;
    static constexpr const char* kPath = "UI/条目/技能编辑条目";
};

// "UI/条目/领袖条目": a leader of the roster list.
class 领袖条目 : public widgets::Image {
  public:
    explicit 领袖条目(std::string name);
    widgets::Button* btnSelf = nullptr;
    widgets::Label* nameX = nullptr;
    widgets::Label* lv = nullptr;
    widgets::Image* pic = nullptr;
    widgets::Widget* xd = nullptr;
    Ref<Person> p;
    int mode = 0;  // 0 the roster screen, 1 the leader choice

    void InitInfo(const Ref<Person>& p, int mode);
    static constexpr const char* kPath = "UI/条目/领袖条目";
};

// The display name: nameX when set, else the roster name.
std::string_view 显示名(const Person& p);

// Registers the four templates (once).
void 注册领袖条目();

}  // namespace fh::ui
