/*
 * Closes the enclosing subtitle panel first and then messages the dialogue runtime; the two steps
 * are independent, so a missing panel or runtime costs only its own step and a log entry.
 */
#include "game/ui/close_subtitle_button.h"

#include "dialogue/runtime.h"
#include "dialogue/views/subtitle_panel.h"
#include "dialogue/views/view_support.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/services.h"

namespace game {

void CloseSubtitleButton::CloseSubtitle() {
    if (auto* panel = gameObject().getComponentInParent<dialogue::SubtitlePanel>())
        panel->close();
    else
        engine::Log::warning(
            "{}: no subtitle panel on the object or above it; only \"ClosedSubtitle\" is sent",
            dialogue::describe(*this, "CloseSubtitleButton"));
    // Looked up regardless of the panel result, because a sequence may be waiting for this message
    // alone.
    if (auto* runtime = services().get<dialogue::Runtime>())
        runtime->sendSequenceMessage("ClosedSubtitle");
    else
        engine::Log::error("{}: no dialogue runtime; \"ClosedSubtitle\" is not sent",
                           dialogue::describe(*this, "CloseSubtitleButton"));
}

}  // namespace game
