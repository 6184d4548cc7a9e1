#pragma once
// The statistics table's entries: "UI/工具/统计列标" (a column header: a button whose label shows the
// header) and "UI/工具/统计长条目" (one faction's row: twelve labels in column order).

#include <array>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/label.h"

namespace fh {
struct 国x;
}

namespace fh::ui {

inline constexpr const char* k统计列标 = "UI/工具/统计列标";

// The twelve columns: headers in order and each column's width in pixels (header and cells alike).
inline constexpr std::array<std::string_view, 12> k统计列{"势力", "兵力", "征兵", "人口", "增长", "城市",
                                                          "黄金", "税收", "击杀", "伤亡", "外交", "关系"};
inline constexpr std::array<float, 12> k统计列宽{120, 90, 100, 90, 100, 100, 90, 100, 90, 90, 100, 70};
// The columns' widths together.
float 统计表宽();
// The row's text colour when its diplomacy gives it none.
Color 统计默认色();

class 统计长条目 : public widgets::Image {
  public:
    static constexpr const char* kPath = "UI/工具/统计长条目";
    explicit 统计长条目(std::string name);

    // The twelve cells in column order.
    std::vector<widgets::Label*> lt;

    // Fills the row for faction g of the running battle.
    void InitInfo(const 国x& g);
};

// Registers both templates unless they are registered already.
void 注册统计条目();

}  // namespace fh::ui
