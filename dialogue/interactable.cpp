#include "dialogue/interactable.h"

#include "engine/core/scene_object.h"

namespace dialogue {

void Interactable::use(engine::SceneObject& user) {
    engine::Ref<Interactable> self(this);
    // The listener list is taken first: a listener may add or destroy components.
    std::vector<engine::Ref<engine::Component>> targets;
    for (auto& c : gameObject().components())
        if (dynamic_cast<UseListener*>(c.get())) targets.emplace_back(c.get());
    for (auto& ref : targets) {
        engine::Component* c = ref.get();
        if (!c || c->destroyRequested()) continue;
        dynamic_cast<UseListener*>(c)->onUse(user);
    }
    if (self) onUse.invoke();
}

}  // namespace dialogue
