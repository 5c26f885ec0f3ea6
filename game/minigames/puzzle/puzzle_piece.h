// PuzzlePiece: one piece of the picture puzzle — dragged with the pointer (faded and letting the
// pointer through while it moves), handed to the manager when dropped, locked once placed.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/player/warn_once.h"

namespace engine {
class Canvas;
class CanvasGroup;
class RectBox;
}  // namespace engine

namespace game {

class PuzzleManager;

class PuzzlePiece : public engine::Component {
public:
    /// The piece's own rectangle, found on creation.
    engine::Ref<engine::RectBox> pieceRect;
    /// Solved anchored position, set by the manager.
    engine::Vec2 correctPosition;
    /// Locked in place: drags do nothing and the pointer passes through.
    bool isPlacedCorrectly = false;

    /// Moves to the solved position and locks there.
    void PlaceCorrectly();

    /// Takes its rectangle, the nearest canvas above, its canvas group (adding one) and the
    /// scene's manager.
    void onCreate() override;
    bool handlesPointer() const override { return true; }
    /// Unless placed: faded, and the pointer reaches what lies below.
    void onBeginDrag(const engine::PointerEvent& event) override;
    /// Unless placed: follows the pointer in the canvas's space through the press's camera.
    void onDrag(const engine::PointerEvent& event) override;
    /// Unless placed: opaque and catching the pointer again, then handed to the manager.
    void onEndDrag(const engine::PointerEvent& event) override;

    /// The anchored position of its rectangle ((0, 0) without one).
    engine::Vec2 anchoredPosition() const;
    /// Sets the anchored position; a piece without a rectangle warns once and stays.
    void setAnchoredPosition(engine::Vec2 position);
    engine::CanvasGroup* group() const { return canvasGroup.get(); }

private:
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<PuzzleManager> gameManager;

    WarnOnce noCanvas_, noRect_;
};

}  // namespace game
