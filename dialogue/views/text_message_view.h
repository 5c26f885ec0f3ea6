// The text-message view: a conversation as a list of messages whose history is kept in a
// dialogue variable, so a reopened conversation shows its messages and goes on where it was.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "dialogue/views/message_history.h"
#include "dialogue/views/row_list.h"
#include "dialogue/views/view_component.h"
#include "engine/core/object.h"

namespace engine {
class Button;
class SceneObject;
}  // namespace engine

namespace dialogue {

class ResponseMenu;

/// Each line becomes a message row: a copy of `playerMessageTemplate` for the player's lines
/// and of `messageTemplate` for the others (either stands in for the other; without both a
/// plain text row is made under `messageArea`). A row with a `SubtitlePanel` is filled through
/// it, else its first Text shows the line. The newest rows that fit the rows' parent rectangle
/// are shown. Responses go to `responseMenu`; the first is taken, with an error, without one.
///
/// History: the messages shown and the entry the conversation has reached are kept in the
/// dialogue variable `historyVariablePrefix` + the variable "Conversation" (the current
/// conversation's title), rewritten as each line is shown and by `recordHistory`.
/// `restoreHistory` reads it back (as data: nothing in it is run), shows the stored messages and
/// goes on from the stored entry's links instead of starting anew.
class TextMessageView : public DialogueViewComponent {
public:
    engine::Ref<engine::SceneObject> panel;  ///< shown while a conversation is open (optional)
    engine::Ref<engine::SceneObject> messageTemplate;
    engine::Ref<engine::SceneObject> playerMessageTemplate;
    engine::Ref<engine::SceneObject> messageArea;  ///< parent of plain rows (default: this object)
    engine::Ref<ResponseMenu> responseMenu;
    engine::Ref<engine::Button> continueButton;  ///< shown while a line waits (optional)
    std::string historyVariablePrefix = "TextMessages.";
    bool waitForContinue = false;
    float rowHeight = 36;  ///< plain rows
    float fontSize = 20;

    /// Makes this the view of the conversations started from now on.
    void useForConversations() { makeCurrentView(); }
    /// The name of the variable holding the current conversation's history ("" when the
    /// variable "Conversation" is empty).
    std::string historyVariableName() const;
    /// Whether the current conversation has a stored history.
    bool hasHistory() const;
    /// Makes this the view, shows the stored messages and resumes the conversation after the
    /// stored entry, with these participants. False, changing nothing, when there is no
    /// history, it does not read as one (an error naming the variable), a conversation is
    /// active, or the stored conversation or entry is not in the database.
    bool restoreHistory(ObjectHandle actor = {}, ObjectHandle conversant = {});
    /// `restoreHistory` without participants (scene events).
    void restore() { restoreHistory(); }
    /// Writes the history of the conversation shown into its variable; false (with a warning)
    /// when nothing was shown or the variable "Conversation" names another conversation.
    bool recordHistory();
    /// The messages of the conversation shown, oldest first.
    const std::vector<StoredMessage>& messages() const { return history_.messages; }
    /// The message rows shown (the newest that fit), oldest first.
    std::vector<engine::SceneObject*> messageRows() const;

    void open(const ConversationInfo& info) override;
    void close() override;
    void showLine(const Line& line) override;
    void hideLine(const Line& line) override;
    bool waitsForContinue(const Line& line) const override;
    void showResponses(const Line* lastLine, const std::vector<Response>& responses,
                       ChooseResponse choose) override;
    void hideResponses() override;

private:
    void addRow(const Line& line);
    engine::SceneObject& makePlainRow(engine::SceneObject& parent, bool player);
    void showContinue(bool shown);

    MessageHistory history_;
    std::optional<MessageHistory> restoring_;
    RowList rows_;
    int currentEntry_ = -1;
    bool lineWaiting_ = false;
    engine::Ref<engine::Button> wired_;
    bool warnedNoMenu_ = false;
};

}  // namespace dialogue
