// SMSConversationHandler: opens a conversation in the text-message view, resuming its stored
// history, and closes it again with that history recorded.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace dialogue {
class TextMessageView;
}

namespace game {

class SMSConversationHandler : public engine::Component {
public:
    /// The text-message view the conversation is shown in.
    engine::Ref<dialogue::TextMessageView> mySMSDialogueUI;
    /// The conversation's title in the dialogue database.
    std::string conversation;

    /// Makes the view current and sets the variable "Conversation"; then, when the view has a
    /// stored history of that conversation, the view restores it (the earlier messages, going
    /// on from there); otherwise the conversation starts from its beginning. While another
    /// conversation is active nothing changes (a warning).
    void StartSMSConversation();
    /// Records the view's history of the current conversation, then stops the conversation.
    void StopSMSConversation();
};

}  // namespace game
