/*
 * Builds and enables a MyControl set at creation, then logs input each frame. The logging polls
 * the dialogue layer's static queries and doesn't read the set, so it goes on even when no set
 * could be built.
 */
#include "game/input/game_input_new.h"

#include "dialogue/input_layer.h"
#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/input/input_system.h"

namespace game {

engine::InstanceSlot<GameInputNew> GameInputNew::Instance;

void GameInputNew::onCreate() {
    // The slot is taken before the input system is checked, so Instance refers to this probe even
    // if it ends up without an action set.
    Instance.replace(*this);
    auto* input = services().get<engine::InputSystem>();
    if (!input) {
        engine::Log::error("GameInputNew on '{}': no input system to build its action set on",
                           gameObject().name());
        return;
    }
    MyButt = MyControl::Create(*input);
    // Create returns null when its lookups fail, hence the test before enabling.
    if (MyButt) MyButt->Enable();
}

void GameInputNew::onFrame() {
    using dialogue::InputLayer;
    // The three tests are independent: a frame in which a key is held and "Submit" goes down logs
    // both "Any" and "Enter".
    if (InputLayer::anyKey()) engine::Log::info("Any");
    if (InputLayer::buttonDown("Submit")) engine::Log::info("Enter");
    if (InputLayer::buttonDown("Cancel")) engine::Log::info("Cancel");
}

}  // namespace game
