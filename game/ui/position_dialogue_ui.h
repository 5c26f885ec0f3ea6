// PositionDialogueUI: a speech bubble on a world-space canvas beside its character, moved
// toward the listener of each line the character speaks.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/shared/engine_scene_bridge.h"

namespace engine {
class RectBox;
class SceneObject;
}  // namespace engine

namespace game {

/// Put it on the character's object (lines reach the components of their speaker and
/// listener). Where the bubble is also a dialogue speech bubble, turn that bubble's
/// `followSpeaker` off so the view leaves it where this puts it.
class PositionDialogueUI : public engine::Component, public DialogueParticipant {
public:
    /// The character the bubble belongs to; only its own lines move the bubble.
    engine::Ref<engine::SceneObject> characterTransform;
    /// The world-space canvas that is moved.
    engine::Ref<engine::RectBox> dialogueCanvas;
    /// Exactly one of them is shown: the left one while the listener is to the right.
    engine::Ref<engine::RectBox> leftTail;
    engine::Ref<engine::RectBox> rightTail;
    /// World units from the character to the canvas, before the character's x scale.
    float leftRightOffset = 0;

    /// Warns about each unset reference.
    void onStart() override;

private:
    /// Tails and canvas for a line `characterTransform` speaks to a listener with an object.
    void onConversationLine(const dialogue::Line& line) override;
};

}  // namespace game
