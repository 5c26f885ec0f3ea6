/*
 * Gives the dialogue layer numeric handles in place of object pointers and turns them back
 * whenever it calls in. handleOf() files an object under its instance id in handles_, and
 * resolve() is the way back, so an id not filed there, or one whose object is gone, comes out as
 * null. Method calls and participant notifications start from resolve() and leave the scene alone
 * when it gives null.
 */
#include "game/shared/engine_scene_bridge.h"

#include "engine/core/log.h"

namespace game {

dialogue::ObjectHandle EngineSceneBridge::handleOf(engine::SceneObject* object) {
    if (!object) return {};
    // Asking again for the same object rewrites the same entry, so its handle does not change.
    handles_[object->instanceId()] = object;
    return dialogue::ObjectHandle{object->instanceId()};
}

engine::SceneObject* EngineSceneBridge::resolve(dialogue::ObjectHandle handle) const {
    auto it = handles_.find(handle.id);
    return it == handles_.end() ? nullptr : it->second.get();
}

dialogue::ObjectHandle EngineSceneBridge::findObject(std::string_view name) {
    engine::Scene* scene = engine_.scene();
    // A null from find() passes through handleOf() and ends as the same empty handle that a
    // missing scene gives.
    return scene ? handleOf(scene->find(std::string(name))) : dialogue::ObjectHandle{};
}

bool EngineSceneBridge::callMethod(dialogue::ObjectHandle target, std::string_view component,
                                   std::string_view method, std::span<const std::string> args) {
    engine::SceneObject* object = resolve(target);
    if (!object) {
        engine::Log::warning("Sequence call {}.{}: the target object is gone", component, method);
        return false;
    }
    engine::Component* receiver = nullptr;
    // The first live component with this type name is the receiver; a second one of the same type
    // is not tried, even if the call then fails.
    for (auto& c : object->components())
        if (!c->destroyRequested() && c->typeName() == component) {
            receiver = c.get();
            break;
        }
    if (!receiver || !receiver->type()) {
        engine::Log::warning("Sequence call: object '{}' has no component '{}'", object->name(), component);
        return false;
    }
    // The first overload whose parameters all read from the texts.
    for (const auto& m : receiver->type()->methods) {
        if (m.name != method || m.params.size() != args.size()) continue;
        // Fresh values for each overload, so texts converted for one that failed do not reach the
        // next.
        std::vector<engine::Value> values(args.size());
        bool ok = true;
        for (size_t i = 0; i < args.size() && ok; ++i)
            ok = engine::valueFromText(args[i], m.params[i], &object->scene(), values[i]);
        if (!ok) continue;
        m.call(*receiver, values);
        // True means that a method was run; whatever it returned is dropped.
        return true;
    }
    engine::Log::warning("Sequence call: '{}.{}' on '{}' takes no such arguments ({} given)", component,
                         method, object->name(), args.size());
    return false;
}

template <typename F>
void EngineSceneBridge::forEachParticipant(dialogue::ObjectHandle h, F&& f) {
    engine::SceneObject* object = resolve(h);
    if (!object) return;
    // A notified component may add or remove components: walk a snapshot of live ones.
    std::vector<engine::Ref<engine::Component>> comps;
    for (auto& c : object->components()) comps.emplace_back(c.get());
    // Each Ref is checked at its turn because an earlier receiver may have destroyed a later
    // component. Components added during the walk are not in the snapshot and miss this
    // notification.
    for (auto& ref : comps)
        if (auto* c = ref.get(); c && !c->destroyRequested())
            if (auto* p = dynamic_cast<DialogueParticipant*>(c)) f(*p);
}

void EngineSceneBridge::sendLine(dialogue::ObjectHandle participant, const dialogue::Line& line) {
    forEachParticipant(participant, [&](DialogueParticipant& p) { p.onConversationLine(line); });
}

void EngineSceneBridge::sendConversationStarted(dialogue::ObjectHandle participant,
                                                const dialogue::ConversationInfo& info) {
    forEachParticipant(participant, [&](DialogueParticipant& p) { p.onConversationStart(info); });
}

void EngineSceneBridge::sendConversationEnded(dialogue::ObjectHandle participant,
                                              const dialogue::ConversationInfo& info) {
    forEachParticipant(participant, [&](DialogueParticipant& p) { p.onConversationEnd(info); });
}

}  // namespace game
