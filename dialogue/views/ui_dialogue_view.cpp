/*
 * Puts each line on one panel and turns that panel's continue or close into pressContinue on the
 * runtime. showLine picks the panel, hides the previous one if it differs and fills the new one;
 * hideLine ends the wait but leaves the panel open, so it can stay up under the responses. open
 * and close take down the panels gathered in used_. Alerts run apart from the lines and are
 * counted down by onFrame.
 */
#include "dialogue/views/ui_dialogue_view.h"

#include <algorithm>

#include "dialogue/runtime.h"
#include "dialogue/views/response_menu.h"
#include "dialogue/views/speech_bubble.h"
#include "dialogue/views/subtitle_panel.h"
#include "dialogue/views/view_support.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/render/sprite.h"
#include "engine/ui/text.h"

namespace dialogue {

std::shared_ptr<engine::Sprite> UiDialogueView::portraitOf(const std::string& actor) const {
    for (const ActorPortrait& p : portraits)
        if (p.actor == actor) return p.sprite;
    return nullptr;
}

SubtitlePanel* UiDialogueView::panelFor(const Line& line) const {
    // A matching bubble without a SubtitlePanel is passed over, and a line without a speaker
    // object goes straight to the two fixed panels.
    if (useBubbles)
        if (engine::SceneObject* speaker = sceneObjectOf(*this, line.speaker))
            for (SpeechBubble* bubble : scene().findAll<SpeechBubble>(true))
                if (bubble->speaker.get() == speaker)
                    if (auto* panel = bubble->gameObject().getComponent<SubtitlePanel>())
                        return panel;
    SubtitlePanel* pc = pcSubtitle.get();
    SubtitlePanel* npc = npcSubtitle.get();
    if (line.playerLine) return pc ? pc : npc;
    return npc ? npc : pc;
}

void UiDialogueView::hidePanels() {
    // Uses hide, not close, so no closed handler runs and the runtime is not told to continue. A
    // panel destroyed since it was used gives null and is skipped.
    for (auto& ref : used_)
        if (SubtitlePanel* panel = ref.get()) panel->hide();
    used_.clear();
    current_ = nullptr;
    lineWaiting_ = false;
}

void UiDialogueView::open(const ConversationInfo&) {
    hidePanels();
    if (ResponseMenu* menu = responseMenu.get()) menu->hide();
}

void UiDialogueView::close() {
    hidePanels();
    if (ResponseMenu* menu = responseMenu.get()) menu->hide();
}

void UiDialogueView::showLine(const Line& line) {
    SubtitlePanel* panel = panelFor(line);
    SubtitlePanel* previous = current_.get();
    if (previous && previous != panel) previous->hide();
    current_ = panel;
    currentEntry_ = line.entryId;
    // Stays false until the panel is filled, so a line that finds no panel never waits for a click
    // that cannot come.
    lineWaiting_ = false;
    if (!panel) {
        engine::Log::error(
            "{}: no subtitle panel for the line of '{}' (conversation '{}' entry {})",
            describe(*this, "UiDialogueView"), line.speakerActor, line.conversation, line.entryId);
        return;
    }
    // A panel is listed once, however many lines it shows.
    if (std::find(used_.begin(), used_.end(), engine::Ref<SubtitlePanel>(panel)) == used_.end())
        used_.emplace_back(panel);
    // Styled and placed before the panel is opened below, so the bubble does not appear with the
    // last line's look or position.
    if (auto* bubble = panel->gameObject().getComponent<SpeechBubble>()) {
        bubble->applyStyle(line);
        if (bubble->followSpeaker) bubble->place();
    }
    engine::Ref<UiDialogueView> self(this);
    // Captured by value to tie the handlers to this line: if entry 5 is current, closing a panel
    // last filled for entry 3 continues nothing.
    int entry = line.entryId;
    SubtitlePanel::Handlers handlers;
    // Continue and close count only for the line this view still shows on that panel.
    auto continueIfCurrent = [self, entry] {
        UiDialogueView* view = self.get();
        if (!view || !view->lineWaiting_ || view->currentEntry_ != entry) return;
        if (Runtime* r = viewRuntime(*view)) r->pressContinue();
    };
    handlers.continuePressed = continueIfCurrent;
    handlers.closed = continueIfCurrent;
    panel->showLine(line, portraitOf(line.speakerActor), std::move(handlers));
    // Set before the continue button appears, because the handlers ignore a click while no line
    // waits.
    lineWaiting_ = true;
    panel->showContinue(waitForContinue);
}

void UiDialogueView::hideLine(const Line& line) {
    if (line.entryId != currentEntry_) return;
    lineWaiting_ = false;
    if (SubtitlePanel* panel = current_.get()) panel->showContinue(false);
}

bool UiDialogueView::waitsForContinue(const Line& line) const {
    // A panel without a continue button could never be continued: its lines do not wait.
    SubtitlePanel* panel = current_.get();
    return waitForContinue && lineWaiting_ && line.entryId == currentEntry_ && panel &&
           panel->continueButton.get();
}

void UiDialogueView::showResponses(const Line*, const std::vector<Response>& responses,
                                   ChooseResponse choose) {
    ResponseMenu* menu = responseMenu.get();
    if (!menu) {
        if (!warnedNoMenu_)
            engine::Log::error("{}: no response menu; the first response is taken",
                               describe(*this, "UiDialogueView"));
        warnedNoMenu_ = true;
        if (!responses.empty()) choose(0);
        return;
    }
    menu->show(responses, std::move(choose));
}

void UiDialogueView::hideResponses() {
    if (ResponseMenu* menu = responseMenu.get()) menu->hide();
}

void UiDialogueView::showAlert(const std::string& text, double seconds) {
    engine::Text* label = alertText.get();
    engine::SceneObject* panel = alertPanel.get();
    // One of the two is enough: a panel without a label still opens, just without the text.
    if (!label && !panel) {
        engine::Log::warning("{}: no alert line to show '{}' on", describe(*this, "UiDialogueView"),
                             text);
        return;
    }
    if (label) {
        label->text = text;
        label->gameObject().setActive(true);
    }
    if (panel) panel->setActive(true);
    alertShown_ = true;
    // With alertSeconds at 3, asking for 1.5 gives 1.5 seconds and asking for 0 gives 3. If both
    // are 0, alertLeft_ is 0 and the alert stays until hideAlert.
    alertLeft_ = seconds > 0 ? seconds : alertSeconds;
}

void UiDialogueView::hideAlert() {
    alertShown_ = false;
    alertLeft_ = 0;
    // The label is switched off itself only when there is no panel to switch off.
    if (engine::SceneObject* panel = alertPanel.get())
        panel->setActive(false);
    else if (engine::Text* label = alertText.get())
        label->gameObject().setActive(false);
}

void UiDialogueView::onFrame() {
    // Zero left on a shown alert means no time limit, not that it has run out, so it must return
    // here before the countdown.
    if (!alertShown_ || alertLeft_ <= 0) return;
    alertLeft_ -= time().unscaledDeltaTime;
    // With 0.01 left, a frame of 0.02 gives -0.01 and hides the alert.
    if (alertLeft_ <= 0) hideAlert();
}

}  // namespace dialogue
