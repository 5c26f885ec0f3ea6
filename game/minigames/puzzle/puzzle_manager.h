// PuzzleManager: the picture puzzle — cuts the picture into a grid of pieces copied from a
// template, scatters them over the pieces area, snaps a piece dropped near its place and fires
// Win when every piece is placed.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {
class RectBox;
class Sprite;
}  // namespace engine

namespace game {

class PuzzlePiece;

class PuzzleManager : public engine::Component {
public:
    /// The piece template: a UI object with a rectangle and an image.
    engine::Ref<engine::SceneObject> puzzlePieceTemplate;
    /// The board; required at the start, not otherwise read.
    engine::Ref<engine::RectBox> puzzleGridArea;
    /// Parent of the pieces; its rectangle bounds the scatter.
    engine::Ref<engine::RectBox> puzzlePiecesArea;
    /// Columns and rows.
    int gridSizeX = 3;
    int gridSizeY = 3;
    /// Size of one piece in UI units; spacing of the solved grid.
    engine::Vec2 pieceSize{100, 100};
    /// Fired when every piece is placed.
    engine::Event<> Win;
    /// The picture's parts, by piece number (row 0 is the bottom row).
    std::vector<std::shared_ptr<engine::Sprite>> puzzleSprites;

    /// Builds every piece afresh (old ones go at the frame's end), each at its solved place
    /// until shuffled.
    void CreatePuzzle();
    /// Scatters the loose pieces at random inside the pieces area.
    void ShufflePieces();
    /// A piece was dropped: near enough to its place it snaps there, and the win is checked.
    void OnPieceDropped(PuzzlePiece* piece);
    /// Every existing piece placed: logs "Пазл собран!" and fires Win.
    void CheckWinCondition();
    /// The restart button: a fresh, loose, shuffled set of pieces.
    void ResetGame();

    /// Builds and shuffles the puzzle when its references are set.
    void onStart() override;

    /// The pieces in creation order.
    const std::vector<engine::Ref<PuzzlePiece>>& allPieces() const { return pieces; }
    /// Solved anchored position of piece (column, row).
    engine::Vec2 solvedPosition(int column, int row) const;

private:
    /// Logs the missing-references error when the template or the pieces area is missing (and
    /// the grid area, when asked).
    bool referencesSet(bool needGridArea) const;
    /// A square of the piece's colour, for a piece without its part of the picture.
    std::shared_ptr<engine::Sprite> colouredSquare(int column, int row) const;

    std::vector<engine::Ref<PuzzlePiece>> pieces;
};

}  // namespace game
