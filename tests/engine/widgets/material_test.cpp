/*
 * Checks that a material keeps values by property name and kind, and that images sharing one
 * material can part from it. A read that finds no value of the asked kind gives zero instead of
 * failing.
 */
#include "engine/widgets/material.h"

#include <gtest/gtest.h>

#include "engine/widgets/controls.h"

namespace fh::widgets {
namespace {

TEST(Material, PropertiesByNameWithShaderDefaults) {
    Material m("UI/按钮光带");
    m.SetFloat("_Offset", 0.5f);
    m.SetInt("_Mode", 2);
    m.SetColor("_Color", {1, 0.5f, 0, 1});
    m.SetVector("_MousePos", {100, 200, 0, 0});
    m.SetVectorArray("_Points", {{1, 2, 3, 4}, {5, 6, 7, 8}});
    m.SetTexture("_MainTex", "图标/问号");
    EXPECT_FLOAT_EQ(m.GetFloat("_Offset"), 0.5f);
    EXPECT_EQ(m.GetInt("_Mode"), 2);
    EXPECT_EQ(m.GetColor("_Color"), (Color{1, 0.5f, 0, 1}));
    EXPECT_EQ(m.GetVector("_MousePos"), (Vec4{100, 200, 0, 0}));
    EXPECT_EQ(m.GetVectorArray("_Points").size(), 2u);
    EXPECT_EQ(m.GetTexture("_MainTex"), "图标/问号");
    // Unset, or read as another kind: zero.
    EXPECT_FLOAT_EQ(m.GetFloat("_Nothing"), 0);
    // _Mode holds the int 2 here, and a float read does not convert it: the result is 0, not 2.
    EXPECT_FLOAT_EQ(m.GetFloat("_Mode"), 0);
    EXPECT_EQ(m.GetColor("_Nothing"), (Color{0, 0, 0, 0}));
    EXPECT_FALSE(m.HasProperty("_Nothing"));
    m.SetFloat("_Mode", 1.5f);  // a later write of another kind replaces the value
    EXPECT_FLOAT_EQ(m.GetFloat("_Mode"), 1.5f);
}

TEST(Material, AnImageOwnCopyChangesAlone) {
    auto shared = std::make_shared<Material>("共享");
    shared->SetFloat("_Offset", 1);
    Image a("a"), b("b");
    a.set_material(shared);
    b.set_material(shared);
    // OwnMaterial gives a its own copy before the write, so 7 lands there while b still points at
    // the very object in shared, with its 1.
    a.OwnMaterial().SetFloat("_Offset", 7);
    EXPECT_FLOAT_EQ(a.material()->GetFloat("_Offset"), 7);
    EXPECT_FLOAT_EQ(b.material()->GetFloat("_Offset"), 1);
    EXPECT_EQ(b.material(), shared);
    Image c("c");
    c.OwnMaterial().SetInt("_Mode", 3);  // an image without one gets a new material
    EXPECT_EQ(c.material()->GetInt("_Mode"), 3);
}

}  // namespace
}  // namespace fh::widgets
