/*
 * Keeps one process-wide pointer that it does not own, null until set.
 */
#include "game/battle/platform_events.h"

namespace fh {

namespace {
平台事件* events_ = nullptr;
}  // namespace

void Set平台事件(平台事件* events) {
    events_ = events;
}
平台事件* Get平台事件() {
    return events_;
}

}  // namespace fh
