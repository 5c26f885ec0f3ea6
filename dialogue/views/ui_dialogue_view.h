// The dialogue view drawn over the UI toolkit: subtitle panels, speech bubbles, the response
// menu, the continue button and the alert line.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "dialogue/views/view_component.h"
#include "engine/core/object.h"
#include "engine/scene/field_codecs.h"

namespace engine {
class SceneObject;
class Sprite;
class Text;
}  // namespace engine

namespace dialogue {

class ResponseMenu;
class SpeechBubble;
class SubtitlePanel;

/// The portrait a subtitle panel shows for a database actor.
struct ActorPortrait {
    std::string actor;
    std::shared_ptr<engine::Sprite> sprite;
};

/// Shows each line on one panel: the speech bubble whose `speaker` is the line's speaker object
/// (with `useBubbles`), else `pcSubtitle` for the player's lines and `npcSubtitle` for the
/// others (either stands in for the other when unset). The panel of the previous line closes
/// when another panel takes the next one; a panel stays open under the response menu that
/// answers its line. With `waitForContinue` a line on a panel with a continue button stays until
/// that button is clicked (or the panel is closed by the player, which counts as continuing).
/// Responses go to `responseMenu`. The alert line shows a text for the seconds asked, or
/// `alertSeconds` when 0 is asked (0 or less there: until hidden), counted in unscaled time so a
/// paused game still clears it.
class UiDialogueView : public DialogueViewComponent {
public:
    UiDialogueView() { useWhenEnabled = true; }

    engine::Ref<SubtitlePanel> npcSubtitle;
    engine::Ref<SubtitlePanel> pcSubtitle;
    engine::Ref<ResponseMenu> responseMenu;
    engine::Ref<engine::SceneObject> alertPanel;  ///< shown with the alert (optional)
    engine::Ref<engine::Text> alertText;
    float alertSeconds = 3;
    bool waitForContinue = true;
    bool useBubbles = true;
    std::vector<ActorPortrait> portraits;

    /// Makes this the view of the conversations started from now on.
    void useForConversations() { makeCurrentView(); }
    /// The panel the line goes to (null when the view has none for it).
    SubtitlePanel* panelFor(const Line& line) const;
    /// The panel showing the current line, or null.
    SubtitlePanel* currentPanel() const { return current_.get(); }
    /// Whether the alert line is shown.
    bool alertShown() const { return alertShown_; }

    void open(const ConversationInfo& info) override;
    void close() override;
    void showLine(const Line& line) override;
    void hideLine(const Line& line) override;
    bool waitsForContinue(const Line& line) const override;
    void showResponses(const Line* lastLine, const std::vector<Response>& responses,
                       ChooseResponse choose) override;
    void hideResponses() override;
    void showAlert(const std::string& text, double seconds) override;
    void hideAlert() override;

    void onFrame() override;

private:
    std::shared_ptr<engine::Sprite> portraitOf(const std::string& actor) const;
    void hidePanels();

    engine::Ref<SubtitlePanel> current_;
    std::vector<engine::Ref<SubtitlePanel>> used_;  // panels opened in this conversation
    int currentEntry_ = 0;
    bool lineWaiting_ = false;  // the current line is on a panel and not over yet
    bool alertShown_ = false;
    double alertLeft_ = 0;  // unscaled seconds; 0 or less: until hidden
    bool warnedNoMenu_ = false;
};

}  // namespace dialogue

template <>
struct engine::RecordSchema<dialogue::ActorPortrait> {
    static auto fields() {
        return std::make_tuple(recordField("actor", &dialogue::ActorPortrait::actor),
                               recordField("sprite", &dialogue::ActorPortrait::sprite));
    }
};
