#pragma once
// "UI/条目/item": an item of the warehouse list (mode 0) or of the roster's seal list (mode 1): its
// picture, count and seal tier. A press shows the item in the warehouse, or inlays the seal.

#include <string>
#include <string_view>

#include "engine/widgets/controls.h"
#include "engine/widgets/label.h"

namespace fh::ui {

class Item条目 : public widgets::Button {
  public:
    explicit Item条目(std::string name);
    int id = 0;
    int mode = 0;  // 0 the warehouse, 1 the roster's seal list
    widgets::Label* num = nullptr;
    widgets::Image* pic = nullptr;
    widgets::Label* 缩写 = nullptr;
    widgets::Label* 名 = nullptr;

    // Fills the entry: picture, name, count, and the tier numeral of a seal.
    void 填(int id, int mode, int count);
    // Marks the selected entry of a list.
    void 选中(bool on);
    // What a press does, after the button's own handling.
    void 按下();
    void PointerDown(const widgets::PointerEvent& e) override;

    static constexpr const char* kPath = "UI/条目/item";
};

// Seal tier numerals by seal id div 100 − 100: "I" .. "VI"; "" beyond.
std::string_view 阶数字(int id);

void 注册物品条目();

}  // namespace fh::ui
