#pragma once
// Effects of images, drawn from the properties of their material without shaders, so the window's
// renderer and the offscreen software renderer show them alike. Some are computed per pixel on the CPU
// into a pixel buffer (made again only when a property changes) that the host uploads as a texture; the
// others are shapes. Colours of high dynamic range are clamped when they become 8-bit.
//
//   button->set_effect(Effect::kBand);   // the band at "_SunPos" over the button's face

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/vec.h"
#include "engine/widgets/material.h"

namespace fh::widgets {

enum class Effect {
    kNone,
    // Per pixel, over the plain image:
    kBand,       // a slanted light band at "_SunPos" (−1 left edge, 1 right edge; ±1.6 outside)
    kRipple,     // a wave front: ring "_Radius" wide "_RadiusThickness" about "_MouseUVPos", "_WaveColor"
    kRippleSdf,  // a soft ring about "_CirclePosOffset" in "_WaveColor" (which fades as it grows)
    kSdfIcon,    // the distance field "_MainTex" cut at "_Step", sized by "_MainTexScale", in place of the image
    kSvSquare,   // saturation across, value up, of the hue "_ColorSelected", in place of the image
    // Shapes:
    kGlow,     // a fading disc of "_Color" at the pointer "_MousePos" (screen pixels, origin lower left)
    kFlip,     // the image narrowed by cos "_Rotation" (degrees) under "_SolidColor" at "_BlendAmount"
    kScroll,   // the picture shifted by "_OffsetX" of its width, wrapping
    kHueRing,  // a ring of every hue, counter-clockwise from red at the right, in place of the image
    kPad,      // a stroke through "_Verts" 0 to "_VertNum" (screen pixels) of width "_Size" in "_Color"
};

// Whether the effect is computed per pixel.
bool IsPixelEffect(Effect e);

// One pixel of a per-pixel effect, straight alpha (colours not clamped yet): uv runs 0..1 from the
// image's top-left corner, `size` is its size in pixels, `rounding` the radius of its corners and
// `pivot` its pivot (0..1 from the top-left), which positions in widget sizes are counted from.
Color ShadePixel(Effect e, const Material& m, Vec2 uv, Vec2 size, float rounding, Vec2 pivot = {0.5f, 0.5f});

// Pixels made on the CPU for an image, RGBA row by row from the top. The host turns them into a
// texture through the upload hook and frees that texture when the buffer goes.
class PixelBuffer {
  public:
    PixelBuffer();
    ~PixelBuffer();
    PixelBuffer(const PixelBuffer&) = delete;
    PixelBuffer& operator=(const PixelBuffer&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<std::uint8_t>& rgba() const { return rgba_; }
    // Unique for the run: the host's key for its texture.
    std::uint64_t id() const { return id_; }
    // Changes with every fill.
    unsigned version() const { return version_; }
    // Fills the buffer with the effect at w × h pixels; returns whether any pixel shows.
    bool Fill(Effect e, const Material& m, int w, int h, float rounding, Vec2 pivot = {0.5f, 0.5f});
    // The pixel at (x, y) as bytes (tests).
    const std::uint8_t* At(int x, int y) const { return rgba_.data() + (std::size_t(y) * width_ + x) * 4; }

    // The texture showing the pixels as they are now, from the upload hook; null without a host.
    void* Texture() const;

    // The host's side: `upload` gives a texture of the buffer's current pixels (updating its texture
    // when the version changed); `release` frees the texture of a buffer id that is gone.
    struct Hooks {
        std::function<void*(const PixelBuffer&)> upload;
        std::function<void(std::uint64_t id)> release;
    };
    static void SetUploadHooks(Hooks hooks);

  private:
    int width_ = 0, height_ = 0;
    std::vector<std::uint8_t> rgba_;
    std::uint64_t id_;
    unsigned version_ = 0;
};

// A single-channel picture of signed distance: 0.5 on the outline, more inside, 0 and 1 at a distance
// of `range` texels. The icon effect finds it by the path in "_MainTex".
struct DistanceField {
    int width = 0, height = 0;
    std::vector<std::uint8_t> values;
    // Bilinear sample at (u, v) in 0..1 from the top-left; 0 (far outside) off the field.
    float Sample(float u, float v) const;
};
void RegisterDistanceField(std::string path, DistanceField field);
const DistanceField* FindDistanceField(const std::string& path);
// Builds a field from the signed distance of a shape (positive inside, in texels) at each texel centre.
DistanceField MakeDistanceField(int width, int height, float range,
                                const std::function<float(float x, float y)>& signed_distance);

}  // namespace fh::widgets
