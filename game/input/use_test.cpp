#include "game/input/use_test.h"

#include "dialogue/input_layer.h"
#include "dialogue/nearby_selector.h"

namespace game {

bool GameUseTest(const dialogue::NearbySelector& selector) {
    using dialogue::InputLayer;
    if (InputLayer::inputDisabled()) return false;
    if (selector.enableTouch && selector.touchedThisFrame()) return true;
    if (selector.useKey != engine::Key::None && InputLayer::keyDown(selector.useKey)) return true;
    if (!selector.useButton.empty() && InputLayer::isButtonDown(selector.useButton)) return true;
    // The registry itself, not the replaceable query: a redirection does not reach these two.
    if (InputLayer::buttonDown("Submit")) return true;
    return InputLayer::buttonDown("RightClick");
}

void installUseTest() {
    dialogue::NearbySelector::setUseTest(GameUseTest);
}

}  // namespace game
