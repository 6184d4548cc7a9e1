/*
 * Checks what renderers put into a DrawList. Sprites, figures, lines and particle systems join a
 * RenderWorld when constructed and leave it when destroyed, and Emit writes those that are visible
 * as coloured triangles. The tests change a renderer, emit into a fresh list and compare colours
 * or vertex positions. The last ones go through scene components, which draw into the current
 * world and follow their object's position and active state.
 */
#include "engine/draw/render.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/scene.h"
#include "engine/draw/components.h"

namespace fh::gfx {
namespace {

// The colour of each drawn rectangle (six vertices each), in drawing order.
std::vector<uint32_t> DrawnColours(const RenderWorld& world) {
    DrawList dl;
    world.Emit(dl);
    std::vector<uint32_t> out;
    // The order on screen comes from Sorted, not from the order of the items in the list. One item
    // may hold several merged rectangles, hence the inner loop.
    for (const DrawItem* it : dl.Sorted())
        for (uint32_t i = it->first; i < it->first + it->count; i += 6) out.push_back(dl.vertices()[i].color);
    return out;
}

// Distinct vertex positions, rounded and sorted: compares shapes whatever the order of their corners.
std::vector<std::pair<long, long>> Points(const DrawList& dl, float mirror = 1) {
    std::vector<std::pair<long, long>> out;
    // Rounding to a ten-thousandth of a unit keeps tiny float differences from counting. Passing
    // -1 as mirror flips the shape left to right.
    for (const Vertex& v : dl.vertices())
        out.emplace_back(std::lround(v.pos.x * mirror * 1e4f), std::lround(v.pos.y * 1e4f));
    std::sort(out.begin(), out.end());
    // Triangles share corners, so positions repeat; unique only drops neighbours and needs the
    // sort before it.
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

// A different red for each index from 0 to 10, so that a drawn colour tells which sprite it came
// from.
Color Shade(int i) {
    return {float(i) / 10.f, 0, 0, 1};
}

TEST(RenderWorld, DrawsByLayerThenOrderThenCreation) {
    // Declared before the sprites and so destroyed after them: a sprite leaves its world in its
    // destructor and needs it to be there still.
    RenderWorld world;
    struct Def {
        int layer, order;
    };
    // Index = creation order; colour = index.
    const Def defs[] = {{0, 0}, {1, -5}, {0, 3}, {-2, 7}, {0, 0}, {1, -5}};
    std::vector<std::unique_ptr<Sprite>> sprites;
    for (int i = 0; i < 6; ++i) {
        auto s = std::make_unique<Sprite>(world);
        s->sortingLayer = defs[i].layer;
        s->sortingOrder = defs[i].order;
        s->baseColor = Shade(i);
        sprites.push_back(std::move(s));
    }
    std::vector<uint32_t> expected;
    // Layer -2 comes first, then layer 0 with orders 0, 0 and 3, then layer 1. The layer outranks
    // the order: sprites 1 and 5 have order -5 and are still drawn last.
    for (int i : {3, 0, 4, 2, 1, 5}) expected.push_back(Pack(Shade(i)));
    EXPECT_EQ(DrawnColours(world), expected);

    // Hidden and destroyed renderers are skipped; raising an order moves a sprite up.
    sprites[0]->visible = false;
    sprites[3].reset();
    sprites[4]->sortingOrder = 10;
    expected.clear();
    // With order 10, sprite 4 passes sprite 2 but stays below layer 1.
    for (int i : {2, 4, 1, 5}) expected.push_back(Pack(Shade(i)));
    EXPECT_EQ(DrawnColours(world), expected);
}

// Removals in any order, with new sprites made in between, keep the survivors in creation order.
TEST(RenderWorld, ManyRemovalsKeepTheCreationOrder) {
    RenderWorld world;
    // Red counts 0 to 15 and green the sixteens, so all 50 sprites differ: 17 gives 1/15 in both.
    // A step of 1/15 is 17 of 255 and survives packing.
    auto colour = [](int i) { return Color{float(i % 16) / 15.f, float(i / 16) / 15.f, 0, 1}; };
    std::vector<std::unique_ptr<Sprite>> sprites;
    auto make = [&] {
        auto s = std::make_unique<Sprite>(world);
        // Read before the push, the size is the slot this sprite will get.
        s->baseColor = colour(int(sprites.size()));
        sprites.push_back(std::move(s));
    };
    for (int i = 0; i < 40; ++i) make();
    // Destroyed sprites leave a null in their slot and slots are never closed up, so walking the
    // vector gives the survivors in creation order.
    auto expect_survivors = [&] {
        std::vector<uint32_t> expected;
        size_t alive = 0;
        for (size_t i = 0; i < sprites.size(); ++i)
            if (sprites[i]) {
                expected.push_back(Pack(colour(int(i))));
                ++alive;
            }
        EXPECT_EQ(DrawnColours(world), expected);
        EXPECT_EQ(world.size(), alive);
    };
    // Takes the last, the first, a run of neighbours and single ones, in no sorted order.
    for (int i : {39, 0, 17, 5, 6, 7, 30, 31, 2}) sprites[size_t(i)].reset();
    expect_survivors();
    for (int i = 0; i < 10; ++i) make();
    // Also passes over slots that are empty already, where reset does nothing.
    for (size_t i = 0; i < sprites.size(); i += 2) sprites[i].reset();
    expect_survivors();
    for (size_t i = 1; i < 45; i += 4) sprites[i].reset();
    expect_survivors();
}

TEST(Sprite, TintMultipliesTheShapeColourAlphaIncluded) {
    RenderWorld world;
    Sprite s(world);
    s.baseColor = {1, 0.5f, 1, 1};
    s.color = {0, 1, 1, 0.5f};
    // Component by component: 1 * 0, 0.5 * 1, 1 * 1 and 1 * 0.5.
    EXPECT_EQ(DrawnColours(world), std::vector<uint32_t>{Pack({0, 0.5f, 1, 0.5f})});
    s.color.a = 0;  // fully transparent: nothing drawn
    EXPECT_TRUE(DrawnColours(world).empty());
}

TEST(Sprite, TransformMovesTurnsAndScalesTheShape) {
    RenderWorld world;
    Sprite s(world);
    s.size = {2, 1};
    s.transform.position = {10, 5};
    // In degrees. Scaling has to come before the turn: the other way round, the 2 x 1 shape would
    // end up 2 x 2 instead of 1 wide and 4 tall.
    s.transform.rotation = 90;
    s.transform.scale = {2, 1};
    DrawList dl;
    world.Emit(dl);
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (const Vertex& v : dl.vertices()) {
        minX = std::min(minX, v.pos.x), maxX = std::max(maxX, v.pos.x);
        minY = std::min(minY, v.pos.y), maxY = std::max(maxY, v.pos.y);
    }
    // Scaled to 4 x 1, then turned upright around (10, 5).
    EXPECT_NEAR(minX, 9.5f, 1e-4f);
    EXPECT_NEAR(maxX, 10.5f, 1e-4f);
    EXPECT_NEAR(minY, 3, 1e-4f);
    EXPECT_NEAR(maxY, 7, 1e-4f);
}

TEST(Figure, AttackParameterChangesThePose) {
    RenderWorld world;
    Figure f(world);
    DrawList rest, attack;
    world.Emit(rest);
    EXPECT_FALSE(f.attacking());
    f.animator.SetBool("attack", true);
    EXPECT_TRUE(f.attacking());
    world.Emit(attack);
    // The pose moves vertices without adding any, which is what allows comparing them one by one.
    ASSERT_EQ(rest.vertices().size(), attack.vertices().size());
    bool differs = false;
    for (size_t i = 0; i < rest.vertices().size(); ++i)
        differs |= rest.vertices()[i].pos != attack.vertices()[i].pos;
    EXPECT_TRUE(differs);
    // Unknown parameters read false.
    EXPECT_FALSE(f.animator.GetBool("run"));
}

TEST(Figure, NegativeXScaleMirrorsTheFigure) {
    RenderWorld world;
    Figure f(world);
    DrawList right, left;
    world.Emit(right);
    f.transform.scale = {-1, 1};
    world.Emit(left);
    ASSERT_EQ(right.vertices().size(), left.vertices().size());
    EXPECT_EQ(Points(left, -1), Points(right));
    // Guards the check above: a figure symmetrical in itself would pass it without being mirrored
    // at all.
    EXPECT_NE(Points(left), Points(right));
}

TEST(LineRenderer, ColoursBlendAlongTheWholeLine) {
    RenderWorld world;
    LineRenderer line(world);
    line.points = {{0, 0}, {1, 0}, {2, 0}};
    line.startColor = {0, 0, 0, 1};
    line.endColor = {1, 1, 1, 1};
    DrawList dl;
    world.Emit(dl);
    // Two segments of six vertices each.
    ASSERT_EQ(dl.vertices().size(), 12u);
    // The middle point is halfway in colour too.
    EXPECT_EQ(dl.vertices()[1].color, Pack({0.5f, 0.5f, 0.5f, 1}));
    EXPECT_EQ(dl.vertices()[0].color, Pack({0, 0, 0, 1}));
    // Vertex 7 is the second vertex of the second segment, at the far end of the line, as vertex 1
    // is at the far end of the first.
    EXPECT_EQ(dl.vertices()[7].color, Pack({1, 1, 1, 1}));
}

TEST(Particles, PauseAndPlayReachTheChildren) {
    RenderWorld world;
    ParticleSystem parent(world, 7), child(world, 9), other(world, 11);
    parent.AddChild(&child);
    world.Advance(0.5f);
    size_t p = parent.particleCount(), c = child.particleCount();
    // There must be particles to begin with, or holding still would prove nothing.
    ASSERT_GT(p, 0u);
    ASSERT_GT(c, 0u);
    parent.Pause();
    EXPECT_TRUE(parent.isPaused());
    EXPECT_TRUE(child.isPaused());
    EXPECT_TRUE(other.isPlaying());
    world.Advance(0.5f);
    // Paused particles hold still.
    EXPECT_EQ(parent.particleCount(), p);
    EXPECT_EQ(child.particleCount(), c);
    parent.Play();
    EXPECT_TRUE(child.isPlaying());
    world.Advance(0.1f);
    EXPECT_NE(parent.particleCount() + child.particleCount(), p + c);
    // Without children only the one system pauses.
    parent.Pause(false);
    EXPECT_TRUE(parent.isPaused());
    EXPECT_TRUE(child.isPlaying());
    // Unlike the pause just before, Stop without an argument reaches the child, and it removes the
    // live particles too.
    parent.Stop();
    EXPECT_EQ(parent.particleCount(), 0u);
    EXPECT_EQ(child.particleCount(), 0u);
}

TEST(Particles, AChildDestroyedFirstLeavesItsParent) {
    RenderWorld world;
    ParticleSystem parent(world);
    {
        // AddChild is given a plain pointer, and the child ends at the closing brace while its
        // parent lives on.
        ParticleSystem child(world);
        parent.AddChild(&child);
    }
    parent.Pause();  // must not reach the gone child
    EXPECT_TRUE(parent.isPaused());
}

TEST(RendererComponents, FollowTheirObjectAndItsActiveState) {
    Scene scene;
    GameObject* parent = GameObject::Create("城");
    parent->SetLocalPosition({3, 4, 0});
    GameObject* child = parent->AddChild("城体");
    child->SetLocalPosition({1, 0, 0});
    auto* sprite = child->AddComponent<SpriteRenderer>();
    sprite->r.size = {0.5f, 0.5f};
    RenderWorld& world = CurrentRenderWorld();
    auto drawnCentre = [&]() -> std::optional<Vec2> {
        DrawList dl;
        world.Emit(dl);
        // An empty list means nothing was drawn, which the tests below tell apart from a centre at
        // the origin.
        if (dl.vertices().empty()) return std::nullopt;
        Vec2 sum;
        for (const Vertex& v : dl.vertices()) sum = sum + v.pos;
        // Two opposite corners of the rectangle appear twice among its six vertices. They balance
        // each other, so the mean is still the centre.
        return sum * (1.f / float(dl.vertices().size()));
    };
    auto c = drawnCentre();
    ASSERT_TRUE(c);
    // The positions add up along the hierarchy: 3 + 1 = 4 and 4 + 0 = 4.
    EXPECT_NEAR(c->x, 4, 1e-4f);
    EXPECT_NEAR(c->y, 4, 1e-4f);
    // Only the parent is switched off, yet the child's sprite must vanish with it.
    parent->SetActive(false);
    EXPECT_FALSE(drawnCentre());
    parent->SetActive(true);
    sprite->enabled = false;
    EXPECT_FALSE(drawnCentre());
    sprite->enabled = true;
    Destroy(parent);
    // The check waits for a frame to pass after Destroy; by then the child and its renderer must
    // be gone with the parent.
    scene.Frame(0.016f);
    EXPECT_FALSE(drawnCentre());
}

TEST(RendererComponents, ParticlesPauseTheirChildObjectsToo) {
    Scene scene;
    GameObject* fx = GameObject::Create("特效");
    auto* top = fx->AddComponent<Particles>();
    // No particle system is linked by hand here: the pause finds this one through the object
    // hierarchy, and so passes by the one on a separate object.
    auto* below = fx->AddChild("火")->AddComponent<Particles>();
    auto* apart = GameObject::Create("别处")->AddComponent<Particles>();
    top->Pause();
    EXPECT_TRUE(top->isPaused());
    EXPECT_TRUE(below->isPaused());
    EXPECT_TRUE(apart->isPlaying());
    top->Play();
    EXPECT_TRUE(below->isPlaying());
    top->Pause(false);
    EXPECT_TRUE(below->isPlaying());
}

TEST(OrthoCamera, ConvertsFromItsObjectsPosition) {
    Scene scene;
    GameObject* camObj = GameObject::Create("Main Camera");
    camObj->SetLocalPosition({5, 6, -10});
    auto* cam = camObj->AddComponent<OrthoCamera>();
    cam->orthographicSize = 6;
    cam->SetViewport(1280, 720);
    EXPECT_EQ(OrthoCamera::Main(), cam);
    Vec3 w = cam->ScreenToWorldPoint({640, 360, 0});
    EXPECT_FLOAT_EQ(w.x, 5);
    EXPECT_FLOAT_EQ(w.y, 6);
    // The camera must use the object's position as it is at each call; a copy taken earlier would
    // still give 5.
    camObj->SetLocalPosition({-1, 0, -10});
    EXPECT_FLOAT_EQ(cam->ScreenToWorldPoint({640, 360, 0}).x, -1);
    // 720 pixels show 12 units, so a unit is 60 pixels and 6 units right of the centre are 360.
    Vec3 s = cam->WorldToScreenPoint({-1 + 6, 0, 0});
    EXPECT_NEAR(s.x, 640 + 360, 1e-3f);
}

}  // namespace
}  // namespace fh::gfx
