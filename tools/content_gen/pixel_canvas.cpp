/*
 * Draws shapes pixel by pixel into an image the canvas owns. Shapes, lines and pasted canvases all
 * go through put(), which clips and blends, while set(), outline() and grain() write pixels
 * directly. Results depend on the order of calls, since outline() and grain() work on what has
 * been drawn so far.
 */
#include "tools/content_gen/pixel_canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace content_gen {
namespace {

// Clamps after rounding, so brightening saturates instead of wrapping: 236 * 1.2 gives 283, stored
// as 255.
uint8_t channel(float v) {
    return uint8_t(std::clamp(std::lround(v), 0L, 255L));
}

}  // namespace

Rgba shade(Rgba c, float factor) {
    return {channel(c.r * factor), channel(c.g * factor), channel(c.b * factor), c.a};
}

Rgba withAlpha(Rgba c, uint8_t a) {
    return {c.r, c.g, c.b, a};
}

float noise(int x, int y, uint32_t seed) {
    // Unsigned arithmetic wraps by definition, so negative coordinates and large products give the
    // same hash everywhere.
    uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return float(h & 0xffffu) / 65535.0f;
}

PixelCanvas::PixelCanvas(int width, int height, Rgba fill) : image_(width, height, fill) {}

void PixelCanvas::set(int x, int y, Rgba c) {
    if (x < 0 || y < 0 || x >= image_.width || y >= image_.height) return;
    image_.at(x, y) = c;
}

Rgba PixelCanvas::get(int x, int y) const {
    if (x < 0 || y < 0 || x >= image_.width || y >= image_.height) return {0, 0, 0, 0};
    return image_.at(x, y);
}

void PixelCanvas::put(int x, int y, Rgba c) {
    if (x < 0 || y < 0 || x >= image_.width || y >= image_.height || c.a == 0) return;
    Rgba& d = image_.at(x, y);
    // An opaque colour, or an empty pixel below, needs no mixing.
    if (c.a == 255 || d.a == 0) {
        d = c;
        return;
    }
    // Source over, in integers so the result is the same everywhere.
    const int sa = c.a, da = d.a * (255 - sa) / 255, oa = sa + da;
    // Adding oa / 2 rounds to nearest. Black at alpha 70 over opaque white: da is 185, oa is 255
    // and each channel becomes 185. oa is never 0 here because c.a is at least 1.
    auto mix = [&](int s, int dst) { return uint8_t((s * sa + dst * da + oa / 2) / oa); };
    d = {mix(c.r, d.r), mix(c.g, d.g), mix(c.b, d.b), uint8_t(oa)};
}

void PixelCanvas::rect(int x, int y, int w, int h, Rgba c) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) put(i, j, c);
}

void PixelCanvas::frame(int x, int y, int w, int h, Rgba c) {
    for (int i = x; i < x + w; ++i) {
        put(i, y, c);
        put(i, y + h - 1, c);
    }
    // Skips the first and last rows, already drawn above, so a translucent colour is not blended
    // twice at the corners.
    for (int j = y + 1; j < y + h - 1; ++j) {
        put(x, j, c);
        put(x + w - 1, j, c);
    }
}

void PixelCanvas::ellipse(int x, int y, int w, int h, Rgba c) {
    const double cx = x + w / 2.0, cy = y + h / 2.0, rx = w / 2.0, ry = h / 2.0;
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) {
            // Tests pixel centres, hence the 0.5. In a 4 x 4 box a corner gives 0.75² + 0.75² =
            // 1.125 and stays empty.
            const double dx = (i + 0.5 - cx) / rx, dy = (j + 0.5 - cy) / ry;
            if (dx * dx + dy * dy <= 1.0) put(i, j, c);
        }
}

void PixelCanvas::line(int x0, int y0, int x1, int y1, Rgba c) {
    int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    // Bresenham's integer line, with dy kept negative. Both ends are drawn: (0,0) to (4,2) visits
    // (1,1), (2,1) and (3,2) between them.
    int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1, err = dx + dy;
    for (;;) {
        put(x0, y0, c);
        if (x0 == x1 && y0 == y1) return;
        int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

void PixelCanvas::outline(Rgba c) {
    // Neighbours are read from this copy; reading the live image would let new outline pixels
    // spread the outline further.
    const engine::Image before = image_;
    auto opaque = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < before.width && y < before.height && before.at(x, y).a > 128;
    };
    for (int y = 0; y < before.height; ++y)
        for (int x = 0; x < before.width; ++x)
            if (before.at(x, y).a == 0 &&
                (opaque(x - 1, y) || opaque(x + 1, y) || opaque(x, y - 1) || opaque(x, y + 1)))
                image_.at(x, y) = c;
}

void PixelCanvas::grain(int x, int y, int w, int h, float amount, uint32_t seed) {
    for (int j = std::max(0, y); j < std::min(image_.height, y + h); ++j)
        for (int i = std::max(0, x); i < std::min(image_.width, x + w); ++i) {
            Rgba& p = image_.at(i, j);
            if (p.a == 0) continue;
            // Noise in 0..1 becomes a factor of 1 ± amount, so 0.05 gives 0.95 to 1.05. One factor
            // for all three channels roughly keeps the hue.
            p = shade(p, 1.0f + amount * (2.0f * noise(i, j, seed) - 1.0f));
        }
}

void PixelCanvas::paste(const PixelCanvas& other, int x, int y) {
    for (int j = 0; j < other.height(); ++j)
        for (int i = 0; i < other.width(); ++i) put(x + i, y + j, other.get(i, j));
}

}  // namespace content_gen
