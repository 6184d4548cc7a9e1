// Renderers the game attaches to its scene objects: procedural sprites, lines, world text, troop figures
// and particles. Each registers with a RenderWorld, which draws them sorted by sorting layer, order, then
// creation.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/draw/gfx.h"

namespace fh {
class Component;
}

namespace fh::gfx {

struct Transform2D {
    Vec2 position;
    float rotation = 0;  // degrees, counter-clockwise
    Vec2 scale{1, 1};
    Vec2 Apply(Vec2 local) const;
};

class Renderer;
class ParticleSystem;

class RenderWorld {
  public:
    RenderWorld() = default;
    RenderWorld(const RenderWorld&) = delete;
    RenderWorld& operator=(const RenderWorld&) = delete;
    ~RenderWorld();

    // Advances particles by the scaled frame time.
    void Advance(float dt);
    // Appends every visible renderer to `out`, in layer, order, creation order.
    void Emit(DrawList& out) const;
    size_t size() const { return renderers_.size() - holes_; }

  private:
    friend class Renderer;
    friend class ParticleSystem;
    void Add(Renderer* r);
    void Remove(Renderer* r);
    void Compact();
    // Creation order. A removed renderer leaves a null hole, squeezed out once holes outnumber the
    // live ones, so a removal costs a search instead of shifting the whole list.
    std::vector<Renderer*> renderers_;
    std::vector<uint64_t> ids_;  // renderers_[i]'s id, kept for holes too so the list stays searchable
    size_t holes_ = 0;
    std::vector<ParticleSystem*> particles_;
    uint64_t next_id_ = 0;
};

class Renderer {
  public:
    explicit Renderer(RenderWorld& world);
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    virtual ~Renderer();

    Transform2D transform;
    int sortingLayer = 0;
    int sortingOrder = 0;
    bool visible = true;
    // Set by a renderer component: the transform and the shown state then come from its scene object.
    const Component* attached = nullptr;

    uint64_t id() const { return id_; }
    virtual void Draw(DrawList& out) const = 0;

  protected:
    RenderWorld* world_;

  private:
    friend class RenderWorld;
    uint64_t id_ = 0;
};

enum class Shape : uint8_t { Circle, Ring, Rect, RectOutline, Polygon, Diamond, Flag };

// A sprite drawn as a shape. `size` is the shape's extent in local units (a circle's
// diameter); `color` tints the shape's own colour, alpha included.
class Sprite : public Renderer {
  public:
    using Renderer::Renderer;
    Shape shape = Shape::Rect;
    Vec2 size{1, 1};
    Rgba baseColor = kWhite;
    Rgba color = kWhite;
    float lineWidth = 0.1f;     // Ring and RectOutline
    std::vector<Vec2> polygon;  // Polygon: convex outline in local units
    // A picture under the package data folder ("模型/城"): drawn over `imageSize` (else `size`) instead of
    // the shape, tinted by `color` alone (the picture has its own colours). Without the picture the shape
    // is drawn.
    std::string image;
    Vec2 imageSize{0, 0};
    bool flipX = false;
    void Draw(DrawList& out) const override;
};

// A line through points with a width and a colour at each end (blended along the whole line).
class LineRenderer : public Renderer {
  public:
    using Renderer::Renderer;
    std::vector<Vec2> points;  // world points
    float width = 0.1f;
    Rgba startColor = kWhite, endColor = kWhite;
    void Draw(DrawList& out) const override;
};

// Where world texts report what they show when drawn, so the UI's font atlas holds their glyphs (the UI
// host sets it; without one nothing is reported).
using TextSink = void (*)(std::string_view text);
void SetTextSink(TextSink sink);

// Text in world coordinates, moving and zooming with the camera.
class TextLabel : public Renderer {
  public:
    using Renderer::Renderer;
    std::string text;
    float height = 0.5f;  // line height in world units
    Rgba color = kWhite;
    Rgba outline{0, 0, 0, 0};
    TextAlign align = TextAlign::Center;
    void Draw(DrawList& out) const override;

  private:
    mutable std::string registered_;  // the text last handed to the font's glyph set
};

// Named boolean parameters that choose a figure's pose.
class Animator {
  public:
    void SetBool(const std::string& name, bool value) { bools_[name] = value; }
    bool GetBool(const std::string& name) const;

  private:
    std::map<std::string, bool, std::less<>> bools_;
};

// A soldier drawn from shapes; the "attack" parameter raises the weapon toward the facing side, and a
// negative x scale mirrors the figure.
class Figure : public Renderer {
  public:
    using Renderer::Renderer;
    Animator animator;
    Rgba body = kWhite;    // the troop's colour, tinted red when hurt by the game
    Rgba banner = kWhite;  // the owner's colour
    float height = 1;
    // A picture of the soldier standing on y = 0 and facing +x, `height` tall and as wide as its
    // proportions give; it leans into the attack. Without the picture the figure is drawn from shapes.
    std::string image;
    void Draw(DrawList& out) const override;
    bool attacking() const { return animator.GetBool("attack"); }
};

// Simple particles, cosmetic only (their randomness never touches the game's generators). Pause and Play
// act on the children too unless told otherwise.
class ParticleSystem : public Renderer {
  public:
    explicit ParticleSystem(RenderWorld& world, uint32_t seed = 1);
    ~ParticleSystem() override;

    float rate = 20;  // particles per second
    float lifetime = 1;
    float speed = 1;
    float spreadDegrees = 360;
    float startSize = 0.2f, endSize = 0;
    Rgba startColor = kWhite, endColor{1, 1, 1, 0};
    Vec2 gravity{0, 0};
    size_t maxParticles = 500;

    void Play(bool withChildren = true);
    void Pause(bool withChildren = true);
    void Stop(bool withChildren = true);  // stops emitting and clears
    bool isPlaying() const { return state_ == State::Playing; }
    bool isPaused() const { return state_ == State::Paused; }
    void AddChild(ParticleSystem* child);
    void RemoveChild(ParticleSystem* child);

    void Simulate(float dt);
    size_t particleCount() const { return particles_.size(); }
    void Draw(DrawList& out) const override;

  private:
    enum class State : uint8_t { Playing, Paused, Stopped };
    struct Particle {
        Vec2 pos, vel;
        float age;
    };
    float Next01();
    State state_ = State::Playing;
    std::vector<Particle> particles_;
    std::vector<ParticleSystem*> children_;
    ParticleSystem* parent_ = nullptr;
    float emitCarry_ = 0;
    uint32_t rng_;
};

}  // namespace fh::gfx
