// Hooks the audio module into a host: its component type and its asset loaders.
#pragma once

namespace engine {

class AssetCache;
class ComponentRegistry;
class Mixer;

/// Registers the audio component types ("SoundSource").
void registerAudioTypes(ComponentRegistry& registry);
/// Teaches the asset cache to load sound clips (WAV) and mixer layouts (JSON, applied to
/// `mixer`, which must outlive the cache's use of them).
void registerAudioAssets(AssetCache& assets, Mixer& mixer);

}  // namespace engine
