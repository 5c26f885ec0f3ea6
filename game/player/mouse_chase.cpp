#include "game/player/mouse_chase.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "game/player/rig_support.h"

namespace game {

void MouseChase::onFrame() {
    engine::Vec2 screen = rig::pointerScreenPosition(*this).value_or(engine::Vec2{});
    auto target = rig::screenToWorld(*this, screen);
    if (!target) {
        noCamera_.warn(fmt::format("MouseChase on '{}': no main camera, the chase waits for one",
                                   gameObject().name()));
        return;
    }
    noCamera_.reset();
    engine::Transform& t = transform();
    const engine::Vec3 here = t.position();
    const engine::Vec3 toTarget = *target - here;
    const float speed = std::min(toTarget.magnitude() * acceleration, maxSpeed);
    t.setPosition(here + toTarget.normalized() * (speed * time().deltaTime));
}

}  // namespace game
