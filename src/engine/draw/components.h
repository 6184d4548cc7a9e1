// Renderer components for the core's scene objects. Each draws through the current view's render world
// (or a private world when there is no view, as in tests of game rules) and follows its object's
// position, rotation, scale and active state. Create the view (or the stage) before the objects that draw.
//
//   auto* body = city->AddComponent<SpriteRenderer>();   // body->r is the gfx::Sprite
//   body->r.shape = gfx::Shape::Circle; body->r.color = {0, 1, 0, 1}; body->r.sortingOrder = 8;
//   troop->AddComponent<TroopFigure>()->animator().SetBool("attack", true);
//   Vec3 w = OrthoCamera::Main()->ScreenToWorldPoint(View::Current()->input().mousePosition());
#pragma once

#include "engine/core/scene.h"
#include "engine/draw/gfx.h"
#include "engine/draw/render.h"

namespace fh {

// The world renderer components register with: the current stage's, else a process-wide fallback.
gfx::RenderWorld& CurrentRenderWorld();

template <class R>
class RendererComponent : public Component {
  public:
    RendererComponent() : r(CurrentRenderWorld()) { r.attached = this; }
    R r;  // the renderer's own settings: colour, sorting order, shape ...
    R* operator->() { return &r; }
    const R* operator->() const { return &r; }
};

class SpriteRenderer : public RendererComponent<gfx::Sprite> {};
class LineRenderer : public RendererComponent<gfx::LineRenderer> {};
class WorldText : public RendererComponent<gfx::TextLabel> {};

// A troop figure with its animator ("attack").
class TroopFigure : public RendererComponent<gfx::Figure> {
  public:
    gfx::Animator& animator() { return r.animator; }
};

// Particles; Pause and Play reach the particle components of child objects too, unless told otherwise.
class Particles : public RendererComponent<gfx::ParticleSystem> {
  public:
    void Play(bool withChildren = true);
    void Pause(bool withChildren = true);
    void Stop(bool withChildren = true);
    bool isPaused() const { return r.isPaused(); }
    bool isPlaying() const { return r.isPlaying(); }
};

// The orthographic camera on a scene object: its position is the object's, read at every conversion.
class OrthoCamera : public Component {
  public:
    float orthographicSize = 5;
    // The stage's viewport size when there is a stage, else the last one set.
    void SetViewport(int width, int height) { view_.SetViewport(width, height); }
    Vec3 ScreenToWorldPoint(Vec3 screen) const { return Sync().ScreenToWorldPoint(screen); }
    Vec3 WorldToScreenPoint(Vec3 world) const { return Sync().WorldToScreenPoint(world); }
    int pixelWidth() const { return Sync().width(); }
    int pixelHeight() const { return Sync().height(); }
    // Copies this camera into the stage's drawing camera (call once a frame before drawing; the app does).
    void ApplyToStage() const;
    // The main camera: the one created last that still lives.
    static OrthoCamera* Main();
    void Awake() override;
    void OnDestroy() override;
    ~OrthoCamera() override;

  private:
    const gfx::Camera& Sync() const;
    mutable gfx::Camera view_;
};

}  // namespace fh
