#pragma once
// Small builders shared by the procedural pictures of cities and troops.

#include "engine/core/scene.h"
#include "engine/draw/components.h"

namespace fh {

// A child object named `name` under parent with one procedural sprite.
inline SpriteRenderer* 精灵(GameObject& parent, const char* name, gfx::Shape shape, Vec2 size, Color base,
                            int order, Vec3 at = {}) {
    GameObject* g = parent.AddChild(name);
    g->SetLocalPosition(at);
    auto* s = g->AddComponent<SpriteRenderer>();
    (*s)->shape = shape;
    (*s)->size = size;
    (*s)->baseColor = base;
    (*s)->sortingOrder = order;
    return s;
}

}  // namespace fh
