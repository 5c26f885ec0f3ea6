/*
 * Fills a panel with one line and passes the player's continue or close back through the handlers
 * given to showLine. close tells the filler while hide stays silent, so a view can take its panels
 * down without that counting as the player continuing.
 */
#include "dialogue/views/subtitle_panel.h"

#include "engine/core/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace dialogue {

bool SubtitlePanel::isOpen() const {
    return gameObject().activeSelf() && !destroyRequested();
}

void SubtitlePanel::showLine(const Line& line, const std::shared_ptr<engine::Sprite>& portrait,
                             Handlers handlers) {
    line_ = line;
    handlers_ = std::move(handlers);
    if (engine::Text* t = nameText.get()) t->text = line.speakerName;
    if (engine::Text* t = lineText.get()) t->text = line.text;
    if (engine::UiImage* image = portraitImage.get()) {
        image->sprite = portrait;
        image->setEnabled(portrait != nullptr);
    }
    gameObject().setActive(true);
    showContinue(false);
}

void SubtitlePanel::wireContinueButton() {
    engine::Button* button = continueButton.get();
    // Keeps one listener however often showContinue runs; when continueButton changes, the old
    // button is released first.
    if (wired_.get() == button) return;
    if (engine::Button* old = wired_.get()) old->onClick.removeListener(wiredListener_);
    wired_ = button;
    if (!button) return;
    engine::Ref<SubtitlePanel> self(this);
    wiredListener_ = button->onClick.addListener([self] {
        if (SubtitlePanel* panel = self.get()) panel->pressContinue();
    });
}

void SubtitlePanel::showContinue(bool shown) {
    wireContinueButton();
    // A button on the panel's own object is left alone, as switching it would open or close the
    // whole panel.
    if (engine::Button* button = continueButton.get())
        if (&button->gameObject() != &gameObject()) button->gameObject().setActive(shown);
}

void SubtitlePanel::pressContinue() {
    if (!isOpen()) return;
    // Calls a copy, since the handler may lead to showLine, which replaces handlers_ during the
    // call.
    if (auto f = handlers_.continuePressed) f();
}

void SubtitlePanel::hide() {
    showContinue(false);
    gameObject().setActive(false);
}

void SubtitlePanel::close() {
    // Read before hide, which makes isOpen false.
    bool wasOpen = isOpen();
    hide();
    if (!wasOpen) return;
    if (auto f = handlers_.closed) f();
}

}  // namespace dialogue
