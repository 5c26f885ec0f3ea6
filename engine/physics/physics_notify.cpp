#include "engine/physics/physics_notify.h"

#include <vector>

#include "engine/core/scene_object.h"
#include "engine/physics/body2d.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"

namespace engine {

namespace {

int depth = 0;
bool flushing = false;
std::vector<std::function<void()>> pending;

void flushPending() {
    if (flushing) return;
    flushing = true;
    while (!pending.empty()) {
        auto batch = std::move(pending);
        pending.clear();
        for (auto& delivery : batch) delivery();
    }
    flushing = false;
}

/// Marks a notification in flight; the outermost one runs what was deferred meanwhile.
struct InFlight {
    InFlight() { ++depth; }
    ~InFlight() {
        if (--depth == 0) flushPending();
    }
};

// Scene objects and components are freed, and marked dead, only by the frame's deferred
// destruction, never while physics delivers; whatever is dead was asked to be destroyed first,
// so the destroy-requested and activity tests below also keep dead things out.

/// Calls `hook` on every component of an active object that is not being destroyed, disabled
/// components included; stops when a hook deactivates or destroys the object.
template <typename Hook>
void toObject(SceneObject& object, Hook&& hook) {
    const auto& components = object.components();
    for (size_t i = 0; i < components.size(); ++i) {
        if (!object.activeInHierarchy()) return;
        Component* c = components[i].get();
        if (!c->destroyRequested()) hook(*c);
    }
}

template <typename Hook>
void toSide(Collider& self, Body2D* body, Hook&& hook) {
    SceneObject& own = self.gameObject();
    SceneObject* bodyObject = body ? &body->gameObject() : nullptr;
    toObject(own, hook);
    if (bodyObject && bodyObject != &own) toObject(*bodyObject, hook);
}

}  // namespace

void deliverSoon(std::function<void()> delivery) {
    if (depth == 0 && !flushing) {
        delivery();
        return;
    }
    pending.push_back(std::move(delivery));
}

void deliverTrigger(TriggerHook kind, Collider& self, Body2D* selfBody, Collider& other) {
    InFlight inFlight;
    toSide(self, selfBody, [&](Component& c) {
        switch (kind) {
            case TriggerHook::Enter:
                c.onTriggerEnter(other);
                break;
            case TriggerHook::Stay:
                c.onTriggerStay(other);
                break;
            case TriggerHook::Exit:
                c.onTriggerExit(other);
                break;
        }
    });
}

void deliverCollision(bool enter, Collider& self, Body2D* selfBody, const Collision& collision) {
    InFlight inFlight;
    toSide(self, selfBody, [&](Component& c) {
        if (enter)
            c.onCollisionEnter(collision);
        else
            c.onCollisionExit(collision);
    });
}

}  // namespace engine
