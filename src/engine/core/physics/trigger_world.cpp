#include "engine/core/physics/trigger_world.h"

#include <algorithm>

#include "engine/core/time.h"

namespace fh::physics {

namespace {

constexpr float kDegToRad = 3.14159265358979f / 180;

std::vector<TriggerWorld*>& LiveWorlds() {
    static std::vector<TriggerWorld*> live;
    return live;
}

}  // namespace

TriggerWorld::TriggerWorld(GridConfig config) : grid_(config) {
    LiveWorlds().push_back(this);
}

TriggerWorld::~TriggerWorld() {
    // Colliders may outlive the world; they go quiet.
    for (TriggerCollider* c : colliders_) {
        c->world_ = nullptr;
        c->id_ = {};
    }
    auto& live = LiveWorlds();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
}

TriggerWorld* TriggerWorld::Current() {
    auto& live = LiveWorlds();
    return live.empty() ? nullptr : live.back();
}

void TriggerWorld::Register(TriggerCollider* c) {
    c->index_ = colliders_.size();
    colliders_.push_back(c);
    if (bySlot_.size() <= c->id_.slot) bySlot_.resize(c->id_.slot + 1, nullptr);
    bySlot_[c->id_.slot] = c;
}

void TriggerWorld::Unregister(TriggerCollider* c) {
    TriggerCollider* last = colliders_.back();
    colliders_[c->index_] = last;
    last->index_ = c->index_;
    colliders_.pop_back();
    if (c->id_.slot < bySlot_.size() && bySlot_[c->id_.slot] == c) bySlot_[c->id_.slot] = nullptr;
}

TriggerCollider* TriggerWorld::ColliderOf(ColliderId id) const {
    if (id.slot >= bySlot_.size()) return nullptr;
    TriggerCollider* c = bySlot_[id.slot];
    return c && c->id_ == id ? c : nullptr;
}

GameObject* TriggerWorld::ObjectOf(ColliderId id) const {
    TriggerCollider* c = ColliderOf(id);
    return c ? &c->gameObject() : nullptr;
}

GameObject* TriggerWorld::ObjectAt(Vec2 p, LayerMask mask) const {
    std::optional<Hit> hit = grid_.OverlapPoint(p, mask);
    return hit ? ObjectOf(hit->collider) : nullptr;
}

// Inline into the step's loop: most colliders leave it at the first tests, and a call per collider
// cost as much as those tests.
inline void TriggerCollider::Sync() {
    const GameObject& g = gameObject();
    // Nothing to bring over while the switch and the object's stamp are as last synced: a city, a terrain
    // piece or a troop standing still.
    const uint32_t stamp = g.changeStamp();
    if (enabled == syncedEnabled_ && stamp == syncedStamp_) return;
    const bool live = enabled && !g.destroyed() && g.activeInHierarchy();
    TriggerGrid& grid = world_->grid_;
    grid.SetEnabled(id_, live);
    // A collider that is off skips its pose: it comes back on through a change of the switch or the stamp.
    if (live) {
        const Vec2 p = g.position().xy();
        const float a = g.rotation() * kDegToRad;
        if (p != pose_ || a != angle_) {
            if (!grid.SetPose(id_, p, a)) return;  // refused: tried again at the next sync
            pose_ = p;
            angle_ = a;
        }
    }
    syncedEnabled_ = enabled;
    syncedStamp_ = stamp;
}

void TriggerWorld::SyncTransforms() {
    for (TriggerCollider* c : colliders_) c->Sync();
}

bool TriggerWorld::Deliverable(const TriggerCollider* c, ColliderId id) const {
    if (!c || c->id_ != id || !c->enabled || !grid_.Enabled(id)) return false;
    const GameObject& g = c->gameObject();
    return !g.destroyed() && g.activeInHierarchy();
}

void TriggerWorld::Step(Scene&) {
    SyncTransforms();
    // A paused game steps no physics: what began and ended within the pause is never reported.
    if (!(Time::deltaTime > 0)) return;
    for (const Contact& c : grid_.Step()) {
        // Each half is looked up and checked afresh: the first may have destroyed, hidden or switched off
        // either side.
        TriggerCollider* a = ColliderOf(c.colliderA);
        TriggerCollider* b = ColliderOf(c.colliderB);
        if (Deliverable(a, c.colliderA) && Deliverable(b, c.colliderB)) {
            a->gameObject().SendTriggerEnter(b->gameObject());
        }
        a = ColliderOf(c.colliderA);
        b = ColliderOf(c.colliderB);
        if (Deliverable(a, c.colliderA) && Deliverable(b, c.colliderB)) {
            b->gameObject().SendTriggerEnter(a->gameObject());
        }
    }
}

TriggerCollider::TriggerCollider(int layer, Motion motion, int order, TriggerWorld* world)
    : world_(world), layer_(layer), motion_(motion), order_(order) {}

TriggerCollider::~TriggerCollider() {
    Release();
}

void TriggerCollider::OnDestroy() {
    Release();
}

void TriggerCollider::Release() {
    if (!world_ || !id_.valid()) return;
    world_->grid_.Remove(id_);
    world_->Unregister(this);
    id_ = {};
}

bool TriggerCollider::Ensure() {
    if (id_.valid()) return true;
    if (!world_) return false;
    const GameObject& g = gameObject();
    pose_ = g.position().xy();
    angle_ = g.rotation() * kDegToRad;
    syncedEnabled_ = enabled;
    syncedStamp_ = g.changeStamp();
    id_ = world_->grid_.Add({.owner = g.id(),
                             .layer = layer_,
                             .motion = motion_,
                             .position = pose_,
                             .angle = angle_,
                             .enabled = enabled && !g.destroyed() && g.activeInHierarchy(),
                             .order = order_});
    if (!id_.valid()) return false;
    world_->Register(this);
    return true;
}

ShapeResult TriggerCollider::AddCircle(Vec2 center, float radius) {
    if (!Ensure()) return {"the collider has no trigger world or an unknown layer"};
    return world_->grid_.AddCircle(id_, center, radius);
}

ShapeResult TriggerCollider::AddBox(Vec2 halfSize, Vec2 center, float angle) {
    if (!Ensure()) return {"the collider has no trigger world or an unknown layer"};
    return world_->grid_.AddBox(id_, halfSize, center, angle);
}

ShapeResult TriggerCollider::AddPolygon(std::span<const Vec2> points) {
    if (!Ensure()) return {"the collider has no trigger world or an unknown layer"};
    return world_->grid_.AddPolygon(id_, points);
}

void TriggerCollider::SetEnabled(bool on) {
    enabled = on;
    if (world_ && id_.valid()) Sync();
}

bool TriggerCollider::SetLayer(int layer) {
    if (!world_ || layer < 0 || layer >= world_->grid_.layers().count()) return false;
    if (id_.valid() && !world_->grid_.SetLayer(id_, layer)) return false;
    layer_ = layer;
    return true;
}

}  // namespace fh::physics
