// ModelTextureReplacer: on Reload, gives every drawable of a layered model the replacement
// texture at its texture index and reports the count in the log.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class LayeredModel;
class Texture;
}  // namespace engine

namespace game {

class ModelTextureReplacer : public engine::Component {
public:
    /// The model whose drawables get new textures.
    engine::Ref<engine::LayeredModel> model;
    /// The texture at index i replaces the main texture of every drawable of texture index i.
    std::vector<std::shared_ptr<engine::Texture>> newTextures;

    /// Replaces what the list covers and logs how many drawables took a new texture.
    void Reload();
};

}  // namespace game
