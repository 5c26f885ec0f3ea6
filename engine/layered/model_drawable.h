// ModelDrawable: marks one drawable object of a layered model with the drawable's name and
// texture index.
#pragma once

#include <string>

#include "engine/core/component.h"

namespace engine {

/// Made by LayeredModel on a child object per drawable; the values mirror the model file.
class ModelDrawable : public Component {
public:
    std::string name;
    /// Index into the model's textures (what a texture swap replaces by).
    int textureIndex = 0;
};

}  // namespace engine
