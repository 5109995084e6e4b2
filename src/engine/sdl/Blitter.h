#pragma once
// Internal to the engine layer: upright copies into a 32-bit ARGB frame (any nearest scale,
// mirroring, a clip, a tint, alpha modulation, blended or not), done here rather than by SDL's
// software renderer, whose generic stretch-blend reads and converts every pixel.
//
// One rule, all in integers, every division by 255 truncating (the same arithmetic as SDL's own
// blend of a copy, so the two give the same pixels):
//   texel of the destination pixel i (0 at the copy's start, counted before mirroring) along an
//     axis of n texels over len pixels:  (inc / 2 + i * inc) >> 16,  inc = (n << 16) / len
//   tint:        c = s * t / 255 per colour channel,  a = sa * ta / 255
//   unblended:   d = c,  da = a
//   blended:     c' = a < 255 ? c * a / 255 : c,  d = c' + d * (255 - a) / 255,
//                da = a + da * (255 - a) / 255
#include <cstddef>
#include <cstdint>

namespace engine::blit {

// Pixels 0xAARRGGBB, rows pitch pixels apart.
struct Target {
    uint32_t* pixels;
    int width, height, pitch;
};
struct Source {
    const uint32_t* pixels;
    int width, height, pitch;
};

struct Copy {
    int sx, sy, sw, sh;       // source texels, inside the source
    int dx0, dy0, dx1, dy1;   // destination device rectangle, before the clip
    int cx0, cy0, cx1, cy1;   // device clip
    bool flipX = false, flipY = false;
    uint8_t r = 255, g = 255, b = 255, a = 255;   // tint
    bool blend = true;
};

void copy(const Target& to, const Source& from, const Copy& c);

// n texels tinted by the rule above: copied untinted, they give the pixels of the tinted copy.
void tint(const uint32_t* in, uint32_t* out, size_t n, uint8_t r, uint8_t g, uint8_t b, uint8_t a);

}  // namespace engine::blit
