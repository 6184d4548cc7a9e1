#include "ads/sdk/ad_sdk.h"

namespace fh::adsdk {

void CallbackQueue::Post(std::function<void()> action, int frames, float seconds) {
    items_.push_back({std::move(action), frames < 1 ? 1 : frames, seconds});
}

void CallbackQueue::Pump(float unscaledDt) {
    // Count down first, then take out what fell due, so a callback that posts again or clears the
    // queue never disturbs this pass.
    std::vector<std::function<void()>> due;
    std::vector<Item> waiting;
    for (auto& item : items_) {
        --item.frames;
        item.seconds -= unscaledDt;
        if (item.frames <= 0 && item.seconds <= 0)
            due.push_back(std::move(item.action));
        else
            waiting.push_back(std::move(item));
    }
    items_ = std::move(waiting);
    for (auto& action : due) action();
}

}  // namespace fh::adsdk
