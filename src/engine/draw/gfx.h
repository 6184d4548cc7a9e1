// Plain drawing types the game uses without seeing SDL: colours, an orthographic camera and a frame's
// draw list. The SDL canvas (canvas.h) turns a draw list into pixels.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/vec.h"

namespace fh::gfx {

using Rgba = Color;

// 0xAABBGGRR, the packing ImGui and our vertex buffers use.
uint32_t Pack(Color c);
// A shape's own colour tinted by a renderer's colour, componentwise.
inline Color Tint(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}
inline constexpr Color kWhite{1, 1, 1, 1};

// Screen points follow the game's convention: pixels with the origin at the lower-left corner, y up.
// Pixel points (what a PNG or a window event holds) have the origin at the upper-left corner.
class Camera {
  public:
    Vec3 position{0, 0, -10};
    float orthographicSize = 5;  // half the view's height in world units

    void SetViewport(int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }
    float aspect() const { return height_ > 0 ? float(width_) / float(height_) : 1.f; }
    // World units per screen pixel.
    float UnitsPerPixel() const { return height_ > 0 ? 2 * orthographicSize / float(height_) : 0.f; }

    // z of the result is the camera's z plus the screen point's z, as the game expects.
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    // z of the result is the world point's distance in front of the camera.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec2 WorldToPixel(Vec2 world) const;
    Vec2 PixelToWorld(Vec2 pixel) const;
    Vec3 PixelToScreen(Vec2 pixel) const { return {pixel.x, float(height_) - pixel.y, 0}; }

  private:
    int width_ = 1280, height_ = 720;
};

enum class Space : uint8_t { World, Pixel };
enum class TextAlign : uint8_t { Left, Center, Right };

struct Vertex {
    Vec2 pos;
    uint32_t color;  // packed, see Rgba::Packed
};

// One sorted piece of a frame: triangles, or a text run laid out with the UI font when drawn.
struct DrawItem {
    int layer = 0;
    int order = 0;
    uint64_t seq = 0;
    Space space = Space::World;
    uint32_t first = 0, count = 0;  // vertices in DrawList::vertices, three per triangle
    int text = -1;                  // index into DrawList::texts, or -1
    int image = -1;                 // index into DrawList::images, or -1
};

// A picture by resource path stretched over a quad (corners in order: the picture's lower left, lower
// right, upper right, upper left), tinted. A picture that cannot be found draws as the tinted quad.
struct ImageQuad {
    std::string path;
    Vec2 corners[4];
    Rgba tint = kWhite;
};

struct TextRun {
    std::string utf8;
    Vec2 pos;            // anchor: horizontal per align, vertical centre of the line
    float height = 0.5;  // line height, in world units (World) or pixels (Pixel)
    Rgba color = kWhite;
    TextAlign align = TextAlign::Center;
    Rgba outline{0, 0, 0, 0};  // alpha 0: no outline
};

// A frame's drawing: items are drawn sorted by sorting layer, then order, then the order they were added.
class DrawList {
  public:
    struct Sort {
        int layer = 0;
        int order = 0;
    };
    Sort sort;  // applied to every item added after it is set
    // World units per pixel of the view being drawn (0: unknown); round shapes choose their detail by it.
    float unitsPerPixel = 0;
    // Segments for a circle of this world radius: fine when large on screen, few when small.
    int SegmentsFor(float radius) const;

    void Clear();
    void FillTriangles(Space space, const Vertex* v, size_t n);
    void FillConvex(const Vec2* points, size_t n, Rgba color, Space space = Space::World);
    void FillCircle(Vec2 center, float radius, Rgba color, int segments = 0);
    void StrokeCircle(Vec2 center, float radius, float width, Rgba color, int segments = 0);
    // A rectangle of the given size centred on `center`, turned by `degrees` counter-clockwise.
    void FillRect(Vec2 center, Vec2 size, float degrees, Rgba color);
    // A line of the given width with a colour at each end, blended along it.
    void Line(Vec2 a, Vec2 b, float width, Rgba colorA, Rgba colorB, Space space = Space::World);
    void Text(TextRun run, Space space = Space::World);
    void Image(ImageQuad quad, Space space = Space::World);
    // Pixel space, origin upper left.
    void PixelFillRect(Vec2 topLeft, Vec2 size, Rgba color);
    // Four one-pixel edges inside the rectangle's bounds.
    void PixelRectOutline(Vec2 topLeft, Vec2 size, Rgba color);

    // Items in drawing order.
    std::vector<const DrawItem*> Sorted() const;
    const std::vector<DrawItem>& items() const { return items_; }
    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<TextRun>& texts() const { return texts_; }
    const std::vector<ImageQuad>& images() const { return images_; }

  private:
    DrawItem& NewItem(Space space);
    std::vector<DrawItem> items_;
    std::vector<Vertex> vertices_;
    std::vector<TextRun> texts_;
    std::vector<ImageQuad> images_;
    uint64_t seq_ = 0;
};

}  // namespace fh::gfx
