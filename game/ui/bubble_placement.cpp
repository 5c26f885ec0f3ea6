/*
 * Resolves who speaks to whom, compares their world x positions and switches the two bubble tails
 * accordingly; the functions keep no state, so callers pass everything in.
 */
#include "game/ui/bubble_placement.h"

#include "dialogue/dialogue_view.h"
#include "dialogue/views/view_support.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/ui/rect_box.h"

namespace game::bubble {

LineParties partiesOf(const engine::Component& asker, const dialogue::Line& line) {
    return {dialogue::sceneObjectOf(asker, line.speaker),
            dialogue::sceneObjectOf(asker, line.listener)};
}

bool listenerToTheRight(const engine::SceneObject& speaker, const engine::SceneObject& listener) {
    // A speaker at x 2 and a listener at x 5 give true; equal positions give false, which
    // showTails turns into the right tail.
    return speaker.transform().position().x < listener.transform().position().x;
}

void showTails(engine::RectBox* leftTail, engine::RectBox* rightTail, bool right) {
    if (leftTail) leftTail->gameObject().setActive(right);
    if (rightTail) rightTail->gameObject().setActive(!right);
}

void warnUnassigned(const engine::Component& component, std::string_view type,
                    std::initializer_list<std::pair<std::string_view, bool>> labelAndSet) {
    // Set references are skipped without ending the loop, so one call reports every gap.
    for (const auto& [label, set] : labelAndSet)
        if (!set)
            engine::Log::warning("{}: {} is unassigned!", dialogue::describe(component, type),
                                 label);
}

}  // namespace game::bubble
