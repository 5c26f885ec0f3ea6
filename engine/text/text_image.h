// Draws a laid-out text into an SDL surface (and from there a texture) for the UI to show.
#pragma once

#include <memory>

#include "engine/core/math.h"

struct SDL_Surface;
struct SDL_Texture;
struct SDL_Renderer;

namespace engine {

struct LaidOutText;

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const;
};
struct TextureDeleter {
    void operator()(SDL_Texture* texture) const;
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;
using TexturePtr = std::unique_ptr<SDL_Texture, TextureDeleter>;

/// A text drawn at its font's resolution: one surface pixel is one font pixel.
struct TextImage {
    /// ARGB8888 with straight alpha, transparent where nothing is drawn; null when the layout
    /// takes no room (no characters and no lines).
    SurfacePtr surface;
    /// The local rectangle the surface covers (the layout's bounds).
    Rect area;
};

/// Draws every visible character in its colour; overlapping glyphs blend over each other.
TextImage renderTextImage(const LaidOutText& layout);
/// Uploads an image to a texture with alpha blending; null (logged) on failure or no surface.
TexturePtr createTextTexture(SDL_Renderer* renderer, const TextImage& image);

}  // namespace engine
