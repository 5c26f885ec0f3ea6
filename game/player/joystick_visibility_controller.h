// JoystickVisibilityController: puts the hero's controller in joystick mode, copies the on-screen
// joystick's value into it every frame, and shows the joystick and "UsableAndroidControl" only
// while the player may act.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "game/player/warn_once.h"

namespace game {

class Move2;

class JoystickVisibilityController : public engine::Component {
public:
    /// The on-screen joystick's object; empty: the first joystick's object in the scene.
    engine::Ref<engine::SceneObject> joystickRoot;
    /// Read by nothing.
    std::string playerTag = "Player";

    void onStart() override;
    void onFrame() override;

    /// The name of the touch control object shown while no conversation is active.
    static constexpr const char* kUseControlName = "UsableAndroidControl";

private:
    /// Finds the first player controller and switches it into joystick mode.
    void findPlayer();

    engine::Ref<engine::SceneObject> use;
    engine::Vec2 Values;
    engine::Ref<Move2> playerMove;
    WarnOnce noJoystick_;
};

}  // namespace game
