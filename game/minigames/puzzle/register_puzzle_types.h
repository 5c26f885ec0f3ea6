// Registers the picture puzzle (PuzzleManager, PuzzlePiece) with its scene-data fields and
// callable methods.
#pragma once

namespace engine {
class ComponentRegistry;
}  // namespace engine

namespace game {

/// PuzzleManager and PuzzlePiece.
void registerPuzzleTypes(engine::ComponentRegistry& registry);

}  // namespace game
