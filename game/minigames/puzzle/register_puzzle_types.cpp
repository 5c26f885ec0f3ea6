/*
 * Ties text names to member pointers of the two puzzle components, so that scene data can fill the
 * fields and call the methods by name. The texts are separate from the C++ names, so renaming a
 * member must leave its text as it is.
 */
#include "game/minigames/puzzle/register_puzzle_types.h"

#include "engine/core/component_registry.h"
#include "engine/render/sprite.h"
#include "engine/scene/field_codecs.h"
#include "engine/ui/rect_box.h"
#include "game/minigames/puzzle/puzzle_manager.h"
#include "game/minigames/puzzle/puzzle_piece.h"

namespace game {

void registerPuzzleTypes(engine::ComponentRegistry& registry) {
    using M = PuzzleManager;
    // Of the manager's methods only ResetGame can be called by name; building and shuffling are
    // reached through it or onStart.
    registry.add<M>("PuzzleManager")
        .field("puzzlePieceTemplate", &M::puzzlePieceTemplate)
        .field("puzzleGridArea", &M::puzzleGridArea)
        .field("puzzlePiecesArea", &M::puzzlePiecesArea)
        .field("gridSizeX", &M::gridSizeX)
        .field("gridSizeY", &M::gridSizeY)
        .field("pieceSize", &M::pieceSize)
        .field("Win", &M::Win)
        .field("puzzleSprites", &M::puzzleSprites)
        .method("ResetGame", &M::ResetGame);
    // The rectangle and the placed flag are found and set at run time, not in scene data.
    registry.add<PuzzlePiece>("PuzzlePiece")
        .field("correctPosition", &PuzzlePiece::correctPosition)
        .method("PlaceCorrectly", &PuzzlePiece::PlaceCorrectly);
}

}  // namespace game
