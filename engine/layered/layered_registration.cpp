/*
 * Connects the layered model code to three engine services: component fields by name, asset
 * loading, and animation tracks. The asset loader calls back into the same cache for textures, so
 * a model's images are loaded while the model itself is being parsed. Animation tracks reach
 * parameters through LayeredModel::setParameter and so obey its clamping.
 */
#include "engine/layered/layered_registration.h"

#include "engine/animation/property_binding.h"
#include "engine/core/component_registry.h"
#include "engine/layered/layered_model.h"
#include "engine/layered/look_at_controller.h"
#include "engine/layered/look_parameter.h"
#include "engine/layered/model_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/asset_cache.h"
#include "engine/scene/field_codecs.h"

namespace engine {

// Stands ahead of the registration of LookParameter::axis because a template specialization must
// be declared before the first use that would instantiate it.
template <>
struct EnumNames<LookAxis> {
    static constexpr std::pair<const char*, LookAxis> names[] = {{"x", LookAxis::X},
                                                                 {"y", LookAxis::Y}};
};

void registerLayeredModelTypes(ComponentRegistry& registry) {
    registry.add<LayeredModel>("LayeredModel")
        .field("model", &LayeredModel::model)
        .field("sortingLayerId", &LayeredModel::sortingLayerId)
        .field("sortingOrder", &LayeredModel::sortingOrder);
    registry.add<ModelDrawable>("ModelDrawable")
        .field("name", &ModelDrawable::name)
        .field("textureIndex", &ModelDrawable::textureIndex);
    registry.add<ModelRenderer>("ModelRenderer").field("mainTexture", &ModelRenderer::mainTexture);
    registry.add<LookAtController>("LookAtController")
        .field("target", &LookAtController::target)
        .field("damping", &LookAtController::damping);
    registry.add<LookParameter>("LookParameter")
        .field("parameterId", &LookParameter::parameterId)
        .field("axis", &LookParameter::axis)
        .field("factor", &LookParameter::factor);
}

void registerLayeredAssetLoaders(AssetCache& assets) {
    // The registered loader keeps this pointer for later calls, so the cache has to stay at the
    // same address for as long as the loader can run.
    AssetCache* cache = &assets;
    assets.registerLoader<LayeredModelAsset>(
        [cache](const std::filesystem::path& file, std::string& error) -> AssetPtr {
            // Texture names are resolved against the model's folder relative to the content root:
            // with root "content", the file "content/models/cat.model.json" gives "models".
            std::string folder =
                file.parent_path().lexically_relative(cache->contentRoot()).generic_string();
            // A model directly in the root yields ".", which is cleared so that its textures get
            // plain names without a "./" prefix.
            if (folder == ".") folder.clear();
            auto loaded = loadLayeredModelAsset(
                file.string(), folder,
                [cache](const std::string& path, std::string& why) -> std::shared_ptr<Texture> {
                    auto texture = cache->load<Texture>(path, &why);
                    // The texture loader stands the placeholder in for a missing image; a model
                    // refuses to load instead, naming the file.
                    if (texture == placeholderTexture()) {
                        why = "cannot load the image '" + path + "'";
                        // Null makes the parser stop and report the text in why, so the whole
                        // model fails to load.
                        return nullptr;
                    }
                    return texture;
                });
            // Assigned on success too, where the loader's error is empty.
            error = loaded.error;
            return loaded.asset;
        });
}

void bindLayeredProperties(PropertyBindings& bindings) {
    bindings.addFamily("LayeredModel.parameters.", PropertyKind::Float,
                       [](std::string_view rest) -> PropertyApply {
                           // The id is copied into the closure because rest is just a view, and
                           // its characters may be gone by the time the track is applied.
                           return [id = std::string(rest)](SceneObject& o, const float* v) {
                               auto* model = o.getComponent<LayeredModel>();
                               if (!model) return false;
                               // The result is dropped on purpose of the return below: false means
                               // the object has no LayeredModel, while an unknown id still counts
                               // as applied and is warned about by the model.
                               model->setParameter(id, v[0]);
                               return true;
                           };
                       });
}

}  // namespace engine
