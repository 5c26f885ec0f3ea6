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

/// Calls `hook` on every component of an active object that is not being destroyed, disabled
/// components included; stops when a hook deactivates or destroys the object.
template <typename Hook>
void toObject(SceneObject& object, Hook&& hook) {
    const auto& components = object.components();
    for (size_t i = 0; i < components.size(); ++i) {
        if (!object.alive() || !object.activeInHierarchy()) return;
        Component* c = components[i].get();
        if (!c->alive() || c->destroyRequested()) continue;
        hook(*c);
    }
}

/// Scene objects and components are freed only by the frame's deferred destruction, never
/// while physics delivers, so raw pointers checked with alive() are safe here.
template <typename Hook>
void toSide(Collider& self, Hook&& hook) {
    SceneObject& own = self.gameObject();
    // Read the body first: a hook may re-parent or change what the collider rides on.
    Body2D* body = self.attachedBody();
    SceneObject* bodyObject = body ? &body->gameObject() : nullptr;
    toObject(own, hook);
    if (bodyObject && bodyObject != &own && bodyObject->alive()) toObject(*bodyObject, hook);
}

}  // namespace

void deliverSoon(std::function<void()> delivery) {
    if (depth == 0 && !flushing) {
        delivery();
        return;
    }
    pending.push_back(std::move(delivery));
}

void deliverTrigger(TriggerHook kind, Collider& self, Collider& other) {
    InFlight inFlight;
    toSide(self, [&](Component& c) {
        if (!other.alive()) return;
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

void deliverCollision(bool enter, Collider& self, const Collision& collision) {
    InFlight inFlight;
    toSide(self, [&](Component& c) {
        if (enter)
            c.onCollisionEnter(collision);
        else
            c.onCollisionExit(collision);
    });
}

}  // namespace engine
