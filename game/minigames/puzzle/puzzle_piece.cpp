/*
 * Moves one piece with the pointer and leaves the judging of its place to the manager. onCreate
 * gathers the references the drag handlers use, and each handler fetches them anew and copes with
 * a null. A drag runs begin, move, end: the canvas group is changed at the start and restored at
 * the end, and only then does the manager get the piece.
 */
#include "game/minigames/puzzle/puzzle_piece.h"

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_box.h"
#include "game/minigames/puzzle/puzzle_manager.h"

namespace game {

namespace {

constexpr float kDraggedAlpha = 0.6f;

}  // namespace

void PuzzlePiece::onCreate() {
    pieceRect = gameObject().getComponent<engine::RectBox>();
    canvas = gameObject().getComponentInParent<engine::Canvas>();
    auto* group = gameObject().getComponent<engine::CanvasGroup>();
    if (!group) group = gameObject().addComponent<engine::CanvasGroup>();
    canvasGroup = group;
    gameManager = scene().findFirst<PuzzleManager>();
}

engine::Vec2 PuzzlePiece::anchoredPosition() const {
    engine::RectBox* box = pieceRect.get();
    return box ? box->anchoredPosition() : engine::Vec2{};
}

void PuzzlePiece::setAnchoredPosition(engine::Vec2 position) {
    engine::RectBox* box = pieceRect.get();
    if (!box) {
        noRect_.warn(fmt::format("PuzzlePiece on '{}': no RectBox; the piece cannot be moved",
                                 gameObject().name()));
        return;
    }
    box->setAnchoredPosition(position);
}

void PuzzlePiece::PlaceCorrectly() {
    setAnchoredPosition(correctPosition);
    isPlacedCorrectly = true;
    // A placed piece stops catching the pointer, so a loose piece lying under it can still be
    // grabbed.
    if (engine::CanvasGroup* group = canvasGroup.get()) group->blocksPointer = false;
}

void PuzzlePiece::onBeginDrag(const engine::PointerEvent&) {
    if (isPlacedCorrectly) return;
    if (engine::CanvasGroup* group = canvasGroup.get()) {
        group->alpha = kDraggedAlpha;
        group->blocksPointer = false;
    }
}

void PuzzlePiece::onDrag(const engine::PointerEvent& event) {
    if (isPlacedCorrectly) return;
    engine::Canvas* above = canvas.get();
    if (!above) {
        noCanvas_.warn(
            fmt::format("PuzzlePiece on '{}': no canvas above it; it does not follow "
                        "the pointer",
                        gameObject().name()));
        return;
    }
    // In the canvas's own space as seen through the camera of the press, so the piece stays
    // under the pointer on overlay and camera canvases alike.
    engine::Vec2 local;
    // When the conversion fails the piece keeps its last position. The offset of the grab is not
    // kept: the anchored position goes to the pointer's own point.
    if (engine::screenPointToLocalPoint(above->box(), event.position, event.pressCamera, local))
        setAnchoredPosition(local);
}

void PuzzlePiece::onEndDrag(const engine::PointerEvent&) {
    if (isPlacedCorrectly) return;
    // Restored before the manager is called: if OnPieceDropped locks the piece, PlaceCorrectly
    // clears blocksPointer, and setting it true afterwards would undo that.
    if (engine::CanvasGroup* group = canvasGroup.get()) {
        group->alpha = 1;
        group->blocksPointer = true;
    }
    if (PuzzleManager* manager = gameManager.get()) manager->OnPieceDropped(this);
}

}  // namespace game
