// Sprite frames named by sheet path and frame name, the catalog that checks that they exist,
// and the hook that puts one on an object's sprite renderer.
#pragma once

#include <functional>
#include <string>

namespace engine {

class SceneObject;

/// A sprite of a sheet: the sheet's content path and the frame's name inside it.
struct SpriteFrameRef {
    std::string sheet;
    std::string frame;
    bool operator==(const SpriteFrameRef&) const = default;
};

/// Answers whether a sprite exists; asset loading uses it to reject frames that name nothing.
class SpriteCatalog {
public:
    virtual ~SpriteCatalog() = default;
    /// True when the sheet `frame.sheet` holds a sprite named `frame.frame`.
    virtual bool contains(const SpriteFrameRef& frame) const = 0;
};

/// Puts `frame` on the sprite renderer of `object`. Called on the main thread during the
/// animation phase when a controller's frame or a resolver's choice changes; it may not
/// destroy objects synchronously.
using SpriteFrameHook = std::function<void(SceneObject& object, const SpriteFrameRef& frame)>;

}  // namespace engine
