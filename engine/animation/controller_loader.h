// Reading controller assets (parameters, clips, layers, states, transitions) from JSON.
#pragma once

#include <string>

#include "engine/animation/asset_reader.h"
#include "engine/animation/controller_asset.h"
#include "engine/animation/property_binding.h"
#include "engine/animation/sprite_frame.h"

namespace engine {

/// What a loader checks names against.
struct AnimationLoadContext {
    /// Properties tracks may name; null rejects every track.
    const PropertyBindings* bindings = nullptr;
    /// Resolves the sprites that frames name; null leaves them unchecked and unresolved.
    const SpriteCatalog* sprites = nullptr;
};

/// Parses a controller from `text`; `file` names the asset in errors. A missing parameter,
/// state, clip, property or sprite, or a malformed item, is an error naming the asset and
/// the item.
AssetLoad<ControllerAsset> parseControllerAsset(const std::string& text, const std::string& file,
                                                const AnimationLoadContext& context);
/// Reads and parses the controller file at `path`.
AssetLoad<ControllerAsset> loadControllerAsset(const std::string& path,
                                               const AnimationLoadContext& context);

/// Reads one argument value (none, bool, int, float or string) of an event or a signal.
bool readArgumentValue(AssetReader& reader, const AssetJson& j, Value& out,
                       const std::string& where);

}  // namespace engine
