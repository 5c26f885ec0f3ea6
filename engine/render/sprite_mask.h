// SpriteMask: a sprite-shaped area inside which masked renderers show or hide.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/render/sprite.h"

namespace engine {

/// Renderers set to show inside masks appear only where an enabled mask's sprite is more opaque
/// than its cutoff; renderers set to show outside appear everywhere else. The mask is not drawn.
class SpriteMask : public Component {
public:
    std::shared_ptr<Sprite> sprite;
    float alphaCutoff = 0.2f;
};

}  // namespace engine
