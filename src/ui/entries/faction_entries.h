#pragma once
// The entries of the faction picker and the faction value table: a faction that can be ticked, and a
// faction with one editable number (its relation toward the edited faction, or the months of truce).

#include <string>

#include "engine/widgets/controls.h"
#include "engine/widgets/label.h"

namespace fh::ui {

// "UI/条目/势力选择条目": the whole entry is its button; a tap ticks or unticks it in the open picker.
class 势力选择条目 : public widgets::Button {
  public:
    explicit 势力选择条目(std::string name);
    widgets::Button* btnSelf = this;
    widgets::Label* nameX = nullptr;
    widgets::Widget* 对勾 = nullptr;
    int 势力 = 0;
    bool 已选 = false;

    void InitInfo(int s, bool b);
    // The tap, against the open picker's limit and ticked list.
    void 点选();
    static constexpr const char* kPath = "UI/条目/势力选择条目";
};

// "UI/条目/势力数值条目": the listed faction 势力 and its value in 数值, by the table's mode (1 the
// relation of 势力 toward the edited faction, 2 the months of truce between them).
class 势力数值条目 : public widgets::Image {
  public:
    explicit 势力数值条目(std::string name);
    widgets::TextInput* 数值 = nullptr;
    widgets::Label* nameX = nullptr;
    int 势力 = 0;
    int mode = 0;
    // The edited faction, as the table that made the entry was opened for.
    int 编辑势力 = -1;

    void InitInfo(int 势力, int mode);
    // The field from the stored value.
    void updateP();
    // The end of an edit of 数值.
    void 输入(const std::string& t);
    static constexpr const char* kPath = "UI/条目/势力数值条目";
};

void 注册势力条目();

}  // namespace fh::ui
