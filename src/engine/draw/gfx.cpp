/*
 * Converts between world, screen and pixel points and gathers a frame's shapes into one vertex
 * array. Filled shapes and lines become triangles that end in FillTriangles, which appends them to
 * the last item or opens a new one; texts and pictures get an item each, holding an index into
 * their own array. An item copies the sort key set at that moment, so sort has to be set before
 * the shape is added. Sorted then gives the order to draw in.
 */
#include "engine/draw/gfx.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace fh::gfx {

namespace {
constexpr int kDefaultSegments = 32;

uint8_t ToByte(float v) {
    return uint8_t(std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
}
}  // namespace

uint32_t Pack(Color c) {
    return uint32_t(ToByte(c.r)) | uint32_t(ToByte(c.g)) << 8 | uint32_t(ToByte(c.b)) << 16 |
           uint32_t(ToByte(c.a)) << 24;
}

void Camera::SetViewport(int width, int height) {
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
}

Vec3 Camera::ScreenToWorldPoint(Vec3 s) const {
    // At the default 1280 by 720 and size 5, h is 10 and w about 17.78, so the upper right screen
    // corner lies 8.89 right of and 5 above the camera.
    float h = 2 * orthographicSize, w = h * aspect();
    return {position.x + (s.x / float(width_) - 0.5f) * w, position.y + (s.y / float(height_) - 0.5f) * h,
            position.z + s.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 p) const {
    float h = 2 * orthographicSize, w = h * aspect();
    // A size of zero would divide by zero below and a negative one would mirror the result, so
    // such points land on the screen's origin.
    if (h <= 0) return {0, 0, p.z - position.z};
    return {((p.x - position.x) / w + 0.5f) * float(width_), ((p.y - position.y) / h + 0.5f) * float(height_),
            p.z - position.z};
}

Vec2 Camera::WorldToPixel(Vec2 world) const {
    Vec3 s = WorldToScreenPoint({world.x, world.y, 0});
    return {s.x, float(height_) - s.y};
}

Vec2 Camera::PixelToWorld(Vec2 pixel) const {
    Vec3 w = ScreenToWorldPoint(PixelToScreen(pixel));
    return {w.x, w.y};
}

int DrawList::SegmentsFor(float radius) const {
    if (unitsPerPixel <= 0) return kDefaultSegments;
    // About one segment every three pixels of the rim.
    float rimPixels = 2 * std::numbers::pi_v<float> * std::abs(radius) / unitsPerPixel;
    // At 720 pixels for 10 units, a radius of 0.2 has a rim of about 90 pixels and gets 30
    // segments; the limits keep tiny circles round and cap the vertices of huge ones.
    return std::clamp(int(rimPixels / 3), 8, 64);
}

void DrawList::Clear() {
    items_.clear();
    vertices_.clear();
    texts_.clear();
    images_.clear();
    seq_ = 0;
}

DrawItem& DrawList::NewItem(Space space) {
    DrawItem& it = items_.emplace_back();
    it.layer = sort.layer;
    it.order = sort.order;
    it.seq = seq_++;
    it.space = space;
    it.first = uint32_t(vertices_.size());
    return it;
}

void DrawList::FillTriangles(Space space, const Vertex* v, size_t n) {
    if (n < 3) return;
    // Consecutive triangles of one sort key and space share one item.
    if (!items_.empty()) {
        DrawItem& last = items_.back();
        // Text and picture items own no vertices and could pass the range test, so they are ruled
        // out by their index. Looking only at the last item keeps the drawing order intact.
        if (last.text < 0 && last.image < 0 && last.space == space && last.layer == sort.layer &&
            last.order == sort.order && last.first + last.count == vertices_.size()) {
            // Leftover vertices that make no full triangle are dropped: 8 become 6.
            vertices_.insert(vertices_.end(), v, v + n - n % 3);
            last.count += uint32_t(n - n % 3);
            return;
        }
    }
    DrawItem& it = NewItem(space);
    vertices_.insert(vertices_.end(), v, v + n - n % 3);
    it.count = uint32_t(n - n % 3);
}

void DrawList::FillConvex(const Vec2* p, size_t n, Rgba color, Space space) {
    if (n < 3) return;
    uint32_t c = Pack(color);
    std::vector<Vertex> tri;
    tri.reserve((n - 2) * 3);
    // A fan around p[0]: four corners give the triangles 0-1-2 and 0-2-3. It fills the outline
    // correctly only if the points are convex and in order round it.
    for (size_t i = 1; i + 1 < n; ++i) {
        tri.push_back({p[0], c});
        tri.push_back({p[i], c});
        tri.push_back({p[i + 1], c});
    }
    FillTriangles(space, tri.data(), tri.size());
}

void DrawList::FillCircle(Vec2 center, float radius, Rgba color, int segments) {
    if (segments <= 0) segments = SegmentsFor(radius);
    std::vector<Vec2> pts(static_cast<size_t>(segments));
    for (int i = 0; i < segments; ++i) {
        float a = 2 * std::numbers::pi_v<float> * float(i) / float(segments);
        pts[size_t(i)] = {center.x + radius * std::cos(a), center.y + radius * std::sin(a)};
    }
    FillConvex(pts.data(), pts.size(), color);
}

void DrawList::StrokeCircle(Vec2 center, float radius, float width, Rgba color, int segments) {
    if (segments <= 0) segments = SegmentsFor(radius);
    uint32_t c = Pack(color);
    // The ring straddles the radius: 2 with width 0.5 runs from 1.75 to 2.25. A width over twice
    // the radius would turn the inner rim negative, so it stops at the centre and the shape is a
    // disc.
    float r0 = std::max(0.f, radius - width / 2), r1 = radius + width / 2;
    std::vector<Vertex> tri;
    tri.reserve(size_t(segments) * 6);
    for (int i = 0; i < segments; ++i) {
        float a0 = 2 * std::numbers::pi_v<float> * float(i) / float(segments);
        float a1 = 2 * std::numbers::pi_v<float> * float(i + 1) / float(segments);
        Vec2 i0{center.x + r0 * std::cos(a0), center.y + r0 * std::sin(a0)};
        Vec2 o0{center.x + r1 * std::cos(a0), center.y + r1 * std::sin(a0)};
        Vec2 i1{center.x + r0 * std::cos(a1), center.y + r0 * std::sin(a1)};
        Vec2 o1{center.x + r1 * std::cos(a1), center.y + r1 * std::sin(a1)};
        tri.insert(tri.end(), {{i0, c}, {o0, c}, {o1, c}, {i0, c}, {o1, c}, {i1, c}});
    }
    FillTriangles(Space::World, tri.data(), tri.size());
}

void DrawList::FillRect(Vec2 center, Vec2 size, float degrees, Rgba color) {
    float a = degrees * std::numbers::pi_v<float> / 180.f;
    float cs = std::cos(a), sn = std::sin(a);
    // Half-axes of the turned rectangle: size 4 by 2 at 90 degrees gives hx (0, 2) and hy (-1, 0).
    Vec2 hx{cs * size.x / 2, sn * size.x / 2}, hy{-sn * size.y / 2, cs * size.y / 2};
    Vec2 p[4] = {center - hx - hy, center + hx - hy, center + hx + hy, center - hx + hy};
    FillConvex(p, 4, color);
}

void DrawList::Line(Vec2 a, Vec2 b, float width, Rgba colorA, Rgba colorB, Space space) {
    Vec2 d = b - a;
    float len = std::sqrt(d.x * d.x + d.y * d.y);
    if (len <= 0 || width <= 0) return;
    // Half the width, at right angles to the line: from (0, 0) to (4, 0) with width 2, n is (0,
    // 1). The check above keeps len from being zero here.
    Vec2 n{-d.y / len * width / 2, d.x / len * width / 2};
    uint32_t ca = Pack(colorA), cb = Pack(colorB);
    Vertex v[6] = {{a - n, ca}, {b - n, cb}, {b + n, cb}, {a - n, ca}, {b + n, cb}, {a + n, ca}};
    FillTriangles(space, v, 6);
}

void DrawList::Text(TextRun run, Space space) {
    if (run.utf8.empty()) return;
    DrawItem& it = NewItem(space);
    it.text = int(texts_.size());
    texts_.push_back(std::move(run));
}

void DrawList::Image(ImageQuad quad, Space space) {
    if (quad.path.empty() || quad.tint.a <= 0) return;
    DrawItem& it = NewItem(space);
    it.image = int(images_.size());
    images_.push_back(std::move(quad));
}

void DrawList::PixelFillRect(Vec2 tl, Vec2 size, Rgba color) {
    Vec2 p[4] = {tl, {tl.x + size.x, tl.y}, {tl.x + size.x, tl.y + size.y}, {tl.x, tl.y + size.y}};
    FillConvex(p, 4, color, Space::Pixel);
}

void DrawList::PixelRectOutline(Vec2 tl, Vec2 size, Rgba color) {
    float w = std::max(size.x, 1.f), h = std::max(size.y, 1.f);
    PixelFillRect(tl, {1, h}, color);                    // left
    PixelFillRect({tl.x + w - 1, tl.y}, {1, h}, color);  // right
    PixelFillRect(tl, {w, 1}, color);                    // top
    PixelFillRect({tl.x, tl.y + h - 1}, {w, 1}, color);  // bottom
}

std::vector<const DrawItem*> DrawList::Sorted() const {
    std::vector<const DrawItem*> out;
    out.reserve(items_.size());
    for (const DrawItem& it : items_) out.push_back(&it);
    // seq differs between items, so equal keys keep their order although std::sort is not stable.
    // The pointers lead into items_ and hold only until another item is added or the list is
    // cleared.
    std::sort(out.begin(), out.end(), [](const DrawItem* a, const DrawItem* b) {
        if (a->layer != b->layer) return a->layer < b->layer;
        if (a->order != b->order) return a->order < b->order;
        return a->seq < b->seq;
    });
    return out;
}

}  // namespace fh::gfx
