/*
 * Opens and closes a configured conversation by coordinating the dialogue runtime with a
 * text-message view. The two share the runtime variable "Conversation", from which the view
 * derives the name of its history variable. Starting sets that variable and then chooses between
 * restoring and beginning afresh; stopping records the history before the runtime ends the
 * conversation.
 */
#include "game/ui/sms_conversation_handler.h"

#include "dialogue/runtime.h"
#include "dialogue/views/text_message_view.h"
#include "dialogue/views/view_support.h"
#include "engine/core/log.h"
#include "engine/core/services.h"

namespace game {

namespace {
constexpr const char* kType = "SMSConversationHandler";
}

void SMSConversationHandler::StartSMSConversation() {
    auto* runtime = services().get<dialogue::Runtime>();
    dialogue::TextMessageView* view = mySMSDialogueUI.get();
    if (!runtime || !view) {
        // One message covers both failures; when both the runtime and the view are absent, it
        // reports the runtime.
        engine::Log::error(
            "{}: {}; conversation '{}' does not open", dialogue::describe(*this, kType),
            runtime ? "mySMSDialogueUI is unset" : "no dialogue runtime", conversation);
        return;
    }
    if (runtime->isConversationActive()) {
        // Renaming "Conversation" now would cut the active one off from its own history.
        engine::Log::warning("{}: conversation '{}' does not open: '{}' is active",
                             dialogue::describe(*this, kType), conversation,
                             runtime->activeConversation());
        return;
    }
    view->useForConversations();
    // The view names its history variable after "Conversation": set it before asking.
    runtime->variables().setText("Conversation", conversation);
    // The existence of the history variable alone decides: a first opening finds none and starts
    // the conversation, while a reopening after a recorded stop restores it.
    if (runtime->variables().exists(view->historyVariableName()))
        view->restoreHistory();
    else
        runtime->startConversation(conversation);
}

void SMSConversationHandler::StopSMSConversation() {
    auto* runtime = services().get<dialogue::Runtime>();
    if (!runtime) {
        engine::Log::error("{}: no dialogue runtime; nothing to stop",
                           dialogue::describe(*this, kType));
        return;
    }
    // Recording must come before stopConversation, while the conversation is still there to be
    // recorded. An unset view does not prevent the stop.
    if (dialogue::TextMessageView* view = mySMSDialogueUI.get())
        view->recordHistory();
    else
        engine::Log::warning("{}: mySMSDialogueUI is unset; the conversation stops unrecorded",
                             dialogue::describe(*this, kType));
    runtime->stopConversation();
}

}  // namespace game
