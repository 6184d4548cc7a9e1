#include "game/battle/poison_circle.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"
#include "engine/draw/components.h"
#include "game/battle/city.h"
#include "game/battle/global.h"

namespace fh {

毒圈* 毒圈::O = nullptr;

int 毒圈::模式() {
    const 全局* g = 全局::O;
    return g && g->mode ? g->mode->逃杀模式 : 0;
}

bool 毒圈::城框(Vec2& lo, Vec2& hi) {
    lo = {1000, 1000};
    hi = {-1000, -1000};
    bool any = false;
    if (!全局::O) return false;
    for (const 城* c : 全局::O->listC) {
        if (!c || !c->active()) continue;
        const Vec3 p = c->position();
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        any = true;
    }
    return any;
}

Vec3 毒圈::地图中心() const {
    Vec2 lo, hi;
    if (!城框(lo, hi)) return {};
    return {(lo.x + hi.x) / 2, (lo.y + hi.y) / 2, 0};
}

void 毒圈::清标记() {
    圈内城市 = 0;
    if (全局::O)
        for (城* c : 全局::O->listC) {
            if (!c || !c->S || !c->active()) continue;
            c->S->毒圈 = false;
            c->S->毒圈警报 = false;
            ++圈内城市;
        }
}

void 毒圈::复原() {
    O = this;
    清标记();
    Vec2 lo, hi;
    // Without an active city the box keeps its starting corners, as an empty map would give.
    城框(lo, hi);
    const Vec2 box = hi - lo;
    初始大小 = 0.5f * box.Length() + 6;
    轮数 = 0;
    设圈({(lo.x + hi.x) / 2, (lo.y + hi.y) / 2}, 初始大小, 模式() > 0);
    if (显示_) 重定中心(0.5f);
}

void 毒圈::重定中心(float f) {
    const float d = 大小_ * f;
    // x first, then y: the order fixes the battle's random sequence.
    const float x = Random::Range(中心_.x - d, 中心_.x + d);
    const float y = Random::Range(中心_.y - d, 中心_.y + d);
    目标中心 = {x, y};
}

void 毒圈::每帧(float dt) {
    const int m = 模式();
    if (m < 1 || !全局::O || !全局::O->gaming || 圈内城市 < 2) return;
    const float step = dt * (初始大小 - 8) / static_cast<float>(m);
    大小_ -= step;
    const Vec2 to = 目标中心 - 中心_;
    const float len = to.Length();
    中心_ = len < step || len == 0 ? 目标中心 : 中心_ + to * (step / len);
    const float t = 全局::O->st ? 全局::O->st->回合时长 : 0;
    // The period in quarters, in 64 bits so a long battle never wraps the product.
    if (static_cast<double>(t) > static_cast<double>(static_cast<int64_t>(轮数) * m / 4)) {
        ++轮数;
        重定中心(0.5f);
    }
    同步圈();
}

void 毒圈::影响() {
    const int m = 模式();
    if (m < 1 || !全局::O) return;
    const float s = 大小_;
    const float band = std::min(600.f / static_cast<float>(m), s / 4);
    for (城* c : 全局::O->listC) {
        if (圈内城市 <= 1) break;
        if (!c || !c->S || !c->active() || c->S->毒圈) continue;
        const Vec3 p = c->position();
        const float d = Vec2::Distance({p.x, p.y}, 中心_);
        if (d > s) {
            c->S->毒圈 = true;
            c->S->毒圈警报 = true;
            c->S->荒废 = 10000;
            --圈内城市;
        } else if (d + band > s) {
            c->S->毒圈警报 = true;
        }
    }
}

void 毒圈::Load(float x, float y, float r) {
    O = this;
    const int m = 模式();
    if (m < 1) return;
    // A save lacks finite values only when damaged: keep the circle around the map then.
    if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(r)) {
        复原();
        return;
    }
    设圈({x, y}, r, true);
    清标记();
    // The save holds neither the starting size nor the rounds: the starting size comes from the same
    // cities' box a reset would use, and the rounds from the battle time, so the loaded circle shrinks
    // and redraws at its own battle's pace rather than that of the last battle set up.
    Vec2 lo, hi;
    if (城框(lo, hi)) 初始大小 = 0.5f * (hi - lo).Length() + 6;
    const double t = 全局::O && 全局::O->st ? 全局::O->st->回合时长 : 0;
    轮数 = 0;
    while (轮数 < 1000000 && t > static_cast<double>(static_cast<int64_t>(轮数) * m / 4)) ++轮数;
    影响();
    重定中心(0.5f);
}

void 毒圈::隐藏圈() {
    显示_ = false;
    同步圈();
}

void 毒圈::复位() {
    目标中心 = {};
    初始大小 = 50;
    圈内城市 = 0;
    轮数 = 0;
    中心_ = {};
    大小_ = 50;
    显示_ = false;
    同步圈();
}

void 毒圈::设圈(Vec2 c, float s, bool 显示) {
    中心_ = c;
    大小_ = s;
    显示_ = 显示;
    Scene* now = Scene::Current();
    if (显示_ && now && (!圈_ || 圈场景_ != now)) {
        圈_ = GameObject::Create("毒圈");
        if (圈_) {
            圈场景_ = now;
            圈_->AddComponent<毒圈物>();
            auto* ring = 圈_->AddComponent<SpriteRenderer>();
            ring->r.shape = gfx::Shape::Ring;
            ring->r.size = {2, 2};  // radius 1 at scale 1: the scale is the size
            ring->r.lineWidth = 0.01f;
            ring->r.color = {0.6f, 0.1f, 0.8f, 0.8f};
            ring->r.sortingOrder = 20;
        }
    }
    同步圈();
}

void 毒圈::同步圈() {
    if (!圈_) return;
    圈_->SetPosition({中心_.x, 中心_.y, 0});
    圈_->SetLocalScale({大小_, 大小_, 1});
    if (圈_->activeSelf() != 显示_) 圈_->SetActive(显示_);
}

void 毒圈物::Update(float dt) {
    // Only the circle's current object drives it; one left in an older scene stays still.
    if (毒圈::O && 毒圈::O->圈_ == &gameObject()) 毒圈::O->每帧(dt);
}

void 毒圈物::OnDestroy() {
    if (毒圈::O && 毒圈::O->圈_ == &gameObject()) {
        毒圈::O->圈_ = nullptr;
        毒圈::O->圈场景_ = nullptr;
    }
}

毒圈& 默认毒圈() {
    static 毒圈 p;
    if (!毒圈::O) 毒圈::O = &p;
    return p;
}

}  // namespace fh
