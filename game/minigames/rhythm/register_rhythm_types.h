// Registers the rhythm game's components (OsuNote, OsuNoteSpawner) with their scene-data fields
// and callable methods.
#pragma once

namespace engine {
class ComponentRegistry;
}  // namespace engine

namespace game {

/// OsuNote and OsuNoteSpawner.
void registerRhythmTypes(engine::ComponentRegistry& registry);

}  // namespace game
