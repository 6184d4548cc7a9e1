/*
 * Builds the record of a won battle, with its score and local time filled in.
 */
#include "records/player_data.h"

#include <cmath>
#include <limits>

#include "engine/core/device.h"
#include "engine/core/time.h"
#include "records/map_record.h"

namespace fh {

DateTime 当前本地时间() {
    return Clock::Now();
}

Str 新图作者() {
    return Device::IsDevelopmentRun() ? Str("官方") : 空串();
}

// The kills are divided as integers: difficulty 2, duration 30.5 and 4999 kills give 200000 - 3050
// + 4 = 196954.
int Record::计算Score(int 难度, float 回合时长, int64_t kill) {
    // Single precision as the game computes it; the conversion truncates toward zero and saturates.
    float s = static_cast<float>(int64_t{难度} * 100000) - 100.f * 回合时长 + static_cast<float>(kill / 1000);
    // NaN fails both range comparisons below and has no defined conversion to int, so it is
    // handled first.
    if (std::isnan(s)) return 0;
    if (s >= 2147483647.f) return std::numeric_limits<int>::max();
    if (s <= -2147483648.f) return std::numeric_limits<int>::min();
    return static_cast<int>(s);
}

Record::Record(int 关卡_, int 难度_, float 回合时长_, int player_, int64_t kill_, int64_t dead_,
               Ref<ModeX> mode_)
    : 关卡(关卡_),
      难度(难度_),
      回合时长(回合时长_),
      player(player_),
      killX(kill_),
      deadX(dead_),
      Score(计算Score(难度_, 回合时长_, kill_)),
      mode(std::move(mode_)),
      date(当前本地时间()) {}

}  // namespace fh
