#include "game/player/mouse_move.h"

#include <cmath>

#include "engine/animation/animation_controller.h"
#include "engine/core/scene_object.h"
#include "engine/input/legacy_input.h"
#include "engine/physics/body2d.h"
#include "game/player/move2.h"
#include "game/player/rig_support.h"

namespace game {

void MouseMove::onStart() {
    move2 = getComponent<Move2>();
    rb2d2 = getComponent<engine::Body2D>();
}

void MouseMove::onStep() {
    const engine::LegacyInput* in = rig::legacy(*this);
    if (!in || !in->getMouseButton(0)) return;
    if (!move2 || !move2->animator || !rb2d2) {
        missing_.warn(
            fmt::format("MouseMove on '{}': needs Move2 with an AnimationController and a Body2D "
                        "on the object; the pointer walk is skipped",
                        gameObject().name()));
        return;
    }
    if (move2->animator->getBool("moving")) return;
    mousePosition2 = in->mousePosition();
    auto world = rig::screenToWorld(*this, mousePosition2);
    if (!world) {
        missing_.warn(fmt::format("MouseMove on '{}': no main camera; the pointer walk is skipped",
                                  gameObject().name()));
        return;
    }
    objectPos2 = world->xy();
    CheckDistance();
}

void MouseMove::CheckDistance() {
    if (!rb2d2) return;
    const engine::Vec2 here = transform().position().xy();
    const float d = engine::distance(here, objectPos2);
    if (!(attackRadius2 < d && d < chaseRadius2)) return;
    // One unit per second of the step the component runs on.
    const engine::Vec2 next = engine::moveTowards(here, objectPos2, time().deltaTime);
    rb2d2->movePosition(next);
    changeAnim(next - here);
}

void MouseMove::changeAnim(engine::Vec2 direction) {
    const float ax = std::fabs(direction.x), ay = std::fabs(direction.y);
    if (ax > ay && direction.x != 0) {
        SetAnimFloat({direction.x > 0 ? 1.0f : -1.0f, 0});
    } else if (ay > ax && direction.y != 0) {
        SetAnimFloat({0, direction.y > 0 ? 1.0f : -1.0f});
    }
}

void MouseMove::SetAnimFloat(engine::Vec2 setVector) {
    if (!move2 || !move2->animator) return;
    move2->animator->setFloat("moveX", setVector.x);
    move2->animator->setFloat("moveY", setVector.y);
}

}  // namespace game
