#pragma once
// The item catalogue beyond names and counts: pictures, descriptions, short names and the use actions
// of the warehouse's buttons. The inventory operations themselves are Item's (records/items.h).

#include <functional>
#include <map>
#include <string>

#include "records/items.h"

namespace fh {

class Item规则 {
  public:
    using 动作 = std::function<void()>;

    // Picture names of the catalogue; the sprite is "物品/" + name.
    static const std::map<int, std::string>& itemPic();
    // Fixed descriptions (items 1, 2, 3, 5 to 10 and 200).
    static const std::map<int, std::string>& itemDesc();
    // One-character short names of the essences and of item 200.
    static const std::map<int, std::string>& 缩写();
    // Use and use-all actions of the warehouse's buttons.
    static const std::map<int, 动作>& 效果();
    static const std::map<int, 动作>& 效果2();

    // The description: generated for essences and seals, else the fixed one or "".
    static std::string GetDesc(int id);
    // The sprite path: "物品/" + picture; a seal without its own picture takes its beast's ("青龙" for
    // kinds above 6); anything else the question mark "Skill/pic/问号".
    static std::string GetPic(int id);

    // Runs the item's use (or use-all) action; false when it has none.
    static bool 使用(int id);
    static bool 全部使用(int id);

    // Item 200: one essence batch, and one batch per item held.
    static void 开五彩精魂();
    static void 全开五彩精魂();
};

}  // namespace fh
