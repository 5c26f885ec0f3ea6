/*
 * Builds a grid of puzzle pieces from a template, scatters them over an area and fires Win once
 * each is in place. Starting and resetting both run CreatePuzzle and then ShufflePieces, in that
 * order, because the shuffle walks the list that the creation fills. A drop goes through
 * OnPieceDropped, which compares the piece with the solved position stored at creation and, when
 * it is close enough, checks the whole list for a win.
 */
#include "game/minigames/puzzle/puzzle_manager.h"

#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/core/services.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_box.h"
#include "game/minigames/puzzle/puzzle_piece.h"

namespace game {

namespace {

/// A square side in whole pixels: truncated, and at least 1 (also for NaN and infinities).
int squareSide(float size) {
    // Tested before the conversion, since NaN passes through the comparison below unnoticed. A
    // finite 0.4 truncates to 0 and is raised to 1, so a texture has at least one pixel each way.
    if (!std::isfinite(size)) return 1;
    const int side = engine::toIntSafe(size);
    return side < 1 ? 1 : side;
}

}  // namespace

// The grid area is demanded only when needGridArea is true; the template and the pieces area are
// needed in both cases.
bool PuzzleManager::referencesSet(bool needGridArea) const {
    if (puzzlePieceTemplate && puzzlePiecesArea && (!needGridArea || puzzleGridArea)) return true;
    engine::Log::error("Не все ссылки в UIPuzzleGameManager назначены!");
    return false;
}

void PuzzleManager::onStart() {
    if (!referencesSet(true)) return;
    CreatePuzzle();
    ShufflePieces();
}

void PuzzleManager::ResetGame() {
    engine::Log::info("Сброс игры");
    // The grid area is never read here; without the template or the pieces area the old
    // pieces stay rather than being destroyed with nothing to replace them.
    if (!referencesSet(false)) return;
    CreatePuzzle();
    ShufflePieces();
}

// Centres the grid on the origin: 4 columns of width 100 lie at x -150, -50, 50 and 150, and 3
// columns at -100, 0 and 100. Dividing as float keeps the half step that an even count needs.
engine::Vec2 PuzzleManager::solvedPosition(int column, int row) const {
    return {pieceSize.x * (float(column) - float(gridSizeX - 1) / 2),
            pieceSize.y * (float(row) - float(gridSizeY - 1) / 2)};
}

std::shared_ptr<engine::Sprite> PuzzleManager::colouredSquare(int column, int row) const {
    auto texture = engine::Texture::create(squareSide(pieceSize.x), squareSide(pieceSize.y));
    // Red grows with the column and green with the row, so neighbouring squares differ; with 4
    // columns red runs 0, 0.25, 0.5, 0.75.
    texture->fill({float(column) / float(gridSizeX), float(row) / float(gridSizeY), 0.5f, 1});
    texture->apply();
    return engine::Sprite::wholeTexture(std::move(texture), engine::pivots::center);
}

void PuzzleManager::CreatePuzzle() {
    // Widened before multiplying, so two large int sizes do not overflow. A zero size gives count
    // 0, and the loop that divides by gridSizeX is never entered.
    const long long count = static_cast<long long>(gridSizeX) * gridSizeY;
    // Old pieces must be destroyed before the list is cleared, as the list is how they are found.
    // References whose piece is already gone are skipped.
    for (engine::Ref<PuzzlePiece>& piece : pieces)
        if (PuzzlePiece* p = piece.get()) p->gameObject().destroy();
    pieces.clear();

    engine::SceneObject* pieceTemplate = puzzlePieceTemplate.get();
    engine::RectBox* area = puzzlePiecesArea.get();
    if (!pieceTemplate || !area) return;  // the caller has logged the missing references
    auto* scenes = services().get<engine::SceneManager>();
    if (!scenes) {
        engine::Log::error("PuzzleManager on '{}': no scene manager to copy '{}' with",
                           gameObject().name(), pieceTemplate->name());
        return;
    }

    for (long long i = 0; i < count; ++i) {
        // Row by row: with gridSizeX 3, index 4 is column 1, row 1. puzzleSprites is read with the
        // same index, so its order must match.
        const int column = int(i % gridSizeX), row = int(i / gridSizeX);
        engine::Placement placement;
        placement.parent = &area->gameObject();
        engine::SceneObject* copy = scenes->loader().instantiate(*pieceTemplate, placement);
        // Pieces made before a failed copy stay in the list, so the next CreatePuzzle still
        // destroys them.
        if (!copy) {
            engine::Log::error("PuzzleManager on '{}': the piece template '{}' could not be copied",
                               gameObject().name(), pieceTemplate->name());
            return;
        }
        copy->setName(fmt::format("Piece_{}_{}", column, row));
        // The template may be kept hidden in the scene; its pieces show.
        copy->setActive(true);
        // The template may carry its own PuzzlePiece; a second one is not added.
        auto* piece = copy->getComponent<PuzzlePiece>();
        if (!piece) piece = copy->addComponent<PuzzlePiece>();
        // A copy without an image gets no picture but is still placed and counted.
        if (auto* image = copy->getComponent<engine::UiImage>()) {
            const size_t index = size_t(i);
            if (index < puzzleSprites.size() && puzzleSprites[index]) {
                image->sprite = puzzleSprites[index];
            } else {
                engine::Log::warning("Спрайт для пазла {} не найден. Создаю цветной квадрат.", i);
                image->sprite = colouredSquare(column, row);
            }
        }
        piece->correctPosition = solvedPosition(column, row);
        piece->isPlacedCorrectly = false;
        pieces.emplace_back(piece);
    }
}

void PuzzleManager::ShufflePieces() {
    engine::RectBox* area = puzzlePiecesArea.get();
    if (!area) return;
    const engine::Vec2 size = area->size();
    const float w = size.x, h = size.y;
    engine::Random& chance = random();
    for (engine::Ref<PuzzlePiece>& ref : pieces) {
        PuzzlePiece* piece = ref.get();
        if (!piece || piece->isPlacedCorrectly) continue;
        // With centred anchors every piece lies wholly inside the area.
        const float x = chance.range(pieceSize.x / 2 - w / 2, w / 2 - pieceSize.x / 2);
        // For an area 400 high and pieces 100 high, y is drawn between -150 and 150.
        const float y = chance.range(pieceSize.y / 2 - h / 2, h / 2 - pieceSize.y / 2);
        piece->setAnchoredPosition({x, y});
    }
}

void PuzzleManager::OnPieceDropped(PuzzlePiece* piece) {
    if (!piece) return;
    // Strictly closer than half a piece; the x size serves both axes.
    if ((piece->anchoredPosition() - piece->correctPosition).magnitude() < pieceSize.x / 2) {
        piece->PlaceCorrectly();
        CheckWinCondition();
    }
}

// One live, unplaced piece is enough to stop the win, while references to destroyed pieces are
// passed over and do not block it.
void PuzzleManager::CheckWinCondition() {
    for (engine::Ref<PuzzlePiece>& ref : pieces)
        if (PuzzlePiece* piece = ref.get(); piece && !piece->isPlacedCorrectly) return;
    engine::Log::info("Пазл собран!");
    Win.invoke();
}

}  // namespace game
