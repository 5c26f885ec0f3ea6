// A subtitle panel: the speaker's name, the line, an optional portrait and continue button.
#pragma once

#include <functional>
#include <memory>

#include "dialogue/dialogue_view.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Button;
class Sprite;
class Text;
class UiImage;
}  // namespace engine

namespace dialogue {

/// Put it on the panel's root object: the panel is open while that object is active. The
/// dialogue views fill it; a close button below it (found by looking up from the button with
/// `getComponentInParent<SubtitlePanel>()`) calls `close`.
class SubtitlePanel : public engine::Component {
public:
    engine::Ref<engine::Text> nameText;          ///< the speaker's name (optional)
    engine::Ref<engine::Text> lineText;          ///< the line's text
    engine::Ref<engine::UiImage> portraitImage;  ///< shows the speaker's portrait (optional)
    engine::Ref<engine::Button> continueButton;  ///< shown while the line waits (optional)

    /// What the view that fills the panel hears: the continue button was clicked, or the panel
    /// was closed by `close`. Either may be empty. Called on the main thread from a click or a
    /// scene event; the handler may press continue but must not destroy the panel.
    struct Handlers {
        std::function<void()> continuePressed;
        std::function<void()> closed;
    };

    bool isOpen() const;
    /// Shows the line (name, text, portrait: none disables the portrait image) and opens the
    /// panel; the continue button starts hidden.
    void showLine(const Line& line, const std::shared_ptr<engine::Sprite>& portrait,
                  Handlers handlers = {});
    /// Shows or hides the continue button.
    void showContinue(bool shown);
    /// Closes the panel as the player does (a close button): the view that filled it is told.
    void close();
    /// Closes the panel without telling anyone (the view itself hides it).
    void hide();
    /// The continue button, as a click on it would.
    void pressContinue();
    /// The line shown last (entry 0 when none).
    const Line& line() const { return line_; }

private:
    void wireContinueButton();

    Line line_;
    Handlers handlers_;
    engine::Ref<engine::Button> wired_;
    int wiredListener_ = 0;
};

}  // namespace dialogue
