// The mixer as a scene-data asset: a layout of groups and exposed parameters, and a handle.
#pragma once

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/asset.h"

namespace engine {

class Mixer;

/// What a scene refers to as "the audio mixer". Loading one adds its groups and exposed
/// parameters to the process mixer; the asset then forwards parameter calls to that mixer.
///
/// File format (JSON):
///   {"groups": [{"name": "Music", "parent": "Master", "volumeDb": 0}, ...],
///    "parameters": [{"name": "MusicVolume", "group": "Music"}, ...]}
/// "parent" defaults to "Master" and "volumeDb" to 0. A group or parameter that the mixer
/// already has with the same parent or group is accepted as it is, so two layouts may share
/// groups.
class MixerAsset : public Asset {
public:
    /// Applies a layout to `mixer`; null with `error` naming the file and entry on bad data.
    static std::shared_ptr<MixerAsset> fromJson(const nlohmann::json& layout,
                                                const std::string& file, Mixer& mixer,
                                                std::string& error);
    /// Reads and applies a layout file; null with `error` naming the file (and the position
    /// of a syntax error).
    static std::shared_ptr<MixerAsset> load(const std::filesystem::path& file, Mixer& mixer,
                                            std::string& error);

    /// Sets an exposed level in dB (see Mixer::setParameter); false once the mixer is gone.
    bool setParameter(std::string_view name, float db);
    std::optional<float> getParameter(std::string_view name) const;
    bool clearParameter(std::string_view name);
    /// The mixer, or null once it is gone.
    Mixer* mixer() const;

    explicit MixerAsset(Mixer& mixer);

private:
    Mixer* mixer_;
    std::weak_ptr<int> alive_;
};

}  // namespace engine
