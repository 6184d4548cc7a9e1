#pragma once
// A colour picker (a hue ring and a saturation-value square), a drawing pad that records the pointer's
// path for its material to draw, and objects that flee from a centre and drift back home. They act every
// frame on the game's frame time and write to the materials they are given (no copies).

#include <memory>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/scene.h"
#include "engine/core/vec.h"
#include "engine/widgets/controls.h"
#include "engine/widgets/material.h"
#include "ui/presentation/element_behaviour.h"

namespace fh {
class OrthoCamera;
}

namespace fh::ui {

// The pointer pixel (from the top-left) in a rectangle's normalised coordinates: its parent's local
// coordinates about the rectangle's centre, times 2 over its size, −1..1 across it and y up.
Vec2 归一坐标(const widgets::Widget& rect, Vec2 pixel);

// Hue ring and saturation-value square; a press on an element named "InHSVAnnular" or "InHSVRect" (the
// topmost one under the pointer) starts a drag of that part.
class ColorSelector : public 界面行为 {
  public:
    static constexpr float ANNULAR_SCALE = 0.9f;
    bool inHSVAnnular = false;
    bool inHSVRect = false;
    Vec2 mousePos;
    Vec2 uipos;
    std::shared_ptr<widgets::Material> mat_HSVPolarCoordinate;
    widgets::Widget* rect_HSVPolarCoordinate = nullptr;
    std::shared_ptr<widgets::Material> mat_HSVRect;
    widgets::Widget* rect_HSVRect = nullptr;
    float H = 0, S = 0, V = 0;
    widgets::Image* colorSelected = nullptr;

    void Start() override;
    void Update(float dt) override;

  protected:
    void 元素已删() override;
};

// Records the pointer's path while the button is held, at most 1000 points, each more than half a
// "_Size" from the last.
class GetMousePositionAndDrawControl : public 界面行为 {
  public:
    static constexpr int MAX_VERT_NUM = 1000;
    std::shared_ptr<widgets::Material> material;
    std::vector<widgets::Vec4> drawPos;
    int nowDrawPos = 0;
    bool canDraw = false;

    void Start() override;
    void Update(float dt) override;
    void OnDestroy() override;
};

// Flees from the pointer's world point at depth 90 and drifts back to where it started.
class ForceFieldObj : public Component {
  public:
    Vec3 center;
    Vec3 gravitationPos;
    float forceRadius = 0;
    float repulsion = 0;
    float targetAttractive = 0;
    float speed = 1;
    ComponentRef<OrthoCamera> cam;
    bool useScale = false;

    void Start() override;
    void Update(float dt) override;
};

// Flees from another object and drifts back home, shrinking near it.
class ForceFieldObj3D : public Component {
  public:
    ObjectRef center;
    Vec3 gravitationPos;
    float forceRadius = 4;
    float repulsion = 0;
    float targetAttractive = 0;
    float speed = 0.1f;

    void Start() override;
    void Update(float dt) override;
};

// One step of the field for an object at p: its new position (and, with `scale`, its scale).
struct 力场步 {
    Vec3 position;
    float scale = 1;
};
力场步 力场(Vec3 p, Vec3 centre, Vec3 home, float forceRadius, float repulsion, float targetAttractive,
             float speed, float dt);

}  // namespace fh::ui
