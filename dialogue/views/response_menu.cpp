/*
 * Shows one button row per response and passes the chosen index to the callback given to show. A
 * click and a direct call both go through choose, which closes the menu before it reports, so each
 * show yields at most one choice. The stored callback doubles as the open flag: hide clears it
 * together with the rows, buttons and responses.
 */
#include "dialogue/views/response_menu.h"

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_box.h"
#include "engine/ui/text.h"

namespace dialogue {

bool ResponseMenu::isOpen() const {
    // Both tests are needed: the root object may be active in the scene before any show, when
    // there is no callback to choose with.
    return gameObject().activeSelf() && static_cast<bool>(choose_);
}

engine::SceneObject& ResponseMenu::makePlainRow(engine::SceneObject& parent) {
    engine::SceneObject& row = scene().createObject("Response", &parent);
    auto* box = row.addComponent<engine::RectBox>();
    box->setAnchors({0, 1}, {1, 1});
    box->setPivot({0.5f, 1});
    box->setSizeDelta({0, rowHeight});
    row.addComponent<engine::UiImage>()->color = engine::Color{0.12f, 0.12f, 0.16f, 0.9f};
    row.addComponent<engine::Button>();
    engine::SceneObject& label = scene().createObject("Text", &row);
    auto* labelBox = label.addComponent<engine::RectBox>();
    labelBox->setAnchors({0, 0}, {1, 1});
    // The label is stretched over the row, so -16 makes it 16 units narrower than the row rather
    // than giving it a width.
    labelBox->setSizeDelta({-16, 0});
    auto* text = label.addComponent<engine::Text>();
    text->fontSize = fontSize;
    text->verticalAlignment = engine::VerticalAlignment::Middle;
    text->raycastTarget = false;
    return row;
}

void ResponseMenu::show(const std::vector<Response>& responses, ChooseResponse choose) {
    // Drops the rows and callback of a menu still shown, without calling that callback. It also
    // deactivates the object, so setActive(true) has to come after it.
    hide();
    gameObject().setActive(true);
    responses_ = responses;
    choose_ = std::move(choose);
    // The listeners hold this reference instead of a raw pointer, so a click that arrives after
    // the menu is gone finds null and does nothing.
    engine::Ref<ResponseMenu> self(this);
    for (size_t i = 0; i < responses.size(); ++i) {
        engine::SceneObject* row =
            rows_.add(*this, buttonTemplate.get(), gameObject(),
                      [this](engine::SceneObject& parent) -> engine::SceneObject& {
                          return makePlainRow(parent);
                      });
        if (!row) continue;
        if (auto* text = row->getComponentInChildren<engine::Text>(true))
            text->text = responses[i].text;
        auto* button = row->getComponentInChildren<engine::Button>(true);
        if (!button) {
            engine::Log::error("ResponseMenu on '{}': the response row '{}' has no Button",
                               gameObject().name(), row->name());
            // The row stays visible with its text but cannot be clicked, and buttons_ gets no
            // entry for it.
            continue;
        }
        button->interactable = true;
        // The index is the response's own position, not the place in buttons_. If row 1 of 0, 1, 2
        // has no Button, the second entry of buttons_ still chooses response 2.
        int index = static_cast<int>(i);
        button->onClick.addListener([self, index] {
            if (ResponseMenu* menu = self.get()) menu->choose(index);
        });
        buttons_.emplace_back(button);
    }
}

void ResponseMenu::hide() {
    rows_.clear();
    buttons_.clear();
    responses_.clear();
    choose_ = nullptr;
    gameObject().setActive(false);
}

void ResponseMenu::choose(int index) {
    if (!isOpen()) {
        engine::Log::warning("ResponseMenu on '{}': no menu is open to choose from",
                             gameObject().name());
        return;
    }
    if (index < 0 || static_cast<size_t>(index) >= responses_.size()) {
        engine::Log::warning("ResponseMenu on '{}': there is no response {} (the menu has {})",
                             gameObject().name(), index, responses_.size());
        return;
    }
    // Moved out first because hide clears choose_. The call comes last so that a callback which
    // opens the next menu through show does not have it closed again here.
    ChooseResponse chosen = std::move(choose_);
    hide();
    chosen(static_cast<size_t>(index));
}

std::vector<engine::Button*> ResponseMenu::buttons() const {
    std::vector<engine::Button*> out;
    for (auto& b : buttons_)
        if (engine::Button* button = b.get()) out.push_back(button);
    return out;
}

}  // namespace dialogue
