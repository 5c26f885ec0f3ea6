/*
 * Projects a world object's position to the screen, converts it to canvas coordinates and places a
 * UI element there each frame. The references are fetched anew every frame, so a destroyed object
 * leads to a skipped frame, and following resumes by itself once everything is available.
 */
#include "game/ui/ui_follow_object.h"

#include "dialogue/views/view_support.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_box.h"

namespace game {

// Only the first reason in a run of skipped frames is logged, even if the reason changes
// meanwhile.
void UIFollowObject::skipFrame(const char* why) {
    if (!warned_)
        engine::Log::warning("{}: {}; the element stays where it is",
                             dialogue::describe(*this, "UIFollowObject"), why);
    warned_ = true;
}

void UIFollowObject::onFrame() {
    engine::SceneObject* target = follow.get();
    engine::RectBox* element = UI.get();
    engine::Canvas* space = canvas.get();
    if (!target) return skipFrame("follow is unset or destroyed");
    if (!element) return skipFrame("UI is unset or destroyed");
    if (!space) return skipFrame("canvas is unset or destroyed");
    engine::Camera* camera = engine::Camera::main(scene());
    if (!camera) return skipFrame("the scene has no main camera");

    engine::Vec3 p = camera->worldToScreenPoint(target->transform().position());
    engine::Vec2 q;
    if (!engine::screenPointToLocalPoint(space->box(), {p.x, p.y}, space->eventCamera(), q))
        return skipFrame("the target's screen point does not reach the canvas");
    // The offset is added after the conversion, so it is in canvas units: a point (120, 40) with
    // offset (0, 30) gives (120, 70).
    element->setAnchoredPosition(q + offset);
    warned_ = false;
}

}  // namespace game
