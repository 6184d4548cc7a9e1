/*
 * Turns the renderers registered with a world into draw list entries and moves particles forward
 * in time. A renderer joins its world on construction and leaves on destruction; either may be
 * destroyed first, because the world clears its renderers' back pointers. Emit pulls the pose from
 * an attached scene object, drops hidden renderers, sorts the rest and calls their Draw. Advance
 * does the same pull before simulating, so new particles start at the object's current place.
 * Sprites and figures use their picture when it is available and otherwise build their look from
 * shapes.
 */
#include "engine/draw/render.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/scene.h"
#include "engine/draw/pictures.h"

namespace fh::gfx {

namespace {
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.f;

// Whether an attached renderer's object is shown; copies its world transform in.
bool SyncAttached(Renderer& r) {
    // With nothing attached, the transform stays as the game set it.
    if (!r.attached) return true;
    const GameObject& g = r.attached->gameObject();
    // Returning before the copy leaves a hidden object's renderer with the last pose it was shown
    // in.
    if (!r.attached->enabled || g.destroyed() || !g.activeInHierarchy()) return false;
    Vec3 p = g.position(), s = g.lossyScale();
    r.transform.position = {p.x, p.y};
    r.transform.rotation = g.rotation();
    r.transform.scale = {s.x, s.y};
    return true;
}
}  // namespace

// Scale comes first, then rotation, then translation. With scale (2, 1), rotation 90 and position
// (5, 0), the point (1, 0) becomes (2, 0), then (0, 2), then (5, 2).
Vec2 Transform2D::Apply(Vec2 p) const {
    float a = rotation * kDegToRad, cs = std::cos(a), sn = std::sin(a);
    float x = p.x * scale.x, y = p.y * scale.y;
    return {position.x + x * cs - y * sn, position.y + x * sn + y * cs};
}

// Renderers may outlive the world; a null world_ tells their destructors to skip unregistering.
RenderWorld::~RenderWorld() {
    for (Renderer* r : renderers_)
        if (r) r->world_ = nullptr;
}

// Ids only grow and are appended, so ids_ stays sorted, which the binary search in Remove relies
// on.
void RenderWorld::Add(Renderer* r) {
    r->id_ = next_id_++;
    renderers_.push_back(r);
    ids_.push_back(r->id_);
}

void RenderWorld::Remove(Renderer* r) {
    auto it = std::lower_bound(ids_.begin(), ids_.end(), r->id_);
    if (it == ids_.end() || *it != r->id_) return;
    Renderer*& slot = renderers_[static_cast<size_t>(it - ids_.begin())];
    if (slot != r) return;
    slot = nullptr;
    // With four slots, the second removal leaves the list alone (4 > 4 fails) and the third
    // compacts it (6 > 4).
    if (++holes_ * 2 > renderers_.size()) Compact();
}

// Survivors slide down in place and keep their order, which is both the draw order for ties and
// the sort order of ids_. The two lists must move together, or an id would lead to another
// renderer's slot.
void RenderWorld::Compact() {
    size_t n = 0;
    for (size_t i = 0; i < renderers_.size(); ++i) {
        if (!renderers_[i]) continue;
        renderers_[n] = renderers_[i];
        ids_[n] = ids_[i];
        ++n;
    }
    renderers_.resize(n);
    ids_.resize(n);
    holes_ = 0;
}

// Particles of a hidden object are frozen, not aged: they go on from where they were once it is
// shown again.
void RenderWorld::Advance(float dt) {
    for (ParticleSystem* p : particles_)
        if (SyncAttached(*p)) p->Simulate(dt);
}

void RenderWorld::Emit(DrawList& out) const {
    std::vector<Renderer*> order;
    order.reserve(renderers_.size());
    for (Renderer* r : renderers_)
        if (r && r->visible && SyncAttached(*r)) order.push_back(r);
    // The sort must be stable: renderers equal in layer and order keep their place in renderers_,
    // which is creation order.
    std::stable_sort(order.begin(), order.end(), [](const Renderer* a, const Renderer* b) {
        if (a->sortingLayer != b->sortingLayer) return a->sortingLayer < b->sortingLayer;
        return a->sortingOrder < b->sortingOrder;
    });
    DrawList::Sort saved = out.sort;
    for (const Renderer* r : order) {
        // The key is set before Draw so that what the renderer appends carries its layer and
        // order; the caller's key is put back after the loop.
        out.sort = {r->sortingLayer, r->sortingOrder};
        r->Draw(out);
    }
    out.sort = saved;
}

// Runs before the derived part exists, so the world may only store the pointer here, not call
// Draw.
Renderer::Renderer(RenderWorld& world) : world_(&world) {
    world.Add(this);
}

Renderer::~Renderer() {
    if (world_) world_->Remove(this);
}

void Sprite::Draw(DrawList& out) const {
    if (!image.empty() && pictures::Available(image)) {
        if (color.a <= 0) return;
        // imageSize counts only when both sides are positive; otherwise the picture covers the
        // shape's size.
        Vec2 h = (imageSize.x > 0 && imageSize.y > 0 ? imageSize : size) * 0.5f;
        // Flipping negates the corners' x but keeps their order, so the picture is mirrored about
        // the sprite's own centre.
        float sx = flipX ? -1.f : 1.f;
        ImageQuad q{image,
                    {transform.Apply({-h.x * sx, -h.y}), transform.Apply({h.x * sx, -h.y}),
                     transform.Apply({h.x * sx, h.y}), transform.Apply({-h.x * sx, h.y})},
                    color};
        out.Image(std::move(q));
        return;
    }
    Rgba c = Tint(baseColor, color);
    if (c.a <= 0) return;
    Vec2 h = size * 0.5f;
    auto shape_points = [&](const std::vector<Vec2>& local) {
        std::vector<Vec2> w;
        w.reserve(local.size());
        for (Vec2 p : local) w.push_back(transform.Apply(p));
        out.FillConvex(w.data(), w.size(), c);
    };
    auto rect = [&](Vec2 lo, Vec2 hi, Rgba col) {
        Vec2 p[4] = {transform.Apply(lo), transform.Apply({hi.x, lo.y}), transform.Apply(hi),
                     transform.Apply({lo.x, hi.y})};
        out.FillConvex(p, 4, col);
    };
    switch (shape) {
        case Shape::Circle:
        case Shape::Ring: {
            // The segment count follows the larger half extent under the larger scale, so a
            // stretched ellipse is divided finely enough for its long axis. The absolute value
            // keeps mirrored sprites from giving a negative radius.
            float scale = std::max(std::abs(transform.scale.x), std::abs(transform.scale.y));
            const int n = out.SegmentsFor(std::max(h.x, h.y) * scale);
            float lw = lineWidth;
            std::vector<Vec2> ring;
            for (int i = 0; i < n; ++i) {
                float a = 2 * std::numbers::pi_v<float> * float(i) / float(n);
                ring.push_back({h.x * std::cos(a), h.y * std::sin(a)});
            }
            if (shape == Shape::Circle) {
                shape_points(ring);
                break;
            }
            for (int i = 0; i < n; ++i) {
                Vec2 a = ring[size_t(i)], b = ring[size_t((i + 1) % n)];
                float la = std::hypot(a.x, a.y), lb = std::hypot(b.x, b.y);
                // The inner edge is the outer point pulled toward the centre by lineWidth. At
                // distance 0.5 and width 0.1 the factor is 0.8, giving 0.4; a line wider than the
                // radius clamps to 0 and fills the ring.
                Vec2 ai = a * std::max(0.f, 1 - lw / std::max(la, 1e-6f));
                Vec2 bi = b * std::max(0.f, 1 - lw / std::max(lb, 1e-6f));
                Vec2 q[4] = {transform.Apply(ai), transform.Apply(a), transform.Apply(b),
                             transform.Apply(bi)};
                out.FillConvex(q, 4, c);
            }
            break;
        }
        case Shape::Rect:
            rect(h * -1.f, h, c);
            break;
        case Shape::RectOutline: {
            float w = lineWidth;
            rect({-h.x, -h.y}, {-h.x + w, h.y}, c);
            rect({h.x - w, -h.y}, {h.x, h.y}, c);
            rect({-h.x, -h.y}, {h.x, -h.y + w}, c);
            rect({-h.x, h.y - w}, {h.x, h.y}, c);
            break;
        }
        case Shape::Polygon:
            shape_points(polygon);
            break;
        case Shape::Diamond:
            shape_points({{0, -h.y}, {h.x, 0}, {0, h.y}, {-h.x, 0}});
            break;
        case Shape::Flag: {
            // A pole on the left, the cloth in the sprite's colour to its right.
            float pole = std::max(size.x * 0.08f, 0.02f);
            // The pole takes 8% of the width but at least 0.02, so it stays visible on flags
            // narrower than 0.25. It has its own colour and shares only the alpha; the cloth fills
            // the upper half.
            rect({-h.x, -h.y}, {-h.x + pole, h.y}, Rgba{0.25f, 0.2f, 0.15f, c.a});
            rect({-h.x + pole, 0}, {h.x, h.y}, c);
            break;
        }
    }
}

void LineRenderer::Draw(DrawList& out) const {
    if (points.size() < 2) return;
    float total = 0;
    for (size_t i = 1; i < points.size(); ++i)
        total += std::hypot(points[i].x - points[i - 1].x, points[i].y - points[i - 1].y);
    float run = 0;
    for (size_t i = 1; i < points.size(); ++i) {
        float seg = std::hypot(points[i].x - points[i - 1].x, points[i].y - points[i - 1].y);
        // The blend follows length, not point count: segments of length 1 and 3 cover 0 to 0.25
        // and 0.25 to 1. When all points coincide, the total is 0 and the fixed values avoid a
        // division by zero.
        float t0 = total > 0 ? run / total : 0, t1 = total > 0 ? (run + seg) / total : 1;
        out.Line(points[i - 1], points[i], width, Color::Lerp(startColor, endColor, t0),
                 Color::Lerp(startColor, endColor, t1));
        run += seg;
    }
}

namespace {
TextSink g_textSink = nullptr;
}

void SetTextSink(TextSink sink) {
    g_textSink = sink;
}

void TextLabel::Draw(DrawList& out) const {
    // Reports a text once per change instead of every frame. Without a sink registered_ is not
    // updated, so a sink set later still receives the current text.
    if (g_textSink && text != registered_) {
        g_textSink(text);
        registered_ = text;
    }
    out.Text({text, transform.position, height * std::abs(transform.scale.y), color, align, outline});
}

// A parameter that was never set reads as false, and asking does not create it.
bool Animator::GetBool(const std::string& name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

void Figure::Draw(DrawList& out) const {
    // Local units: the figure stands on y = 0 and faces +x; the transform's x scale mirrors it.
    Transform2D t = transform;
    // Folding the height into the scale lets the poses below use coordinates for a figure one unit
    // tall.
    t.scale = t.scale * height;
    auto P = [&](Vec2 p) { return t.Apply(p); };
    if (!image.empty() && pictures::Available(image)) {
        // Square pictures; the lunge tips the soldier forward about its feet.
        const bool attack = attacking();
        // The negative angle turns the top toward +x: the point (0, 1) leans to about (0.24,
        // 0.97), and the shift then carries it to x = 0.36. A mirrored figure leans the other way,
        // because P is applied last.
        const float lean = attack ? -14.f * kDegToRad : 0.f, cs = std::cos(lean), sn = std::sin(lean);
        const Vec2 shift{attack ? 0.12f : 0.f, 0};
        auto Q = [&](Vec2 p) { return P(Vec2{p.x * cs - p.y * sn, p.x * sn + p.y * cs} + shift); };
        // Only the alpha of body reaches the picture, so a change of the troop's colour shows in
        // the drawn shapes alone.
        ImageQuad q{image, {Q({-0.5f, 0}), Q({0.5f, 0}), Q({0.5f, 1}), Q({-0.5f, 1})}, {1, 1, 1, body.a}};
        out.Image(std::move(q));
        Vec2 flag[4] = {Q({-0.3f, 0.62f}), Q({-0.3f, 0.98f}), Q({-0.48f, 0.93f}), Q({-0.48f, 0.72f})};
        out.FillConvex(flag, 4, banner);
        return;
    }
    // Line widths and radii do not pass through the transform, so they are scaled by hand; the
    // absolute value keeps them positive.
    float k = height * std::abs(transform.scale.y);
    bool attack = attacking();
    Rgba skin{0.95f, 0.8f, 0.6f, body.a};
    // Legs apart in the lunge.
    float stride = attack ? 0.14f : 0.07f;
    out.Line(P({-stride, 0}), P({0, 0.35f}), 0.07f * k, body, body);
    out.Line(P({stride, 0}), P({0, 0.35f}), 0.07f * k, body, body);
    Vec2 torso[4] = {P({-0.1f, 0.33f}), P({0.1f, 0.33f}), P({0.09f, 0.7f}), P({-0.09f, 0.7f})};
    out.FillConvex(torso, 4, body);
    out.FillCircle(P({attack ? 0.04f : 0, 0.8f}), 0.1f * k, skin, 16);
    // The spear is held upright at rest and thrust forward in the attack.
    Vec2 hand = P({0.12f, 0.55f});
    Vec2 tip = attack ? P({0.7f, 0.62f}) : P({0.16f, 1.15f});
    Vec2 butt = attack ? P({-0.2f, 0.5f}) : P({0.1f, 0.1f});
    out.Line(butt, tip, 0.035f * k, Rgba{0.45f, 0.3f, 0.15f, body.a}, Rgba{0.8f, 0.8f, 0.85f, body.a});
    out.FillCircle(hand, 0.04f * k, skin, 8);
    // Back banner in the owner's colour.
    Vec2 flag[4] = {P({-0.12f, 0.7f}), P({-0.12f, 1.05f}), P({-0.32f, 1.0f}), P({-0.32f, 0.8f})};
    out.FillConvex(flag, 4, banner);
}

// Xorshift never leaves zero, so a zero seed is replaced by 1.
ParticleSystem::ParticleSystem(RenderWorld& world, uint32_t seed) : Renderer(world), rng_(seed ? seed : 1) {
    world.particles_.push_back(this);
}

// Runs before the base destructor, while world_ still tells whether the world is alive. Children
// are not owned: they are detached and live on.
ParticleSystem::~ParticleSystem() {
    if (world_) std::erase(world_->particles_, this);
    for (ParticleSystem* c : children_) c->parent_ = nullptr;
    if (parent_) parent_->RemoveChild(this);
}

void ParticleSystem::AddChild(ParticleSystem* child) {
    // Refusing a child already held here keeps children_ free of duplicates. A child of another
    // parent is moved, so it has one parent at a time.
    if (!child || child == this || child->parent_ == this) return;
    if (child->parent_) child->parent_->RemoveChild(child);
    child->parent_ = this;
    children_.push_back(child);
}

void ParticleSystem::RemoveChild(ParticleSystem* child) {
    // The parent link is cleared only if the child was in the list; another system's child is left
    // as it is.
    if (std::erase(children_, child)) child->parent_ = nullptr;
}

void ParticleSystem::Play(bool withChildren) {
    state_ = State::Playing;
    if (withChildren)
        for (ParticleSystem* c : children_) c->Play(true);
}

void ParticleSystem::Pause(bool withChildren) {
    // Pausing a stopped system leaves it stopped.
    if (state_ == State::Playing) state_ = State::Paused;
    if (withChildren)
        for (ParticleSystem* c : children_) c->Pause(true);
}

void ParticleSystem::Stop(bool withChildren) {
    state_ = State::Stopped;
    particles_.clear();
    emitCarry_ = 0;
    if (withChildren)
        for (ParticleSystem* c : children_) c->Stop(true);
}

float ParticleSystem::Next01() {
    // xorshift32: cosmetic only.
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    // The top 24 bits fit a float exactly, so the result is at least 0 and stays below 1.
    return float(rng_ >> 8) / float(1u << 24);
}

void ParticleSystem::Simulate(float dt) {
    if (state_ != State::Playing || dt <= 0) return;
    for (Particle& p : particles_) {
        p.age += dt;
        // Velocity is updated before position, so gravity already affects the move of the same
        // step.
        p.vel = p.vel + gravity * dt;
        p.pos = p.pos + p.vel * dt;
    }
    std::erase_if(particles_, [&](const Particle& p) { return p.age >= lifetime; });
    // The fraction left over carries to the next step: at rate 20 and 1/60 s a step adds about
    // 0.33, one particle every third step or so.
    emitCarry_ += rate * dt;
    while (emitCarry_ >= 1) {
        emitCarry_ -= 1;
        // The due particle is dropped at the limit, not saved up, so no burst follows when room
        // appears.
        if (particles_.size() >= maxParticles) continue;
        // 90 degrees is straight up and the spread is centred on it: a spread of 60 gives 60 to
        // 120 degrees before the rotation is added.
        float a = (90 + (Next01() - 0.5f) * spreadDegrees + transform.rotation) * kDegToRad;
        float s = speed * (0.5f + Next01() * 0.5f);
        // The start point is copied in world coordinates, so particles stay behind when the
        // emitter moves.
        particles_.push_back({transform.position, {std::cos(a) * s, std::sin(a) * s}, 0});
    }
}

void ParticleSystem::Draw(DrawList& out) const {
    for (const Particle& p : particles_) {
        float t = lifetime > 0 ? std::clamp(p.age / lifetime, 0.f, 1.f) : 1;
        float size = startSize + (endSize - startSize) * t;
        if (size <= 0) continue;
        out.FillCircle(p.pos, size / 2, Color::Lerp(startColor, endColor, t), 8);
    }
}

}  // namespace fh::gfx
