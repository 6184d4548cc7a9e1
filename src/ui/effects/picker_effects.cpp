/*
 * Turns per-frame pointer readings into colour picks and a recorded path, and moves objects away
 * from a centre and back home. A press picks the part being dragged and the choice holds until
 * release, so a drag goes on after the pointer leaves the element. Both force-field components
 * advance through one shared step function. Start must run before Update, since it sizes the path
 * buffer and records the home positions.
 */
#include "ui/effects/picker_effects.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/draw/components.h"
#include "engine/widgets/ui_layer.h"
#include "ui/effects/pointer.h"

namespace fh::ui {

using widgets::Vec4;

Vec2 归一坐标(const widgets::Widget& rect, Vec2 pixel) {
    const widgets::Widget* parent = rect.parent();
    // A point 50 units right of the centre of a 200 wide rectangle gives x = 50 / 200 * 2 = 0.5.
    // Points outside go beyond 1, so callers limit the result themselves; a zero size yields 0
    // instead of a division by zero.
    const Vec2 local = parent ? parent->ScreenToPivotLocal(pixel) : pixel;
    const Vec2 c = rect.PivotInParent();
    const Vec2 size = rect.RectSize();
    return {size.x != 0 ? (local.x - c.x) / size.x * 2 : 0, size.y != 0 ? (local.y - c.y) / size.y * 2 : 0};
}

// ---------------------------------------------------------------- ColorSelector

void ColorSelector::Start() {
    H = S = V = 1;
}

void ColorSelector::Update(float) {
    const 指针状态 p = 当前指针();
    const Vec2 pixel = p.Pixel();
    if (p.pressed) {
        const auto hits = widgets::HitTest(pixel.x, pixel.y);
        if (!hits.empty()) {
            const std::string& name = hits.front()->name();
            if (name.find("InHSVRect") != std::string::npos) inHSVRect = true;
            if (name.find("InHSVAnnular") != std::string::npos) inHSVAnnular = true;
        }
    }
    if (inHSVAnnular && p.held && rect_HSVPolarCoordinate) {
        uipos = 归一坐标(*rect_HSVPolarCoordinate, pixel);
        const float len = uipos.Length();
        // Only the direction counts: the marker sits on a circle of radius 0.9. The exact centre
        // has no direction, so the zero vector is used and the hue becomes 0.
        const Vec2 m = len <= 0.00001f ? Vec2{} : uipos * (ANNULAR_SCALE / len);
        mousePos = m;
        if (mat_HSVPolarCoordinate) mat_HSVPolarCoordinate->SetVector("_MousePos", {m.x, m.y, 0, 0});
        // Both branches give atan2 a non-negative y, hence 0 to 180 degrees, and the lower half
        // adds 180. Straight down is 90 + 180 = 270, so H is 0.75.
        const float a =
            m.y >= 0 ? std::atan2(m.y, m.x) * 57.29578f : std::atan2(-m.y, -m.x) * 57.29578f + 180;
        H = a / 360;
        if (colorSelected) colorSelected->set_tint(HsvToRgb(H, S, V));
        if (mat_HSVRect) mat_HSVRect->SetColor("_ColorSelected", HsvToRgb(H, 1, 1));
    }
    if (inHSVRect && p.held && rect_HSVRect) {
        uipos = 归一坐标(*rect_HSVRect, pixel);
        // Past an edge the drag sticks to it, which keeps S and V within 0 to 1; x = 0.5 gives S =
        // 0.75.
        const Vec2 xy{std::clamp(uipos.x, -1.0f, 1.0f), std::clamp(uipos.y, -1.0f, 1.0f)};
        mousePos = xy;
        if (mat_HSVRect) mat_HSVRect->SetVector("_MousePos", {xy.x, xy.y, 0, 0});
        S = (xy.x + 1) / 2;
        V = (xy.y + 1) / 2;
        if (colorSelected) colorSelected->set_tint(HsvToRgb(H, S, V));
    }
    if (p.released) inHSVAnnular = inHSVRect = false;
}

void ColorSelector::元素已删() {
    rect_HSVPolarCoordinate = rect_HSVRect = nullptr;
    colorSelected = nullptr;
    界面行为::元素已删();
}

// ---------------------------------------------------------------- GetMousePositionAndDrawControl

void GetMousePositionAndDrawControl::Start() {
    canDraw = false;
    drawPos.assign(MAX_VERT_NUM, Vec4{});
    nowDrawPos = 0;
}

void GetMousePositionAndDrawControl::Update(float) {
    const 指针状态 p = 当前指针();
    if (p.pressed) canDraw = true;
    if (p.released) {
        canDraw = false;
        return;
    }
    if (!canDraw || !material) return;
    const Vec4 at{p.position.x, p.position.y, 0, 0};
    material->SetVector("_MousePos", at);
    const float size = material->GetFloat("_Size");
    const int n = nowDrawPos;
    // The first point needs no distance test. At n = 1000 nothing more is stored, which keeps the
    // write below inside drawPos. Release does not reset n, so the next stroke goes on in the same
    // array.
    const bool stored = n == 0 || (n >= 1 && n <= MAX_VERT_NUM - 1 &&
                                   std::hypot(at.x - drawPos[size_t(n - 1)].x,
                                              at.y - drawPos[size_t(n - 1)].y) > size * 0.5f);
    if (!stored) {
        Log::Debug("nowDrawPos:" + std::to_string(n));
        return;
    }
    drawPos[size_t(n)] = at;
    // This is the index of the newest point, 0 after the first one, not the count.
    material->SetInt("_VertNum", n);
    nowDrawPos = n + 1;
    material->SetVectorArray("_Verts", drawPos);
}

void GetMousePositionAndDrawControl::OnDestroy() {
    canDraw = false;
    界面行为::OnDestroy();
}

// ---------------------------------------------------------------- force fields

力场步 力场(Vec3 p, Vec3 c, Vec3 home, float forceRadius, float repulsion, float targetAttractive,
            float speed, float dt) {
    const float d = Vec3::Distance(p, c);
    Vec3 push;
    // The push peaks at half the radius: with radius 4 and repulsion 1 it is 0.75 per second at
    // distance 1, 1 at 2 and 0.75 at 3.
    if (d < forceRadius) push = (p - c) * ((forceRadius - d) / forceRadius * repulsion) * dt;
    力场步 out;
    out.position = p + push + (home - p) * (dt * targetAttractive * speed);
    // The radius is the divisor, so both Update methods return early when it is 0.
    out.scale = std::clamp(Vec3::Distance(out.position, c) / forceRadius, 0.0f, 1.0f);
    return out;
}

void ForceFieldObj::Start() {
    gravitationPos = gameObject().position();
    cam = OrthoCamera::Main();
}

void ForceFieldObj::Update(float dt) {
    if (forceRadius == 0) return;
    OrthoCamera* camera = cam.get();
    if (!camera) return;
    const 指针状态 p = 当前指针();
    Vec3 c = camera->ScreenToWorldPoint({p.position.x, p.position.y, 90});
    c.z = 90;
    center = c;
    const 力场步 step =
        力场(gameObject().position(), c, gravitationPos, forceRadius, repulsion, targetAttractive, speed, dt);
    gameObject().SetPosition(step.position);
    if (useScale) gameObject().SetLocalScale({step.scale, step.scale, step.scale});
}

void ForceFieldObj3D::Start() {
    gravitationPos = gameObject().position();
}

void ForceFieldObj3D::Update(float dt) {
    if (forceRadius == 0) return;
    GameObject* other = center.get();
    if (!other) return;
    const 力场步 step = 力场(gameObject().position(), other->position(), gravitationPos, forceRadius,
                             repulsion, targetAttractive, speed, dt);
    gameObject().SetPosition(step.position);
    gameObject().SetLocalScale({step.scale, step.scale, step.scale});
}

}  // namespace fh::ui
