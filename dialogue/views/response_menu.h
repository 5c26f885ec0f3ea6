// The response menu: one button per response; a click records the player's choice.
#pragma once

#include <vector>

#include "dialogue/dialogue_view.h"
#include "dialogue/views/row_list.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Button;
class SceneObject;
}  // namespace engine

namespace dialogue {

/// Put it on the menu's root object: the menu is open while that object is active. Each
/// response gets a row copied from `buttonTemplate` (an inactive object with a Button and a
/// Text below it; the Text shows the response); without a template a plain button row of
/// `rowHeight` is made. The first click chooses: the menu closes and the choice goes to the
/// conversation through the view's `ChooseResponse`.
class ResponseMenu : public engine::Component {
public:
    engine::Ref<engine::SceneObject> buttonTemplate;
    float rowHeight = 40;  ///< height of the plain rows made without a template
    float fontSize = 22;   ///< their text size

    bool isOpen() const;
    /// Opens the menu with these responses (replacing any shown).
    void show(const std::vector<Response>& responses, ChooseResponse choose);
    /// Closes the menu; a choice can no longer be made.
    void hide();
    /// Chooses response `index` (from 0) as a click on its button does; an index the menu does
    /// not show, or a menu that is closed, is a warning and changes nothing.
    void choose(int index);
    /// The response buttons shown, in order.
    std::vector<engine::Button*> buttons() const;

private:
    engine::SceneObject& makePlainRow(engine::SceneObject& parent);

    RowList rows_;
    std::vector<engine::Ref<engine::Button>> buttons_;
    std::vector<Response> responses_;
    ChooseResponse choose_;
};

}  // namespace dialogue
