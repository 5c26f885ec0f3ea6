/*
 * Registers with the dialogue runtime and, for each line with two known parties, turns the tails
 * and moves the panel to the speaker's projected screen point plus an offset. The registration
 * made in onCreate is undone in onDestroy.
 */
#include "game/ui/position_dialogue_ui_screen_space.h"

#include "dialogue/views/view_support.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/services.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_box.h"
#include "game/ui/bubble_placement.h"

namespace game {

namespace {
constexpr const char* kType = "PositionDialogueUIScreenSpace";
}

void PositionDialogueUIScreenSpace::onCreate() {
    auto* runtime = services().get<dialogue::Runtime>();
    // Without a runtime listenedTo_ stays null, so onDestroy has nothing to remove.
    if (!runtime) {
        engine::Log::error("{}: no dialogue runtime; the panel is never placed",
                           dialogue::describe(*this, kType));
        return;
    }
    // The callback goes through a Ref, so a line that arrives after this component is gone is
    // ignored.
    engine::Ref<PositionDialogueUIScreenSpace> self(this);
    listenedTo_ = runtime;
    lineListener_ = runtime->addLineListener([self](const dialogue::Line& line) {
        if (PositionDialogueUIScreenSpace* placer = self.get()) placer->onConversationLine(line);
    });
}

void PositionDialogueUIScreenSpace::onStart() {
    bubble::warnUnassigned(*this, kType,
                           {{"Main Panel", bool(mainPanel)},
                            {"Left Tail", bool(leftTail)},
                            {"Right Tail", bool(rightTail)}});
}

void PositionDialogueUIScreenSpace::onDestroy() {
    // The runtime may have gone first (the process is closing): then there is nothing to undo.
    if (listenedTo_ && services().get<dialogue::Runtime>() == listenedTo_)
        listenedTo_->removeListener(lineListener_);
    listenedTo_ = nullptr;
}

void PositionDialogueUIScreenSpace::onConversationLine(const dialogue::Line& line) {
    bubble::LineParties parties = bubble::partiesOf(*this, line);
    if (!parties.speaker || !parties.listener) return;

    bool right = bubble::listenerToTheRight(*parties.speaker, *parties.listener);
    bubble::showTails(leftTail.get(), rightTail.get(), right);
    engine::RectBox* panel = mainPanel.get();
    if (!panel) return;
    engine::Camera* camera = engine::Camera::main(scene());
    if (!camera) {
        // The flag is never cleared, so a missing camera is reported once per component and not on
        // every line. The tails have been switched by then.
        if (!warnedNoCamera_)
            engine::Log::warning("{}: the scene has no main camera; the panel stays where it is",
                                 dialogue::describe(*this, kType));
        warnedNoCamera_ = true;
        return;
    }
    // The offset is added after the projection and so counts in pixels: a speaker at (400, 300)
    // with offset (50, 80) and a side of 1 puts the panel at (450, 380).
    engine::Vec3 p = camera->worldToScreenPoint(parties.speaker->transform().position());
    engine::placeAtWorldPosition(panel->gameObject(),
                                 {p.x + bubble::sideToward(right) * offset.x, p.y + offset.y, p.z});
}

}  // namespace game
