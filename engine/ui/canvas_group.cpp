/*
 * Walks from an object up through its ancestors and folds each enabled CanvasGroup into one state;
 * alphas of 0.5 and 0.5 give 0.25, and one false flag is enough to clear the result.
 */
#include "engine/ui/canvas_group.h"

#include "engine/core/math.h"
#include "engine/core/scene_object.h"

namespace engine {

GroupState groupStateOf(const SceneObject& object) {
    GroupState state;
    for (const SceneObject* o = &object; o; o = o->parent()) {
        bool stop = false;
        for (CanvasGroup* g : o->getComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            state.alpha *= clamp01(g->alpha);
            state.interactable = state.interactable && g->interactable;
            state.blocksPointer = state.blocksPointer && g->blocksPointer;
            stop = stop || g->ignoreParentGroups;
        }
        // Checked after the inner loop, so all enabled groups on the same object still count.
        if (stop) break;
    }
    return state;
}

}  // namespace engine
