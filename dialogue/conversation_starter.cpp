/*
 * Asks the dialogue runtime to start the conversation set on this component. Both onUse and
 * startConversation go through startWith and drop its result, so a missing runtime or title shows
 * only in the log.
 */
#include "dialogue/conversation_starter.h"

#include "dialogue/runtime.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"

namespace dialogue {

bool ConversationStarter::startWith(engine::SceneObject* user) {
    Runtime* runtime = services().get<Runtime>();
    if (!runtime) runtime = Runtime::current();
    if (!runtime) {
        engine::Log::error("ConversationStarter on '{}': no dialogue runtime to start '{}' with",
                           gameObject().name(), conversation);
        return false;
    }
    // Tested before the title, so a use during a conversation logs nothing even when no title is
    // set.
    if (runtime->isConversationActive()) return false;
    if (conversation.empty()) {
        engine::Log::warning("ConversationStarter on '{}': no conversation is set",
                             gameObject().name());
        return false;
    }
    // Without a scene bridge both handles stay empty, and the conversation is still requested
    // without scene objects.
    SceneBridge* bridge = runtime->sceneBridge();
    ObjectHandle actor = bridge ? bridge->handleOf(user) : ObjectHandle{};
    ObjectHandle conversant = bridge ? bridge->handleOf(&gameObject()) : ObjectHandle{};
    return runtime->startConversation(conversation, actor, conversant);
}

void ConversationStarter::startConversation() {
    startWith(scene().findWithTag("Player"));
}

void ConversationStarter::onUse(engine::SceneObject& user) {
    startWith(&user);
}

}  // namespace dialogue
