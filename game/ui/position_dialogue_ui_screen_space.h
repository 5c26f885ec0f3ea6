// PositionDialogueUIScreenSpace: a bubble panel on a screen-space canvas, put over whoever
// speaks each line, its tail toward the listener.
#pragma once

#include "dialogue/runtime.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {
class RectBox;
}

namespace game {

/// Hears every line of every conversation (not only its own object's), from its creation to
/// its destruction, like the per-line notification of the participants. Where the panel is
/// also a dialogue speech bubble, turn that bubble's `followSpeaker` off.
class PositionDialogueUIScreenSpace : public engine::Component {
public:
    /// The panel that is moved.
    engine::Ref<engine::RectBox> mainPanel;
    engine::Ref<engine::RectBox> leftTail;
    engine::Ref<engine::RectBox> rightTail;
    /// x: screen pixels from the speaker's point toward the listener; y: height above it;
    /// z is not used.
    engine::Vec3 offset{0, 0, 0};

    /// Starts listening to the dialogue layer's lines.
    void onCreate() override;
    /// Warns about each unset reference.
    void onStart() override;
    void onDestroy() override;

private:
    /// Tails and panel for a line whose speaker and listener both have objects.
    void onConversationLine(const dialogue::Line& line);

    dialogue::Runtime* listenedTo_ = nullptr;
    dialogue::ListenerId lineListener_ = 0;
    bool warnedNoCamera_ = false;
};

}  // namespace game
