/*
 * Ties string names to member pointers of two components, so that code holding just a name can
 * reach a field or call a method. One call to registerRhythmTypes fills the given registry with
 * both entries, each built as a chain of fields followed by methods.
 */
#include "game/minigames/rhythm/register_rhythm_types.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/sound_source.h"
#include "engine/core/component_registry.h"
#include "engine/scene/field_codecs.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/minigames/rhythm/osu_note.h"
#include "game/minigames/rhythm/osu_note_spawner.h"
#include "game/world/timeline_mover.h"

namespace game {

void registerRhythmTypes(engine::ComponentRegistry& registry) {
    // The compiler does not compare these strings with the members beside them. After a C++ rename
    // the old string still compiles, and a lookup by that string works just as long as the string
    // itself stays unchanged.
    registry.add<OsuNote>("OsuNote")
        .field("appearTime", &OsuNote::appearTime)
        .field("clickWindow", &OsuNote::clickWindow)
        .field("perfectWindow", &OsuNote::perfectWindow)
        .field("fadeTime", &OsuNote::fadeTime)
        .field("circle", &OsuNote::circle)
        .field("Source", &OsuNote::Source)
        .field("Nice", &OsuNote::Nice)
        .field("Well", &OsuNote::Well)
        .field("Fail", &OsuNote::Fail)
        .method("Klik", &OsuNote::Klik)
        .method("PointerEnter", &OsuNote::PointerEnter)
        .method("PointerExit", &OsuNote::PointerExit);

    using S = OsuNoteSpawner;
    registry.add<S>("OsuNoteSpawner")
        .field("noteTemplate", &S::noteTemplate)
        .field("pos", &S::pos)
        .field("audioSource", &S::audioSource)
        .field("baseScale", &S::baseScale)
        .field("maxScale", &S::maxScale)
        .field("bassSensitivity", &S::bassSensitivity)
        .field("smoothSpeed", &S::smoothSpeed)
        .field("image", &S::image)
        .field("Score", &S::Score)
        .method("SpawnNote", &S::SpawnNote)
        .method("AppearImagen", &S::AppearImagen);
}

}  // namespace game
