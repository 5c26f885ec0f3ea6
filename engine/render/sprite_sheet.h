// Sprite sheets: a PNG sliced into named sprites by a small JSON file beside it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/sprite.h"

namespace engine {

/// The sprites cut from one texture.
struct SpriteSheet : Asset {
    std::shared_ptr<Texture> texture;
    std::vector<std::shared_ptr<Sprite>> sprites;
    /// The sprite of that name, or nullptr.
    std::shared_ptr<Sprite> find(const std::string& name) const;
};

/// Slices `texture` by a sheet text:
///   {"pixelsPerUnit": 100, "pivot": [0.5, 0],
///    "sprites": [{"name": "walk_0", "rect": [x, y, w, h], "pivot": [0.5, 0]}]}
/// Rectangles are in pixels from the image's top-left corner, as image editors show them;
/// "pixelsPerUnit" and "pivot" at the top are defaults for every sprite. `file` names the text in
/// errors. A malformed text gives an error result; a bad sprite entry is logged and skipped.
Loaded<SpriteSheet> parseSpriteSheet(const std::string& text, std::shared_ptr<Texture> texture,
                                     const std::string& file);

/// Loads `path` (a PNG) and slices it by the JSON file of the same name beside it; without one
/// the whole image is one sprite named after the file, pivot at the centre, 100 pixels per unit.
/// A missing image is an error and the sheet holds the placeholder texture as one sprite.
Loaded<SpriteSheet> loadSpriteSheet(const std::string& path);

}  // namespace engine
