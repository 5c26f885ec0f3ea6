/*
 * Copies a dialogue variable's text into a UI text on enabling; an unset text field ends it
 * silently, while an absent runtime logs an error and leaves the old text standing.
 */
#include "game/ui/variable_in_text.h"

#include "dialogue/runtime.h"
#include "dialogue/views/view_support.h"
#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/ui/text.h"

namespace game {

void VariableInText::onEnable() {
    engine::Text* text = TextField.get();
    if (!text) return;
    auto* runtime = services().get<dialogue::Runtime>();
    if (!runtime) {
        engine::Log::error("{}: no dialogue runtime to read '{}' from",
                           dialogue::describe(*this, "VariableInText"), Variable);
        return;
    }
    text->text = runtime->variables().text(Variable);
}

}  // namespace game
