#include "engine/widgets/material.h"

#include <array>

namespace fh::widgets {
namespace {

using K = PropertyKind;

PropertyDecl F(std::string_view name, float f) {
    PropertyDecl d{name, K::kFloat};
    d.f = f;
    return d;
}
PropertyDecl C(std::string_view name, Color c) {
    PropertyDecl d{name, K::kColor};
    d.c = c;
    return d;
}
PropertyDecl V(std::string_view name) {
    return {name, K::kVector};
}

// What the effects' drawing reads, with the values a fresh material shows: the band rests outside the
// left edge, the ripple has no radius, the flip is flat and unblended.
const std::array<PropertyDecl, 24>& Table() {
    static const std::array<PropertyDecl, 24> table{{
        F("_SunPos", -1.6f),
        F("_Radius", -0.1f),
        F("_RadiusThickness", 0.1f),
        F("_CircleScaleOffset", 1),
        C("_WaveColor", {1, 1, 1, 0.5f}),
        V("_CirclePosOffset"),
        V("_MouseUVPos"),
        C("_Color", {1, 1, 1, 1}),
        V("_MousePos"),
        F("_MainTexScale", 6),
        F("_Step", 1.25f),
        {"_MainTex", K::kTexture},
        C("_ColorMain", {1, 1, 1, 1}),
        C("_ColorEdge", {1, 1, 1, 0}),
        F("_OffsetX", 0),
        F("_UVOffset", 0),
        F("_UVScale", 1),
        F("_Rotation", 0),
        F("_BlendAmount", 0),
        C("_SolidColor", {1, 1, 1, 1}),
        C("_ColorSelected", {1, 0, 0, 1}),
        {"_VertNum", K::kInt},
        {"_Verts", K::kVectorArray},
        F("_Size", 8),
    }};
    return table;
}

}  // namespace

const PropertyDecl* FindPropertyDecl(std::string_view name) {
    for (const PropertyDecl& d : Table())
        if (d.name == name) return &d;
    return nullptr;
}

}  // namespace fh::widgets
