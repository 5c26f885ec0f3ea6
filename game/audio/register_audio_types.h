// Registers the game's music and sound components with their scene-data fields and callable
// methods.
#pragma once

namespace engine {
class ComponentRegistry;
}  // namespace engine

namespace game {

/// MusicManager, MusicZone, SoundSwitcher and PlaySoundMy.
void registerAudioTypes(engine::ComponentRegistry& registry);

}  // namespace game
