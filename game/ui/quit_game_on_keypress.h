// QuitGameOnKeypress: quits the application when a key goes down.
#pragma once

#include "engine/core/component.h"
#include "engine/input/key.h"

namespace game {

class QuitGameOnKeypress : public engine::Component {
public:
    /// The key that quits (the older key query).
    engine::Key key = engine::Key::Escape;

    /// Asks the platform to quit when `key` went down in this frame.
    void onFrame() override;
};

}  // namespace game
