// How the dialogue layer reaches the scene: object lookup, registered methods, notifications.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "dialogue/object_handle.h"

namespace engine {
class SceneObject;
}

namespace dialogue {

struct Line;
struct ConversationInfo;

/// Implemented by the game's scene side over the engine's method registry. The dialogue layer
/// calls it on the main thread, from its update, from the call that plays a sequence or starts
/// a conversation, and from nothing else. An implementation may start or stop sequences and send
/// messages from these calls; it must not destroy the runtime.
class SceneBridge {
public:
    virtual ~SceneBridge() = default;

    /// The scene object of that exact name, or no object.
    virtual ObjectHandle findObject(std::string_view name) = 0;
    /// Calls a registered method `method` of the component `component` on `target`, converting
    /// the texts to the method's parameters. Returns false when the object, the component or a
    /// fitting method is missing (the bridge may log the detail).
    virtual bool callMethod(ObjectHandle target, std::string_view component,
                            std::string_view method, std::span<const std::string> args) = 0;
    /// The scene object standing for a database actor that is not a participant of the
    /// conversation (a third speaker), or no object.
    virtual ObjectHandle actorObject(std::string_view /*actorName*/) { return {}; }
    /// The handle that stands for a scene object (none for null), so components of the dialogue
    /// layer can name their own object or their user as a conversation's participant.
    virtual ObjectHandle handleOf(engine::SceneObject* /*object*/) { return {}; }
    /// The live scene object a handle stands for, or null (no object, or it is gone). The UI
    /// views use it to find a line's speaker in the scene.
    virtual engine::SceneObject* sceneObject(ObjectHandle /*handle*/) const { return nullptr; }

    /// A line is shown: delivered to the speaker and to the listener (each at most once).
    virtual void sendLine(ObjectHandle /*participant*/, const Line& /*line*/) {}
    /// A conversation started or ended: delivered to its actor and conversant objects.
    virtual void sendConversationStarted(ObjectHandle /*participant*/,
                                         const ConversationInfo& /*info*/) {}
    virtual void sendConversationEnded(ObjectHandle /*participant*/,
                                       const ConversationInfo& /*info*/) {}
};

}  // namespace dialogue
