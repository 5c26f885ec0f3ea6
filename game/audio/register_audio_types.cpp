/*
 * Binds string names to the fields and callable methods of four audio components. Scene data
 * refers to these strings, so a C++ member can be renamed freely while changing its string breaks
 * content that uses it. Private members can be bound because each class declares this function a
 * friend.
 */
#include "game/audio/register_audio_types.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/sound_source.h"
#include "engine/core/component_registry.h"
#include "engine/scene/field_codecs.h"
#include "game/audio/music_manager.h"
#include "game/audio/music_zone.h"
#include "game/audio/play_sound_my.h"
#include "game/audio/sound_switcher.h"

namespace game {

void registerAudioTypes(engine::ComponentRegistry& registry) {
    registry.add<MusicManager>("MusicManager")
        .field("_sourceA", &MusicManager::_sourceA)
        .field("_sourceB", &MusicManager::_sourceB)
        .field("_fadeDuration", &MusicManager::_fadeDuration)
        .field("_defaultClip", &MusicManager::_defaultClip)
        .field("_defaultVolume", &MusicManager::_defaultVolume)
        .method("SetDefaultMusic", &MusicManager::SetDefaultMusic);

    // The collider reference is not a field, since Reset finds it on the object.
    registry.add<MusicZone>("MusicZone")
        .field("clip", &MusicZone::clip)
        .field("volume", &MusicZone::volume)
        .field("priority", &MusicZone::priority)
        .field("playerTag", &MusicZone::playerTag)
        .method("Reset", &MusicZone::Reset);

    // SoundSource is required because onCreate takes the source from the same object. The field
    // strings have to keep their spelling to match stored data.
    registry.add<SoundSwitcher>("SoundSwitcher")
        .require("SoundSource")
        .field("audioClips", &SoundSwitcher::audioClips)
        .field("Pitched", &SoundSwitcher::Pitched)
        .field("MinPtched", &SoundSwitcher::MinPtched)
        .field("MaxPtched", &SoundSwitcher::MaxPtched)
        .method("PlayAudioClip", &SoundSwitcher::PlayAudioClip)
        .method("StopAudio", &SoundSwitcher::StopAudio);

    registry.add<PlaySoundMy>("PlaySoundMy")
        .field("Sus", &PlaySoundMy::Sus)
        .field("volume", &PlaySoundMy::volume)
        .field("pitch", &PlaySoundMy::pitch)
        .method("PlaySound", &PlaySoundMy::PlaySound);
}

}  // namespace game
