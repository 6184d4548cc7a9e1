// World transforms through long parent chains give the same bits as the plain recursive formulas,
// with unit scales (which the walk skips), other scales, a zero scale and rotations.
#include <gtest/gtest.h>

#include <cmath>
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
    const Vec3 s = g.localScale;
    const Vec3 in = g.localPosition + Rot({p.x * s.x, p.y * s.y, p.z * s.z}, g.localRotation);
    return g.parent() ? RefTransform(*g.parent(), in) : in;
}

Vec3 RefInverse(const GameObject& g, Vec3 w) {
    const Vec3 in = g.parent() ? RefInverse(*g.parent(), w) : w;
    const Vec3 r = Rot(in - g.localPosition, -g.localRotation);
    return {Div(r.x, g.localScale.x), Div(r.y, g.localScale.y), Div(r.z, g.localScale.z)};
}

class SceneTransformChain : public ::testing::TestWithParam<int> {};

TEST_P(SceneTransformChain, WalkMatchesTheRecursion) {
    Scene scene;
    GameObject* g = nullptr;
    for (int i = 0; i < GetParam(); ++i) {
        g = GameObject::Create("link", g);
        g->localPosition = {0.5f * static_cast<float>(i % 5) - 1, 0.25f * static_cast<float>(i % 3), 0.1f};
        if (i % 4 == 1) g->localScale = {1.5f, 0.75f, 1};
        if (i % 13 == 7) g->localScale = {0, 2, 1};
        if (i % 3 == 2) g->localRotation = 17.f * static_cast<float>(i);
    }
    for (Vec3 p : {Vec3{0, 0, 0}, Vec3{1.25f, -3.5f, 2}, Vec3{-7, 0.125f, -1}}) {
        EXPECT_EQ(g->TransformPoint(p), RefTransform(*g, p));
        EXPECT_EQ(g->InverseTransformPoint(p), RefInverse(*g, p));
    }
    g->localPosition = {2, 3, 0};
    ASSERT_NE(g->parent(), nullptr);  // the scene root at the least
    EXPECT_EQ(g->position(), RefTransform(*g->parent(), g->localPosition));
}

// Chains shorter and longer than the walk's small array.
INSTANTIATE_TEST_SUITE_P(Depths, SceneTransformChain, ::testing::Values(1, 2, 5, 16, 17, 40));

}  // namespace
}  // namespace fh
