/*
 * One random draw picks the kind of offer and further draws settle its item, with amounts that
 * grow with base.
 */
#include "ui/ad_offer.h"

#include <algorithm>

#include "engine/core/random.h"
#include "game/skills/person_rules.h"
#include "records/tool.h"

namespace fh::ui {

广告报价 掷广告报价(int base, int 天道, float e, float f) {
    const int d = base + 1000;
    if (天道 >= 1 && Random::Value() < std::min(0.1f * static_cast<float>(天道), 0.3f)) {
        const float v = Random::Value();
        if (v < 0.12f) return {2, d / 800};
        if (v < 0.24f) return {太初精粹, d / 1000};
        return {10100 + Random::Range(0, 6), d / 1000};
    }
    const float v = Random::Value();
    if (v < 0.4f) {
        const float w = Random::Value();
        if (w < e) return {6, Tool::RandomRound(static_cast<float>(d) / 400)};
        if (w < e + f) return {8, Tool::RandomRound(static_cast<float>(d) / 1600)};
        return {7, Tool::RandomRound(static_cast<float>(d) / 800)};
    }
    if (v < 0.65f) return {200, d / 200 + 1};
    // The amount is d cut down to whole hundreds plus 200: base 1234 gives d = 2234 and 1234 +
    // 1200 - 34 = 2400.
    return {精魂起始 + Random::Range(0, 12), base + 1200 - d % 100};
}

}  // namespace fh::ui
