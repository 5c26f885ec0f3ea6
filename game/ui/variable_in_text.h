// VariableInText: shows a dialogue variable's value in a UI text each time it is enabled.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class ComponentRegistry;
class Text;
}  // namespace engine

namespace game {

void registerDialogueUiTypes(engine::ComponentRegistry& registry);

/// The text is read once per enabling, in the dialogue layer's text form ("10", "2.5"; a
/// variable that does not exist reads ""), and not refreshed while it stays enabled.
class VariableInText : public engine::Component {
public:
    /// The name of the dialogue variable shown.
    std::string Variable;

    void onEnable() override;

private:
    friend void registerDialogueUiTypes(engine::ComponentRegistry& registry);

    engine::Ref<engine::Text> TextField;
};

}  // namespace game
