// ColliderPointerPass: pointer enter, exit, down, up, click and drag hooks for the objects of
// colliders under the pointer, found by a point query at the pointer's world position.
#pragma once

#include <map>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/pointer_event.h"
#include "engine/physics/pointer_world.h"

namespace engine {

class Collider;
class PhysicsWorld;

/// Targets are the colliders (triggers included) on the settings' pointer layers whose
/// object has an active, enabled component that handles pointer hooks; the nearest to the
/// camera (lowest world z) wins, then the one made last. Hooks go to every active, enabled
/// component of the target's object. A pointer up, and the drag's end, go to the collider that
/// got the down wherever the pointer is; a click follows when the pointer is released over
/// that same collider without having dragged. Inside a hook a component may do anything a
/// frame hook may; a target destroyed meanwhile simply gets no more hooks.
class ColliderPointerPass {
public:
    /// Runs once per frame in the input step, after the UI. The samples are handled in list
    /// order, so a press and release inside one frame over a collider is a click.
    void update(PhysicsWorld& world, const std::vector<PointerSample>& pointers,
                const PointerToWorld* camera);
    /// Forgets every pointer without sending hooks (the scene is going away).
    void clear() { tracks_.clear(); }

private:
    struct Track {
        bool pressed = false;
        bool dragging = false;
        bool pressOnUi = false;
        Vec2 lastScreen;
        Vec2 pressScreen;
        Vec3 lastWorld;
        Ref<Collider> hover;
        Ref<Collider> press;
        int button = 0;
    };
    void updateOne(PhysicsWorld& world, Track& track, const PointerSample& sample,
                   const PointerToWorld* camera);
    void release(Track& track, PointerEvent& event, Collider* over);

    std::map<int, Track> tracks_;
};

}  // namespace engine
