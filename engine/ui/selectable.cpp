/*
 * Decides whether a widget may react to the pointer, and converts pointer positions into its
 * rectangle's local space for derived widgets.
 */
#include "engine/ui/selectable.h"

#include "engine/core/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_box.h"

namespace engine {

bool Selectable::isInteractable() const {
    return interactable && isActiveAndEnabled() && groupStateOf(gameObject()).interactable;
}

bool Selectable::pointerToLocal(const PointerEvent& event, Vec2& local) const {
    auto* box = gameObject().getComponent<RectBox>();
    if (!box) return false;
    auto* canvas = gameObject().getComponentInParent<Canvas>();
    // Without a canvas the camera is null, and screen pixels are then taken as world coordinates.
    const CameraView* camera = canvas ? canvas->eventCamera() : nullptr;
    return screenPointToLocalPoint(*box, event.position, camera, local);
}

}  // namespace engine
