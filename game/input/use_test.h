// The game's use test for the nearby selector: the selector's own key, touch and button, and
// besides them the "Submit" and "RightClick" buttons of the input registration.
#pragma once

namespace dialogue {
class NearbySelector;
}

namespace game {

/// Whether the player asked to use the selector's selection in this input frame.
bool GameUseTest(const dialogue::NearbySelector& selector);

/// Makes GameUseTest the test every nearby selector of the process asks.
void installUseTest();

}  // namespace game
