// Plain RGBA pixel images and their PNG encoding and decoding (through SDL2_image).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// One pixel of 8 bits per channel.
struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 255;
    constexpr bool operator==(const Color32&) const = default;
};

/// Float colour to 8-bit channels, each clamped to 0..1 and rounded; NaN reads 0.
Color32 toColor32(Color c);
/// 8-bit channels back to floats in 0..1.
Color toColor(Color32 c);

/// A width x height block of RGBA pixels, rows stored from the top row down (as PNG and SDL do).
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;

    Image() = default;
    Image(int w, int h, Color32 fill = {0, 0, 0, 0});
    /// Pixel at column x of row y counted from the top; no bounds check.
    Color32& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    const Color32& at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    bool empty() const { return width <= 0 || height <= 0; }
};

/// A value or the text of what went wrong (naming the file or source).
template <typename T>
struct Loaded {
    std::optional<T> value;
    std::string error;
    explicit operator bool() const { return value.has_value(); }
};

/// Decodes PNG (or any format SDL2_image reads) bytes; `source` names them in the error.
Loaded<Image> decodeImage(const std::vector<uint8_t>& bytes, const std::string& source);
/// Reads and decodes an image file; the error names the file.
Loaded<Image> loadImageFile(const std::string& path);
/// PNG bytes of the image: RGBA, or RGB when `withAlpha` is false; empty on failure (logged).
std::vector<uint8_t> encodePng(const Image& image, bool withAlpha = true);

}  // namespace engine
