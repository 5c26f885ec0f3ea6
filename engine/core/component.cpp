/*
 * Gives a component its enable switch and its shortcuts to the object, scene and shared services.
 * State changes are kept in flags here, while hooks and routines are left to the scene. The
 * shortcuts go through object_, so they need an attached component.
 */
#include "engine/core/component.h"

#include "engine/core/component_registry.h"
#include "engine/core/scene.h"

namespace engine {

Component::~Component() = default;

void Component::refreshRunning() {
    // A cached result: code that changes one of these inputs must refresh it.
    running_ = started_ && enabled_ && !destroyRequested_ && object_->activeInHierarchy();
}

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    refreshRunning();
    // Before creation, on an inactive object or during destruction only the flag changes. Testing
    // created_ first also keeps object_ untouched while it may still be null.
    if (!created_ || !object_->activeInHierarchy() || destroyRequested_) return;
    if (enabled)
        object_->scene().enableComponent(*this);
    else
        object_->scene().disableComponent(*this);
}

bool Component::isActiveAndEnabled() const {
    // Unlike isRunning(), this ignores started_, so it can be true before onStart.
    return enabled_ && !destroyRequested_ && object_->activeInHierarchy();
}

Transform& Component::transform() const { return object_->transform(); }
Scene& Component::scene() const { return object_->scene(); }
Time& Component::time() const { return object_->scene().time(); }
Random& Component::random() const { return object_->scene().context().random; }
Services& Component::services() const { return object_->scene().context().services; }
const std::string& Component::name() const { return object_->name(); }

const std::string& Component::typeName() const {
    static const std::string unregistered = "Component";
    return type_ ? type_->name : unregistered;
}

RoutineId Component::startRoutine(Routine routine) {
    return object_->scene().startRoutine(*this, std::move(routine));
}

void Component::stopRoutine(RoutineId id) { object_->scene().stopRoutine(id); }

void Component::stopAllRoutines() { object_->scene().stopRoutinesOf(*this); }

}  // namespace engine
