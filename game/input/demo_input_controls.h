// DemoInputControls: the "DemoInputControls" action set, of the Player/UI shape, over its own embedded text.
#pragma once

#include "game/input/player_ui_controls.h"

namespace game {

struct DemoInputControlsText {
    static constexpr const char* kName = "DemoInputControls";
    static const char* const kJson;
};

using DemoInputControls = PlayerUiControls<DemoInputControlsText>;

}  // namespace game
