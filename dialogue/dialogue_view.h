// What a dialogue view shows (lines, responses, the alert line) and the interface views implement.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dialogue/fields.h"
#include "dialogue/object_handle.h"

namespace dialogue {

/// A conversation as its notifications and views see it.
struct ConversationInfo {
    std::string title;
    std::string actorName;  ///< database actor names
    std::string conversantName;
    ObjectHandle actor;  ///< scene objects given at start; either may be absent
    ObjectHandle conversant;
};

/// One shown line: the record that views and per-line listeners receive.
struct Line {
    std::string conversation;
    int entryId = 0;
    std::string speakerActor;  ///< database actor names
    std::string listenerActor;
    std::string speakerName;  ///< the speaker's display name in the current language
    ObjectHandle speaker;     ///< either may be absent
    ObjectHandle listener;
    std::string text;         ///< in the current language
    Fields fields;            ///< the entry's custom fields ("Bubble", ...)
    bool playerLine = false;  ///< spoken by a player actor

    /// Whether the entry has a field of exactly that name.
    bool fieldExists(std::string_view name) const { return fields.exists(name); }
    /// The entry's field as text ("" when missing).
    std::string field(std::string_view name) const { return fields.text(name); }
};

/// One choice of a response menu.
struct Response {
    int entryId = 0;
    std::string text;  ///< the menu text in the current language
};

/// Records the player's choice (an index into the responses shown). It may be called from within
/// showResponses or any time later; the conversation goes on at the runtime's next update. A
/// choice for a menu that is no longer shown is ignored.
using ChooseResponse = std::function<void(size_t index)>;

/// A dialogue view: subtitle panels, response menu and alert line. The runtime calls these on the
/// main thread from its update and from the calls that start and stop conversations. A view may
/// record a choice or press continue from them, but must not start or stop a conversation there.
class DialogueView {
public:
    virtual ~DialogueView() = default;

    /// A conversation that uses this view begins.
    virtual void open(const ConversationInfo& /*info*/) {}
    /// It has ended or was stopped.
    virtual void close() {}
    /// Shows a line as a subtitle.
    virtual void showLine(const Line& line) = 0;
    /// The line is over (its sequence ended and, where asked for, continue was pressed).
    virtual void hideLine(const Line& /*line*/) {}
    /// Whether the line stays until the continue button is pressed after its sequence ended.
    virtual bool waitsForContinue(const Line& /*line*/) const { return false; }
    /// Shows the response menu; `lastLine` is the line it answers (null at the start).
    virtual void showResponses(const Line* lastLine, const std::vector<Response>& responses,
                               ChooseResponse choose) = 0;
    virtual void hideResponses() {}
    /// Shows a text on the alert line for `seconds` (0: until hidden).
    virtual void showAlert(const std::string& /*text*/, double /*seconds*/) {}
    virtual void hideAlert() {}

    /// Expires when the view is destroyed, so the runtime never calls a destroyed view.
    std::weak_ptr<const void> aliveToken() const { return alive_; }

private:
    std::shared_ptr<const int> alive_ = std::make_shared<const int>(0);
};

}  // namespace dialogue
