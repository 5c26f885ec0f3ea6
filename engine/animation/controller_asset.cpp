/*
 * Linear lookups in a loaded controller that turn a hash or a clip name into an index; the first
 * match wins and -1 means none, so callers test the result before indexing with it.
 */
#include "engine/animation/controller_asset.h"

namespace engine {

int AnimationLayer::findState(int hash) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].shortHash == hash || states[i].fullPathHash == hash)
            return static_cast<int>(i);
    return -1;
}

int ControllerAsset::findParameter(int hash) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].hash == hash) return static_cast<int>(i);
    return -1;
}

int ControllerAsset::findClip(const std::string& name) const {
    for (size_t i = 0; i < clips.size(); ++i)
        if (clips[i].name == name) return static_cast<int>(i);
    return -1;
}

}  // namespace engine
