/*
 * Turns pointer samples into enter, exit, press, click and drag hooks on the components of the
 * collider under each pointer. update takes the samples in list order through updateOne, which
 * finds the target, settles hover first and then handles press, drag or release; tracks whose
 * pointer id had no sample this frame are then released and erased. What must last between frames
 * sits in one Track per pointer id. Hooks can destroy their target, so targets are held as Ref
 * handles and read again after hooks have run.
 */
#include "engine/physics/collider_pointer_pass.h"

#include <set>

#include "engine/core/scene_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"

namespace engine {

namespace {

enum class Hook { Enter, Exit, Down, Up, Click, BeginDrag, Drag, EndDrag };

/// Sends a hook to every active, enabled component of the collider's object.
void send(Collider* target, Hook hook, const PointerEvent& e) {
    // Null is accepted, so callers can pass a handle's target without testing it first.
    if (!target) return;
    SceneObject& object = target->gameObject();
    const auto& components = object.components();
    // The size is read again on each round and no iterator is held, because a hook may add
    // components while the loop runs.
    for (size_t i = 0; i < components.size(); ++i) {
        // Tested before each component: once a hook deactivates or destroys the object, the
        // components after it get nothing.
        if (!object.alive() || !object.activeInHierarchy()) return;
        Component* c = components[i].get();
        if (!c->alive() || !c->isActiveAndEnabled()) continue;
        switch (hook) {
            case Hook::Enter:
                c->onPointerEnter(e);
                break;
            case Hook::Exit:
                c->onPointerExit(e);
                break;
            case Hook::Down:
                c->onPointerDown(e);
                break;
            case Hook::Up:
                c->onPointerUp(e);
                break;
            case Hook::Click:
                c->onPointerClick(e);
                break;
            case Hook::BeginDrag:
                c->onBeginDrag(e);
                break;
            case Hook::Drag:
                c->onDrag(e);
                break;
            case Hook::EndDrag:
                c->onEndDrag(e);
                break;
        }
    }
}

}  // namespace

void ColliderPointerPass::update(PhysicsWorld& world, const std::vector<PointerSample>& pointers,
                                 const PointerToWorld* camera) {
    std::set<int> present;
    for (const PointerSample& sample : pointers) {
        present.insert(sample.pointerId);
        // A pointer id seen for the first time gets a fresh Track here, with nothing hovered or
        // pressed.
        updateOne(world, tracks_[sample.pointerId], sample, camera);
    }
    // Pointers gone since the last frame (a lifted touch): released where they were last seen,
    // then no longer over anything.
    for (auto it = tracks_.begin(); it != tracks_.end();) {
        if (present.count(it->first)) {
            ++it;
            continue;
        }
        Track& track = it->second;
        PointerEvent e;
        e.position = track.lastScreen;
        e.pointerId = it->first;
        e.button = track.button;
        e.worldPosition = track.lastWorld;
        e.pressPosition = track.pressScreen;
        // The last hovered collider counts as the release point. A finger that went down on a
        // collider, did not drag and is missing in the next frame thus gives Up, Click and then
        // Exit.
        if (track.pressed) release(track, e, track.hover.get());
        // Read from the track again, since the release hooks may have destroyed the hovered
        // collider.
        if (Collider* h = track.hover.get()) send(h, Hook::Exit, e);
        it = tracks_.erase(it);
    }
}

void ColliderPointerPass::updateOne(PhysicsWorld& world, Track& track, const PointerSample& s,
                                    const PointerToWorld* camera) {
    PointerEvent e;
    e.position = s.screenPosition;
    e.delta = s.screenPosition - track.lastScreen;
    e.button = s.button;
    e.pointerId = s.pointerId;
    Vec2 worldPoint;
    // Without a camera, or when the screen point has no world point, nothing is hovered, but a
    // press already held still drags and releases.
    bool located = camera && camera->screenToWorld(s.screenPosition, worldPoint);
    if (located) e.worldPosition = {worldPoint.x, worldPoint.y, 0};
    // A touch is over something only while it touches.
    bool hovering = located && !s.overUi && (s.pointerId < 0 || s.pressed);
    Collider* over = hovering ? world.pointerTarget(e.worldPosition) : nullptr;
    // The exit hook below runs before the enter hook and may destroy the new target, so it is held
    // by a handle.
    Ref<Collider> overRef(over);

    Collider* previous = track.hover.get();
    if (over != previous) {
        // Stored before the hooks run, so the track already names the new target whatever they do.
        track.hover = over;
        if (previous) send(previous, Hook::Exit, e);
        if (overRef) send(overRef.get(), Hook::Enter, e);
    }

    if (s.pressed && !track.pressed) {
        track.pressed = true;
        track.dragging = false;
        track.pressOnUi = s.overUi;
        track.pressScreen = s.screenPosition;
        track.button = s.button;
        // A press that starts on the UI keeps no target, so its later drag and release reach no
        // collider, even if the pointer slides onto one.
        track.press = s.overUi ? nullptr : overRef.get();
        e.pressPosition = track.pressScreen;
        if (Collider* p = track.press.get()) {
            e.pressTarget = &p->gameObject();
            send(p, Hook::Down, e);
        }
    } else if (s.pressed && track.pressed) {
        e.pressPosition = track.pressScreen;
        if (Collider* p = track.press.get()) {
            e.pressTarget = &p->gameObject();
            // The distance is measured from the press point, not from the last frame. With the
            // default threshold of 10, a press at (100, 100) starts dragging at (106, 108), which
            // is exactly 10 away, but not at (106, 107).
            if (!track.dragging && (s.screenPosition - track.pressScreen).magnitude() >=
                                       world.settings().dragThreshold) {
                track.dragging = true;
                e.dragging = true;
                send(p, Hook::BeginDrag, e);
            }
            // Drag can follow BeginDrag in the same frame. The press target is tested again
            // because the BeginDrag hook may have destroyed it, and a pointer that did not move
            // sends no Drag.
            if (track.dragging && e.delta != Vec2{} && track.press) {
                e.dragging = true;
                send(track.press.get(), Hook::Drag, e);
            }
        }
    } else if (!s.pressed && track.pressed) {
        release(track, e, overRef.get());
    }
    track.lastScreen = s.screenPosition;
    track.lastWorld = e.worldPosition;
}

// Ends a press with Up, then either Click or EndDrag, never both. The track is reset before the
// first hook, so the target and the drag state are copied out beforehand, and the target is tested
// again after Up.
void ColliderPointerPass::release(Track& track, PointerEvent& e, Collider* over) {
    track.pressed = false;
    Ref<Collider> press = track.press;
    bool dragged = track.dragging;
    track.press = nullptr;
    track.dragging = false;
    e.pressPosition = track.pressScreen;
    if (!press) return;
    e.pressTarget = &press->gameObject();
    e.dragging = dragged;
    send(press.get(), Hook::Up, e);
    if (press && !dragged && over == press.get()) send(press.get(), Hook::Click, e);
    if (press && dragged) send(press.get(), Hook::EndDrag, e);
}

}  // namespace engine
