#include "game/battle/global.h"

#include "engine/core/time.h"

namespace fh {

void 音源::Play(const std::string& clip) {
    clip_ = clip;
    until_ = Time::UnscaledTimeExact() + 60.0;
}

void 音源::Stop() {
    until_ = -1;
}

bool 音源::isPlaying() const {
    return until_ >= 0 && Time::UnscaledTimeExact() < until_;
}

void 全局::Start() {
    O = this;
}

void 全局::Update(float dt) {
    (void)dt;
}

void Exp处理(全局& g, const Ref<PlayerData>& pd) {
    (void)g;
    (void)pd;
}

}  // namespace fh
