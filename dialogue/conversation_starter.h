// Starts a conversation when its usable object is used: the user speaks with this object.
#pragma once

#include <string>

#include "dialogue/interactable.h"
#include "engine/core/component.h"

namespace dialogue {

/// Put it beside an `Interactable`. Using the object starts `conversation` with the user (the
/// selector's object, usually the player) as the actor and this object as the conversant. A use
/// while any conversation is active is ignored, so pressing the use key again mid-conversation
/// does nothing.
class ConversationStarter : public engine::Component, public UseListener {
public:
    /// Title of the conversation in the dialogue database.
    std::string conversation;

    /// Starts the conversation between `user` and this object; false when nothing started.
    bool startWith(engine::SceneObject* user);
    /// Starts it from scene events, with the object tagged "Player" (if any) as the actor.
    void startConversation();
    void onUse(engine::SceneObject& user) override;
};

}  // namespace dialogue
