/*
 * Reload checks its two inputs, then walks the model's drawables and swaps main textures by
 * texture index, logging the outcome.
 */
#include "game/effects/model_texture_replacer.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/layered/layered_model.h"
#include "engine/layered/model_renderer.h"

namespace game {

void ModelTextureReplacer::Reload() {
    engine::LayeredModel* target = model.get();
    if (!target) {
        engine::Log::info("Set model first.");
        return;
    }
    if (newTextures.empty()) {
        engine::Log::info("Set replacement texture(s) first.");
        return;
    }
    const int count = static_cast<int>(newTextures.size());
    int replaced = 0;
    for (const auto& ref : target->drawables()) {
        engine::ModelDrawable* drawable = ref.get();
        if (!drawable) continue;
        // A negative index would read before the list.
        const int index = drawable->textureIndex;
        // With two textures, a drawable of index 2 is skipped; a null entry in the list likewise
        // leaves its drawables as they are.
        if (index < 0 || index >= count || !newTextures[index]) continue;
        auto* renderer = drawable->gameObject().getComponent<engine::ModelRenderer>();
        if (!renderer) continue;
        renderer->mainTexture = newTextures[index];
        ++replaced;
    }
    // The second number counts all drawables of the model, skipped ones included, so a partial
    // list shows up as for example 3/5.
    engine::Log::info("Replaced textures for model \"{}\" ({}/{} drawables).",
                      target->gameObject().name(), replaced, target->drawableCount());
}

}  // namespace game
