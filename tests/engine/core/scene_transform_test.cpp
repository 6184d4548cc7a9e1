// World transforms through long parent chains give the same bits as the plain recursive formulas,
// with unit scales (which the walk skips), other scales, a zero scale and rotations.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/scene.h"

namespace fh {
namespace {

Vec3 Rot(Vec3 p, float degrees) {
    if (degrees == 0) return p;
    const float r = degrees * (3.14159265358979f / 180.f), c = std::cos(r), s = std::sin(r);
    return {p.x * c - p.y * s, p.x * s + p.y * c, p.z};
}

float Div(float a, float b) {
    return b == 0 ? 0.f : a / b;
}

Vec3 RefTransform(const GameObject& g, Vec3 p) {
    const Vec3 s = g.localScale();
    const Vec3 in = g.localPosition() + Rot({p.x * s.x, p.y * s.y, p.z * s.z}, g.localRotation());
    return g.parent() ? RefTransform(*g.parent(), in) : in;
}

Vec3 RefInverse(const GameObject& g, Vec3 w) {
    const Vec3 in = g.parent() ? RefInverse(*g.parent(), w) : w;
    const Vec3 r = Rot(in - g.localPosition(), -g.localRotation());
    return {Div(r.x, g.localScale().x), Div(r.y, g.localScale().y), Div(r.z, g.localScale().z)};
}

class SceneTransformChain : public ::testing::TestWithParam<int> {};

TEST_P(SceneTransformChain, WalkMatchesTheRecursion) {
    Scene scene;
    GameObject* g = nullptr;
    for (int i = 0; i < GetParam(); ++i) {
        g = GameObject::Create("link", g);
        g->SetLocalPosition({0.5f * static_cast<float>(i % 5) - 1, 0.25f * static_cast<float>(i % 3), 0.1f});
        if (i % 4 == 1) g->SetLocalScale({1.5f, 0.75f, 1});
        if (i % 13 == 7) g->SetLocalScale({0, 2, 1});
        if (i % 3 == 2) g->SetLocalRotation(17.f * static_cast<float>(i));
    }
    for (Vec3 p : {Vec3{0, 0, 0}, Vec3{1.25f, -3.5f, 2}, Vec3{-7, 0.125f, -1}}) {
        EXPECT_EQ(g->TransformPoint(p), RefTransform(*g, p));
        EXPECT_EQ(g->InverseTransformPoint(p), RefInverse(*g, p));
    }
    g->SetLocalPosition({2, 3, 0});
    ASSERT_NE(g->parent(), nullptr);  // the scene root at the least
    EXPECT_EQ(g->position(), RefTransform(*g->parent(), g->localPosition()));
}

float RefRotation(const GameObject& g) {
    return g.localRotation() + (g.parent() ? RefRotation(*g.parent()) : 0.f);
}

bool SameBits(Vec3 a, Vec3 b) {
    return std::bit_cast<uint32_t>(a.x) == std::bit_cast<uint32_t>(b.x) &&
           std::bit_cast<uint32_t>(a.y) == std::bit_cast<uint32_t>(b.y) &&
           std::bit_cast<uint32_t>(a.z) == std::bit_cast<uint32_t>(b.z);
}

// The world pose is kept between reads: every change above an object, read or not since, must reach it.
TEST(SceneTransformCache, ChangesAboveReachEveryDescendant) {
    Scene scene;
    GameObject* table = GameObject::Create("table");  // plain, as the troop and city tables are
    GameObject* a = GameObject::Create("a", table);
    GameObject* b = GameObject::Create("b", a);
    GameObject* c = GameObject::Create("c", b);
    GameObject* other = GameObject::Create("other");
    other->SetLocalPosition({-4, 1, 0});
    other->SetLocalRotation(30);
    a->SetLocalPosition({-0.f, 2.5f, 0});  // -0 comes out +0 under a plain parent
    b->SetLocalPosition({1, -1, 0});
    c->SetLocalPosition({0.25f, 0.5f, 0});
    auto check = [&](const char* step) {
        for (GameObject* g : {table, a, b, c}) {
            EXPECT_TRUE(SameBits(g->position(), RefTransform(*g->parent(), g->localPosition())))
                << step << " " << g->name;
            EXPECT_EQ(std::bit_cast<uint32_t>(g->rotation()), std::bit_cast<uint32_t>(RefRotation(*g)))
                << step << " " << g->name;
            EXPECT_TRUE(SameBits(g->TransformPoint({1, 2, 3}), RefTransform(*g, {1, 2, 3}))) << step;
        }
    };
    check("start");
    table->SetLocalPosition({3, 0, 0});
    check("table moved");
    table->SetLocalPosition({0, 0, 0});
    check("table plain again");
    table->SetLocalScale({2, 0.5f, 1});
    check("table scaled");
    table->SetLocalScale({1, 1, 1});
    check("table unit scale");
    a->SetPosition({-0.f, 1.5f, -0.f});
    check("a placed under the plain table");
    a->SetLocalRotation(45);
    check("a turned");
    a->SetLocalRotation(45);
    check("a same turn");
    b->SetLocalPosition({-2, 0.75f, 0});
    check("b moved");
    b->SetParent(other);
    check("b under other");
    other->SetLocalPosition({5, 5, 0});
    check("other moved");
    b->SetParent(a);
    check("b back");
    c->SetPosition({7, -3, 0});
    check("world set");
    // Read only the deepest, change the top twice, read again: the middle levels were never read.
    c->position();
    table->SetLocalRotation(10);
    table->SetLocalRotation(20);
    check("unread middle");
}

// Chains shorter and longer than the walk's small array.
INSTANTIATE_TEST_SUITE_P(Depths, SceneTransformChain, ::testing::Values(1, 2, 5, 16, 17, 40));

}  // namespace
}  // namespace fh
