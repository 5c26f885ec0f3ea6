/*
 * Shows a conversation as a growing list of message rows and writes it to a dialogue variable as
 * lines arrive. open resets the rows, showLine adds one row and one stored message, and hideLine
 * ends the wait for that line. restoreHistory checks the stored text and leaves the result in
 * restoring_ while it starts the conversation, so that open can rebuild the rows from it.
 * lineWaiting_ decides whether a continue click still counts.
 */
#include "dialogue/views/text_message_view.h"

#include "dialogue/runtime.h"
#include "dialogue/views/response_menu.h"
#include "dialogue/views/subtitle_panel.h"
#include "dialogue/views/view_support.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_box.h"
#include "engine/ui/text.h"

namespace dialogue {
namespace {

// Turns a stored message back into a line, so addRow serves restored and new messages alike;
// fields that are not stored keep their defaults.
Line lineOf(const StoredMessage& m, const std::string& conversation) {
    Line line;
    line.conversation = conversation;
    line.entryId = m.entry;
    line.speakerActor = m.actor;
    line.speakerName = m.speakerName;
    line.text = m.text;
    line.playerLine = m.player;
    return line;
}

}  // namespace

std::string TextMessageView::historyVariableName() const {
    Runtime* r = viewRuntime(*this);
    std::string conversation = r ? r->variables().text("Conversation") : std::string();
    // With the default prefix and the title "Harbour" this gives "TextMessages.Harbour". An empty
    // title gives an empty name, not the bare prefix, and hasHistory and restoreHistory take that
    // as no history.
    return conversation.empty() ? std::string() : historyVariablePrefix + conversation;
}

bool TextMessageView::hasHistory() const {
    Runtime* r = viewRuntime(*this);
    std::string name = historyVariableName();
    return r && !name.empty() && r->variables().exists(name);
}

bool TextMessageView::restoreHistory(ObjectHandle actor, ObjectHandle conversant) {
    const std::string where = describe(*this, "TextMessageView");
    Runtime* r = viewRuntime(*this);
    if (!r) {
        engine::Log::error("{}: no dialogue runtime to restore a history with", where);
        return false;
    }
    std::string name = historyVariableName();
    if (name.empty() || !r->variables().exists(name)) {
        engine::Log::warning("{}: no stored history for conversation '{}'", where,
                             r->variables().text("Conversation"));
        return false;
    }
    std::string error;
    std::optional<MessageHistory> history =
        historyFromText(r->variables().text(name), "dialogue variable '" + name + "'", error);
    if (!history) {
        engine::Log::error("{}: {}", where, error);
        return false;
    }
    std::string title = r->variables().text("Conversation");
    // The history carries its own title, so text that was put into another conversation's variable
    // is refused here.
    if (history->conversation != title) {
        engine::Log::error("{}: dialogue variable '{}' holds the history of '{}', not of '{}'",
                           where, name, history->conversation, title);
        return false;
    }
    // This comes before makeCurrentView and startConversation, so a running conversation is not
    // disturbed by a restore.
    if (r->isConversationActive()) {
        engine::Log::warning("{}: history of '{}' not restored: conversation '{}' is active", where,
                             title, r->activeConversation());
        return false;
    }
    // Entry 0 counts as a place to resume; a negative number passes no entry at all to
    // startConversation.
    std::optional<int> resume;
    if (history->resumeAfterEntry >= 0) resume = history->resumeAfterEntry;
    makeCurrentView();
    // open reads this during startConversation. It is cleared straight after, whether or not the
    // start worked, so a later ordinary start of the same title begins with an empty list.
    restoring_ = std::move(history);
    bool started = r->startConversation(title, actor, conversant, resume);
    restoring_.reset();
    return started;
}

bool TextMessageView::recordHistory() {
    const std::string where = describe(*this, "TextMessageView");
    Runtime* r = viewRuntime(*this);
    if (!r) return false;
    if (history_.conversation.empty()) {
        engine::Log::warning("{}: no conversation has been shown to record", where);
        return false;
    }
    std::string title = r->variables().text("Conversation");
    // The variable written below is named after the current title, so with a differing title these
    // messages would overwrite another conversation's history.
    if (title != history_.conversation) {
        engine::Log::warning(
            "{}: history of '{}' not recorded: the variable \"Conversation\" is '{}'", where,
            history_.conversation, title);
        return false;
    }
    // While this conversation runs, the runtime's position wins over the last message's entry: if
    // the last message is entry 4 and the runtime stands at 6, then 6 is stored. Otherwise the
    // number left by showLine or by a restore stays.
    if (r->isConversationActive() && r->activeConversation() == history_.conversation &&
        r->activeEntry() >= 0)
        history_.resumeAfterEntry = r->activeEntry();
    r->variables().setText(historyVariableName(), historyToText(history_));
    return true;
}

std::vector<engine::SceneObject*> TextMessageView::messageRows() const {
    std::vector<engine::SceneObject*> out;
    // Inactive rows are skipped, so this can return fewer rows than messages() has messages.
    for (engine::SceneObject* row : rows_.rows())
        if (row->activeSelf()) out.push_back(row);
    return out;
}

engine::SceneObject& TextMessageView::makePlainRow(engine::SceneObject& parent, bool player) {
    engine::SceneObject& row = scene().createObject(player ? "Player Message" : "Message", &parent);
    auto* box = row.addComponent<engine::RectBox>();
    // The anchors span the parent's width, so a size delta of 0 there adds nothing to it; the
    // height is rowHeight.
    box->setAnchors({0, 1}, {1, 1});
    box->setPivot({0.5f, 1});
    box->setSizeDelta({0, rowHeight});
    auto* text = row.addComponent<engine::Text>();
    text->fontSize = fontSize;
    text->alignment =
        player ? engine::HorizontalAlignment::Right : engine::HorizontalAlignment::Left;
    text->verticalAlignment = engine::VerticalAlignment::Middle;
    text->raycastTarget = false;
    return row;
}

void TextMessageView::addRow(const Line& line) {
    engine::SceneObject* pattern =
        line.playerLine ? playerMessageTemplate.get() : messageTemplate.get();
    if (!pattern) pattern = line.playerLine ? messageTemplate.get() : playerMessageTemplate.get();
    engine::SceneObject* area = messageArea.get();
    if (!area) area = &gameObject();
    bool player = line.playerLine;
    engine::SceneObject* row = rows_.add(
        *this, pattern, *area, [this, player](engine::SceneObject& parent) -> engine::SceneObject& {
            return makePlainRow(parent, player);
        });
    if (!row) return;
    // A row's panel gets no handlers, so its own buttons do not advance the conversation; the
    // view's continueButton does that.
    if (auto* panel = row->getComponent<SubtitlePanel>()) {
        panel->showLine(line, nullptr);
    } else if (auto* text = row->getComponentInChildren<engine::Text>(true)) {
        // A plain text has no separate place for the name, so "Hello" from Guard reads "Guard:
        // Hello", while the player's own line reads just "Hello".
        text->text = !line.playerLine && !line.speakerName.empty()
                         ? line.speakerName + ": " + line.text
                         : line.text;
    }
    // The height is taken from the row's actual parent, not from area, and the fit is redone after
    // each added row.
    if (engine::SceneObject* parent = row->parent())
        if (auto* box = parent->getComponent<engine::RectBox>()) rows_.fitNewest(box->size().y);
}

void TextMessageView::open(const ConversationInfo& info) {
    rows_.clear();
    if (ResponseMenu* menu = responseMenu.get()) menu->hide();
    showContinue(false);
    lineWaiting_ = false;
    currentEntry_ = -1;
    if (engine::SceneObject* p = panel.get()) p->setActive(true);
    // The title is compared so that a pending history goes only to its own conversation. Its
    // messages are copied into history_ and drawn with addRow, not showLine, which would append
    // and record them a second time.
    if (restoring_ && restoring_->conversation == info.title) {
        history_ = *restoring_;
        for (const StoredMessage& m : history_.messages) addRow(lineOf(m, history_.conversation));
    } else {
        history_ = MessageHistory{};
        history_.conversation = info.title;
    }
}

// rows_ and history_ are left as they are, so messages() still answers after the conversation
// closes; the next open replaces them.
void TextMessageView::close() {
    if (ResponseMenu* menu = responseMenu.get()) menu->hide();
    showContinue(false);
    lineWaiting_ = false;
    if (engine::SceneObject* p = panel.get()) p->setActive(false);
}

void TextMessageView::showLine(const Line& line) {
    addRow(line);
    // The message and its entry go into history_ before recordHistory writes it, so the stored
    // text already includes the line now on view.
    history_.messages.push_back(
        {line.entryId, line.speakerActor, line.speakerName, line.text, line.playerLine});
    history_.resumeAfterEntry = line.entryId;
    currentEntry_ = line.entryId;
    lineWaiting_ = true;
    recordHistory();
    showContinue(waitForContinue);
}

void TextMessageView::hideLine(const Line& line) {
    // A late hide for an earlier line must not end the wait of the current one.
    if (line.entryId != currentEntry_) return;
    lineWaiting_ = false;
    showContinue(false);
}

bool TextMessageView::waitsForContinue(const Line& line) const {
    // Without a continue button nothing could end the wait, so such a line reports none.
    return waitForContinue && continueButton.get() && lineWaiting_ && line.entryId == currentEntry_;
}

void TextMessageView::showContinue(bool shown) {
    engine::Button* button = continueButton.get();
    if (!button) return;
    if (wired_.get() != button) {
        wired_ = button;
        // The listener holds a Ref instead of this, because the button may outlive the view.
        // Clicks made after the line is over are dropped by the lineWaiting_ test.
        engine::Ref<TextMessageView> self(this);
        button->onClick.addListener([self] {
            TextMessageView* view = self.get();
            if (!view || !view->lineWaiting_) return;
            if (Runtime* r = viewRuntime(*view)) r->pressContinue();
        });
    }
    // A button on the view's own object is not switched, since that would switch the view off with
    // it.
    if (&button->gameObject() != &gameObject()) button->gameObject().setActive(shown);
}

void TextMessageView::showResponses(const Line*, const std::vector<Response>& responses,
                                    ChooseResponse choose) {
    ResponseMenu* menu = responseMenu.get();
    if (!menu) {
        if (!warnedNoMenu_)
            engine::Log::error("{}: no response menu; the first response is taken",
                               describe(*this, "TextMessageView"));
        warnedNoMenu_ = true;
        // An empty list has no index 0 to take, so nothing is chosen then.
        if (!responses.empty()) choose(0);
        return;
    }
    menu->show(responses, std::move(choose));
}

void TextMessageView::hideResponses() {
    if (ResponseMenu* menu = responseMenu.get()) menu->hide();
}

}  // namespace dialogue
