// TriggerPass: finds every overlapping trigger pair each step with an overlap test over
// Box2D's broad phase, and turns the changes into enter, stay and exit notifications.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/object.h"
#include "engine/physics/collider_pair.h"

class b2World;

namespace engine {

class Collider;
class CollisionMatrix;

/// A pair is two colliders on different Box2D bodies, at least one of them a trigger and at
/// least one riding on a Body2D of any type (so kinematic bodies in static zones count), on
/// layers that collide. Box2D makes no contacts between kinematic and static bodies, so the
/// pass tests overlaps itself. Per pair: enter on the first overlapping step, stay on every
/// overlapping step (the entry step included, after the enter), exit on the first step apart.
class TriggerPass {
public:
    /// Runs after a Box2D step: finds the pairs and delivers exits, then enters and stays.
    void run(b2World& world, const std::vector<Collider*>& colliders,
             const CollisionMatrix& matrix);
    /// Ends every pair of `collider` now, delivering their exits (the collider leaves the
    /// simulation).
    void endPairsOf(const Collider& collider);
    /// Forgets every pair without notifications.
    void clear() { pairs_.clear(); }
    size_t pairCount() const { return pairs_.size(); }

private:
    struct Pair {
        Ref<Collider> a, b;
        uint64_t seenPass = 0;
        uint64_t serial = 0;
    };
    struct Found {
        ColliderPair key;
        uint64_t serial;
        bool entered;
    };
    struct Ended {
        Ref<Collider> a, b;
        uint64_t serial;
    };
    void query(b2World& world, Collider& trigger, const CollisionMatrix& matrix);
    bool current(const ColliderPair& key, uint64_t serial) const;

    std::unordered_map<ColliderPair, Pair, ColliderPairHash> pairs_;
    std::vector<Found> found_;
    std::vector<Ended> ended_;
    uint64_t pass_ = 0;
    uint64_t nextSerial_ = 1;
};

}  // namespace engine
