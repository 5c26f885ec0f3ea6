// MyNewControl: the "MyNewControl" action set, of the Player/UI shape, over its own embedded text.
#pragma once

#include "game/input/player_ui_controls.h"

namespace game {

struct MyNewControlText {
    static constexpr const char* kName = "MyNewControl";
    static const char* const kJson;
};

using MyNewControl = PlayerUiControls<MyNewControlText>;

}  // namespace game
