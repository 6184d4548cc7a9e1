#pragma once

#include <span>
#include <vector>

#include "engine/core/physics/trigger_grid.h"
#include "engine/core/scene.h"

namespace fh::physics {

class TriggerCollider;

// The scene's trigger phase: moves every collider to its object, steps the grid and hands each new contact
// to both objects' components (OnTriggerEnter), lower object id first. Frames of no game time (time scale
// 0) step nothing, as a paused physics clock would. One world serves one scene:
//   TriggerWorld world;  scene.SetTriggerPhase(&world);
class TriggerWorld : public ITriggerPhase {
  public:
    explicit TriggerWorld(GridConfig config = {});
    ~TriggerWorld() override;
    TriggerWorld(const TriggerWorld&) = delete;
    TriggerWorld& operator=(const TriggerWorld&) = delete;
    // The newest living world; colliders made without one join it.
    static TriggerWorld* Current();

    TriggerGrid& grid() { return grid_; }
    const TriggerGrid& grid() const { return grid_; }
    Layers& layers() { return grid_.layers(); }

    void Step(Scene& scene) override;
    // Brings the grid up to the objects' current transforms and active flags, for a query made after
    // objects moved in this frame's updates. Step does it itself.
    void SyncTransforms();

    // The collider component behind a grid collider, and its object; null when it is gone.
    TriggerCollider* ColliderOf(ColliderId id) const;
    GameObject* ObjectOf(ColliderId id) const;
    // The top object under p (as TriggerGrid::OverlapPoint picks it), or null.
    GameObject* ObjectAt(Vec2 p, LayerMask mask = kAllLayers) const;

  private:
    friend class TriggerCollider;
    void Register(TriggerCollider* c);
    void Unregister(TriggerCollider* c);
    bool Deliverable(const TriggerCollider* c, ColliderId id) const;

    TriggerGrid grid_;
    std::vector<TriggerCollider*> colliders_;  // registered components, any order
    std::vector<TriggerCollider*> bySlot_;     // by grid slot
};

// A trigger collider on a scene object: pieces in the object's local frame (position and rotation, not
// scale), on one layer. The component's `enabled` switches it: a disabled collider, or one on an inactive
// or destroyed object, touches nothing and is not found by queries. A change of `enabled` reaches the grid
// at the next step (or SyncTransforms), except that turning it off inside a contact handler takes effect
// for the rest of that dispatch; SetEnabled reaches the grid at once, for queries made right after.
class TriggerCollider : public Component {
  public:
    explicit TriggerCollider(int layer = 0, Motion motion = Motion::Moving, int order = 0,
                             TriggerWorld* world = TriggerWorld::Current());
    ~TriggerCollider() override;

    ShapeResult AddCircle(Vec2 center, float radius);
    ShapeResult AddBox(Vec2 halfSize, Vec2 center = {}, float angle = 0);
    ShapeResult AddPolygon(std::span<const Vec2> points);
    void SetEnabled(bool on);
    bool SetLayer(int layer);

    ColliderId id() const { return id_; }
    TriggerWorld* world() const { return world_; }
    Motion motion() const { return motion_; }

    void Awake() override { Ensure(); }
    void OnDestroy() override;

  private:
    friend class TriggerWorld;
    bool Ensure();
    void Sync();
    void Release();

    // What every sync reads first, next to the component's own flags.
    TriggerWorld* world_;
    ColliderId id_;
    Vec2 pose_{};
    float angle_ = 0;
    // The switch and the object's change stamp when last brought to the grid.
    uint32_t syncedStamp_ = 0;
    bool syncedEnabled_ = false;
    size_t index_ = 0;  // in the world's list
    int layer_;
    Motion motion_;
    int order_;
};

}  // namespace fh::physics
