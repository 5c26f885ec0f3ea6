// Registers the layered-model components, the model asset loader and the animatable
// model parameters.
#pragma once

namespace engine {

class AssetCache;
class ComponentRegistry;
class PropertyBindings;

/// "LayeredModel", "ModelDrawable", "ModelRenderer", "LookAtController" and "LookParameter".
void registerLayeredModelTypes(ComponentRegistry& registry);

/// Model files "x.model.json" (any path naming a LayeredModelAsset field); their textures load
/// through the same cache, as content paths beside the file.
void registerLayeredAssetLoaders(AssetCache& assets);

/// Clip tracks may set a model's parameters by id: "LayeredModel.parameters.<id>" (float). Any
/// id is accepted when a controller loads, since models may load later; an id the model lacks
/// is warned about once when the track first plays.
void bindLayeredProperties(PropertyBindings& bindings);

}  // namespace engine
