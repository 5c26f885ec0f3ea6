/*
 * Each add call ties a component type to a text name, and the chained field and method calls
 * attach its members under names of their own. Those names are plain strings, so renaming a member
 * in C++ leaves its registered name as it was until the string is edited too.
 */
#include "game/input/register_input_types.h"

#include "engine/core/component_registry.h"
#include "engine/scene/field_codecs.h"
#include "engine/ui/toggle.h"
#include "game/input/demo_input_registration.h"
#include "game/input/game_input_new.h"
#include "game/input/my_button_control.h"
#include "game/shared/key_field_codec.h"

namespace game {

void registerInputTypes(engine::ComponentRegistry& registry) {
    registry.add<DemoInputRegistration>("DemoInputRegistration")
        .method("GetMovementButton", &DemoInputRegistration::GetMovementButton);
    registry.add<MyButtonControl>("MyButtonControl")
        .field("key", &MyButtonControl::key)
        .field("actionName", &MyButtonControl::actionName)
        .field("onKeyOrButtonPress", &MyButtonControl::onKeyOrButtonPress)
        .field("toggle", &MyButtonControl::toggle)
        .method("TriggerActionManually", &MyButtonControl::TriggerActionManually);
    registry.add<GameInputNew>("GameInputNew").field("ShiftPress", &GameInputNew::ShiftPress);
}

}  // namespace game
