#pragma once
// Plain value types shared by the engine layer and the game code.
#include <cmath>
#include <cstdint>

namespace engine {

// Colour with float channels 0..1 (drawing tint, label colours).
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Color&) const = default;
};

// One texture pixel, 8 bits per channel.
struct Rgba8 {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba8&) const = default;
};

// Float channel to byte the way the engine does it: clamp, scale by 255, round.
inline uint8_t channelToByte(float f) {
    if (!(f > 0.0f)) return 0;
    if (f >= 1.0f) return 255;
    return static_cast<uint8_t>(std::lround(f * 255.0f));
}
inline Rgba8 toRgba8(const Color& c) {
    return {channelToByte(c.r), channelToByte(c.g), channelToByte(c.b), channelToByte(c.a)};
}
inline Color toColor(const Rgba8& p) {
    return {p.r / 255.0f, p.g / 255.0f, p.b / 255.0f, p.a / 255.0f};
}

struct Vec2 {
    float x = 0, y = 0;
    bool operator==(const Vec2&) const = default;
};

struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
    bool operator==(const Rect&) const = default;
};

// 2D affine transform: (x, y) -> (a*x + c*y + tx, b*x + d*y + ty).
// Screen coordinates, y pointing down, so a positive rotation turns clockwise on screen.
struct Matrix2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    bool operator==(const Matrix2D&) const = default;

    static Matrix2D identity() { return {}; }
    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // this * other: apply other first, then this.
    Matrix2D operator*(const Matrix2D& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
                a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    bool isIdentity() const { return *this == Matrix2D{}; }
    static Matrix2D rotationAbout(float degrees, Vec2 pivot) {
        const double rad = degrees * 3.14159265358979323846 / 180.0;
        const float cs = static_cast<float>(std::cos(rad)), sn = static_cast<float>(std::sin(rad));
        Matrix2D m{cs, sn, -sn, cs, 0, 0};
        m.tx = pivot.x - (m.a * pivot.x + m.c * pivot.y);
        m.ty = pivot.y - (m.b * pivot.x + m.d * pivot.y);
        return m;
    }
};

}  // namespace engine
