// Clicking UI objects in tests: the mouse goes down in one frame and up in the next, at the
// centre of an object's rectangle, through the UI system's pointer pass.
#pragma once

#include "engine/core/scene_object.h"
#include "engine/ui/rect_box.h"
#include "engine/ui/ui_system.h"
#include "tests/support/test_world.h"

namespace testing_support {

/// The centre of an object's rectangle on an overlay canvas, in screen pixels.
inline engine::Vec2 centreOf(engine::SceneObject& object) {
    auto corners = object.getComponent<engine::RectBox>()->worldCorners();
    return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
}

/// A mouse click at the object's centre: down in one frame, up in the next.
inline void click(TestWorld& world, engine::UiSystem& ui, engine::SceneObject& object) {
    engine::Vec2 at = centreOf(object);
    ui.pointer({-1, at, true});
    world.frames();
    ui.pointer({-1, at, false});
    world.frames();
}

}  // namespace testing_support
