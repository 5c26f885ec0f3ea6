// ModelRenderer: the texture one drawable of a layered model is drawn with.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/render/texture.h"

namespace engine {

/// Starts with the model's texture at the drawable's index; replacing `mainTexture` redraws the
/// drawable with the new one from the next frame on. Disabled, the drawable is not drawn.
class ModelRenderer : public Component {
public:
    std::shared_ptr<Texture> mainTexture;
};

}  // namespace engine
