#pragma once
// An RGBA colour with components in 0..1.

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace fh {

struct Color {
    float r = 1, g = 1, b = 1, a = 1;  // white by default, the neutral tint
    friend constexpr bool operator==(const Color&, const Color&) = default;
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Componentwise interpolation, t not clamped (easings may overshoot).
    static constexpr Color Lerp(const Color& x, const Color& y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    // From 8-bit components.
    static constexpr Color FromBytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
        return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
    }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    static constexpr Color Green() { return {0, 1, 0, 1}; }
    static constexpr Color Blue() { return {0, 0, 1, 1}; }
    static constexpr Color Yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }
};

// Hue, saturation and value (each 0..1; hue wraps, so 1 is red again) as red, green and blue, alpha 1.
inline Color HsvToRgb(float h, float s, float v) {
    h = std::isnan(h) ? 0 : h - std::floor(h);
    s = std::isnan(s) ? 0 : std::clamp(s, 0.0f, 1.0f);
    v = std::isnan(v) ? 0 : std::clamp(v, 0.0f, 1.0f);
    const float x = h * 6;
    const int sector = std::min(static_cast<int>(x), 5);
    const float f = x - float(sector);
    const float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    switch (sector) {
        case 0:
            return {v, t, p, 1};
        case 1:
            return {q, v, p, 1};
        case 2:
            return {p, v, t, 1};
        case 3:
            return {p, q, v, 1};
        case 4:
            return {t, p, v, 1};
        default:
            return {v, p, q, 1};
    }
}

}  // namespace fh
