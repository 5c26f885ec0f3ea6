/*
 * Reacts to a conversation line by working out its two parties, switching the bubble's tails and
 * then shifting the canvas sideways. Lines not spoken by this character, or without a listener
 * object, change nothing.
 */
#include "game/ui/position_dialogue_ui.h"

#include "dialogue/dialogue_view.h"
#include "engine/core/scene_object.h"
#include "engine/ui/rect_box.h"
#include "game/ui/bubble_placement.h"

namespace game {

void PositionDialogueUI::onStart() {
    bubble::warnUnassigned(*this, "PositionDialogueUI",
                           {{"Character Transform", bool(characterTransform)},
                            {"Dialogue Canvas", bool(dialogueCanvas)},
                            {"Left Tail", bool(leftTail)},
                            {"Right Tail", bool(rightTail)}});
}

void PositionDialogueUI::onConversationLine(const dialogue::Line& line) {
    engine::SceneObject* character = characterTransform.get();
    if (!character) return;
    bubble::LineParties parties = bubble::partiesOf(*this, line);
    if (parties.speaker != character || !parties.listener) return;

    bool right = bubble::listenerToTheRight(*character, *parties.listener);
    bubble::showTails(leftTail.get(), rightTail.get(), right);
    engine::RectBox* canvas = dialogueCanvas.get();
    // The tails are already set by now, so they work without a canvas too.
    if (!canvas) return;
    // A character mirrored by a negative x scale mirrors the offset too.
    float x = character->transform().position().x +
              bubble::sideToward(right) * leftRightOffset * character->transform().localScale().x;
    // Only x is replaced; the canvas keeps its own height and depth.
    engine::Vec3 at = canvas->transform().position();
    engine::placeAtWorldPosition(canvas->gameObject(), {x, at.y, at.z});
}

}  // namespace game
