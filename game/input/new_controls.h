// NewControls: the "New Controls" action set, of the Player/UI shape, over its own embedded text.
#pragma once

#include "game/input/player_ui_controls.h"

namespace game {

struct NewControlsText {
    static constexpr const char* kName = "New Controls";
    static const char* const kJson;
};

using NewControls = PlayerUiControls<NewControlsText>;

}  // namespace game
