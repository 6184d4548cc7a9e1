#pragma once
// The map painted like an old paper map: a paper ground under everything, and each terrain zone washed in
// its kind's colours with its own marks (ridges, ripples, crowns, drifts, dunes, swamp). Every mesh is
// built once, when its object is made, from a generator seeded by the zone, so a zone paints the same way
// every run and drawing never draws from the battle's generator. The zone's exact outline is inked, since
// it is where troops start to suffer.

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/scene.h"
#include "engine/core/vec.h"
#include "engine/draw/components.h"
#include "engine/draw/gfx.h"
#include "engine/draw/render.h"

namespace fh {

// Triangles prepared once in local units, moved with their object when drawn. The mesh is drawn in
// pieces of `piece` vertices; a piece wholly outside the stage's view is skipped.
class 网格画 final : public gfx::Renderer {
  public:
    using Renderer::Renderer;
    std::vector<gfx::Vertex> mesh;  // three per triangle, local units
    size_t piece = 0;               // a multiple of three; 0: the whole mesh is one piece
    void Draw(gfx::DrawList& out) const override;

  private:
    struct 块 {
        size_t first, count;
        Vec2 lo, hi;
    };
    mutable std::vector<gfx::Vertex> world_;
    mutable std::vector<块> pieces_;
    mutable gfx::Transform2D at_{};
    mutable size_t builtFrom_ = 0;  // mesh size the world copy was made from
};
class 网格面 final : public RendererComponent<网格画> {};

// A seed from a zone's kind and corners: the same zone gets the same painting.
uint64_t 地形种子(int kind, std::span<const Vec2> points);

// The painted triangles of a zone of `kind` (1 水 .. 6 沙; anything else a plain grey wash) over the
// convex, counter-clockwise outline `poly` in local units.
std::vector<gfx::Vertex> 地形网格(int kind, std::span<const Vec2> poly, uint64_t seed);

// Paints the zone object `zone`: its mesh under the cities and troops, and for a known kind a small
// label child ("地形名") near its top.
网格面* 画地形(GameObject& zone, int kind, std::span<const Vec2> poly, uint64_t seed);

// The map's ground: the paper sheet over the map's bounds with a faint grain, stains and an inked frame,
// laid tile by tile (k纸块 vertices each) so the tiles out of view can be skipped.
std::vector<gfx::Vertex> 纸底网格(uint64_t seed);
inline constexpr size_t k纸块 = 120;
// The ground as an object ("纸底") under everything else on the map.
GameObject* 建地图纸底(GameObject* parent = nullptr);

// Drawing orders: the ground, then zones, then roads (each road's edge under every road's surface).
inline constexpr int k纸底层序 = -40, k地形层序 = -20, k道路层序 = -10, k路面层序 = -9, k路标层序 = -5;

}  // namespace fh
