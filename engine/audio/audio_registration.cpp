#include "engine/audio/audio_registration.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/mixer_asset.h"
#include "engine/audio/sound_source.h"
#include "engine/scene/asset_cache.h"

namespace engine {

void registerAudioTypes(ComponentRegistry& registry) {
    SoundSource::registerType(registry);
}

void registerAudioAssets(AssetCache& assets, Mixer& mixer) {
    assets.registerLoader<AudioClip>(
        [](const std::filesystem::path& file, std::string& error) -> AssetPtr {
            auto clip = AudioClip::loadWav(file.generic_string());
            if (!clip) error = "sound file \"" + file.generic_string() + "\" could not be loaded";
            return clip;
        });
    assets.registerLoader<MixerAsset>(
        [&mixer](const std::filesystem::path& file, std::string& error) -> AssetPtr {
            return MixerAsset::load(file, mixer, error);
        });
}

}  // namespace engine
