#pragma once
// A faction row of the battle's table 全局.listG (id = index): name, colours, courage and growth template.

#include <string>

#include "engine/core/color.h"

namespace fh {

struct 国 {
    int id = 0;
    int 成长模板 = 0;
    int 勇气 = 0;
    int 野心 = 0;
    int 狂热 = 10;
    int 强度 = 0;
    std::string nameX;
    Color color{1, 1, 1, 1};
    std::string color16;
    Color colorf{0, 0, 0, 1};
    float 出兵阈值 = 0.8f;
    float 出兵下限 = 0.6f;
    float 出兵上限 = 0.6f;

    国() = default;
    // `min` is accepted and not stored; 出兵下限 takes `max`.
    国(int id_, std::string nameX_, int 勇气_, int 野心_, int 成长模板_, int 强度_, Color color_,
       Color colorf_, float y, float min, float max);

    // "#rrggbb" of the colour's red, green and blue, lower-case, without leading zeros except "00" for 0.
    static std::string ToHexColor(const Color& c);
};

}  // namespace fh
