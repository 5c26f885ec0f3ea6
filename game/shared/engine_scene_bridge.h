// EngineSceneBridge: how the dialogue layer reaches the running scene — objects by name,
// registered methods called with text arguments, and line and conversation notifications
// handed to the participants' components.
#pragma once

#include <map>

#include "dialogue/dialogue_view.h"
#include "dialogue/runtime.h"
#include "dialogue/scene_bridge.h"
#include "engine/core/engine.h"

namespace game {

/// Implemented by components that want to hear the conversations their object takes part in.
class DialogueParticipant {
public:
    virtual ~DialogueParticipant() = default;
    /// A line is shown in which this object speaks or listens.
    virtual void onConversationLine(const dialogue::Line& /*line*/) {}
    virtual void onConversationStart(const dialogue::ConversationInfo& /*info*/) {}
    virtual void onConversationEnd(const dialogue::ConversationInfo& /*info*/) {}
};

class EngineSceneBridge : public dialogue::SceneBridge {
public:
    explicit EngineSceneBridge(engine::Engine& engine) : engine_(engine) {}

    /// The handle that stands for an object in the dialogue layer (none for null).
    dialogue::ObjectHandle handleOf(engine::SceneObject* object) override;
    /// The live object a handle stands for, or null once it is destroyed.
    engine::SceneObject* resolve(dialogue::ObjectHandle handle) const;
    engine::SceneObject* sceneObject(dialogue::ObjectHandle handle) const override {
        return resolve(handle);
    }

    dialogue::ObjectHandle findObject(std::string_view name) override;
    bool callMethod(dialogue::ObjectHandle target, std::string_view component, std::string_view method,
                    std::span<const std::string> args) override;
    void sendLine(dialogue::ObjectHandle participant, const dialogue::Line& line) override;
    void sendConversationStarted(dialogue::ObjectHandle participant,
                                 const dialogue::ConversationInfo& info) override;
    void sendConversationEnded(dialogue::ObjectHandle participant,
                               const dialogue::ConversationInfo& info) override;

private:
    template <typename F>
    void forEachParticipant(dialogue::ObjectHandle h, F&& f);

    engine::Engine& engine_;
    std::map<uint64_t, engine::Ref<engine::SceneObject>> handles_;
};

}  // namespace game
