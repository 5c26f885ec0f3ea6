// Drawing helpers for generated pixel art: filled shapes, outlines and repeatable noise.
#pragma once

#include <cstdint>

#include "engine/render/image.h"

namespace content_gen {

using Rgba = engine::Color32;

/// A colour darker (factor < 1) or lighter (factor > 1), alpha kept.
Rgba shade(Rgba c, float factor);
/// A colour with another alpha.
Rgba withAlpha(Rgba c, uint8_t a);

/// Repeatable value in 0..1 for a pixel and a seed (the same on every machine).
float noise(int x, int y, uint32_t seed);

/// Draws into an image with source-over blending; everything outside the image is clipped.
class PixelCanvas {
public:
    PixelCanvas(int width, int height, Rgba fill = {0, 0, 0, 0});

    int width() const { return image_.width; }
    int height() const { return image_.height; }
    engine::Image& image() { return image_; }
    const engine::Image& image() const { return image_; }

    /// Blends one pixel (x from the left, y from the top).
    void put(int x, int y, Rgba c);
    /// Replaces one pixel, alpha included.
    void set(int x, int y, Rgba c);
    Rgba get(int x, int y) const;
    /// A filled rectangle of w x h pixels with its top-left corner at (x, y).
    void rect(int x, int y, int w, int h, Rgba c);
    /// A one-pixel frame around the rectangle.
    void frame(int x, int y, int w, int h, Rgba c);
    /// A filled ellipse inside the rectangle.
    void ellipse(int x, int y, int w, int h, Rgba c);
    /// A one-pixel line.
    void line(int x0, int y0, int x1, int y1, Rgba c);
    /// Colours every transparent pixel next to an opaque one (4-neighbourhood) with `c`.
    void outline(Rgba c);
    /// Varies the brightness of each opaque pixel in the rectangle by up to ±`amount`.
    void grain(int x, int y, int w, int h, float amount, uint32_t seed);
    /// Copies another canvas in with its top-left corner at (x, y), blending.
    void paste(const PixelCanvas& other, int x, int y);

private:
    engine::Image image_;
};

}  // namespace content_gen
