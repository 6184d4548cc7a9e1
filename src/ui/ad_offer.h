#pragma once
// The roll of a watch-ad offer shared by the warehouse and the settlement: they differ only in the base
// and in the odds of the better scrolls.

namespace fh::ui {

struct 广告报价 {
    int item = 0;
    int amount = 0;
};

// d = base + 1000. With 天道 ≥ 1 a trial offer may come first (key, 太初精粹 or a tier-II seal);
// otherwise a scroll (6 below e, 8 below e + f, else 7), a batch of 五彩精魂 or one kind of essence.
广告报价 掷广告报价(int base, int 天道, float e, float f);

}  // namespace fh::ui
