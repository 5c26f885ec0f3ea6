// TriggerPass: the overlapping trigger pairs of each step, found over Box2D's broad phase, and
// the enter, stay and exit notifications they produce.
#pragma once

#include <box2d/b2_dynamic_tree.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/object.h"
#include "engine/physics/collider_pair.h"

namespace engine {

class Collider;
class CollisionMatrix;

/// A pair is two colliders on different Box2D bodies, at least one of them a trigger and at
/// least one riding on a Body2D of any type, on layers that collide. Where one of the bodies
/// is dynamic, Box2D's own broad phase and sensor overlap test track the pair (its contacts
/// report here). Box2D makes no contacts between kinematic and static bodies, so for those
/// pairs the pass keeps broad phases of its own over the shapes on kinematic and static
/// carriers: one of the triggers, queried from every collider on a kinematic or static Body2D,
/// and one of the solid colliders without a Body2D, queried from the triggers on one; it runs
/// Box2D's overlap test itself. With no trigger on such carriers the pass does nothing. Both ways test the overlap as a step begins (after that step's
/// transform writes and teleports) and the notifications follow the step. Per pair: enter on
/// the first overlapping step, stay on every overlapping step (the entry step included, after
/// the enter), exit on the first step apart.
class TriggerPass {
public:
    /// Runs before a Box2D step: the overlaps of the pairs Box2D does not track.
    void findPairs(const std::vector<Collider*>& colliders, const CollisionMatrix& matrix);
    /// Runs after the step: delivers exits, then enters and stays (in the order pairs began).
    void notify();
    /// The collider's fixtures are about to be destroyed.
    void forgetFixtures(Collider& collider);
    /// Some carrier changed type or was enabled or disabled, or fixtures were built.
    void carriersChanged() { carriersChanged_ = true; }
    /// Box2D began or ended touching for one fixture pair involving a trigger.
    void sensorTouchBegan(Collider& a, Collider& b);
    void sensorTouchEnded(Collider& a, Collider& b);
    /// Ends every pair of `collider` now, delivering their exits (the collider leaves the
    /// simulation).
    void endPairsOf(const Collider& collider);
    /// Forgets every pair without notifications.
    void clear() { pairs_.clear(); }
    /// Pairs overlapping at the last pass.
    size_t pairCount() const;

private:
    struct Pair {
        Ref<Collider> a, b;
        int sensorTouching = 0;  // Box2D fixture contacts touching now
        uint64_t seenPass = 0;   // the last pass whose own query saw the pair overlap
        uint64_t serial = 0;     // order of entry; 0 while not entered
        bool ended = false;      // ended by a hook during the pass; erased after it
    };
    struct Due {
        Pair* pair;  // map nodes stay put until erased, and the pass erases after delivery
        uint64_t serial;
        bool enter;
    };
    struct Ended {
        Ref<Collider> a, b;
        uint64_t serial;
    };
    void refreshStillShapes(const std::vector<Collider*>& colliders);
    void forgetProxies(Collider& collider);
    void query(Collider& collider, const b2DynamicTree& tree, const CollisionMatrix& matrix);
    Pair& pairFor(Collider& a, Collider& b, ColliderPair& key);
    static bool current(const Due& due);
    static void sendExits(std::vector<Ended>& ended);

    // Fixtures on kinematic and static carriers, by fixture: the triggers', and the solid ones
    // of colliders without a Body2D.
    b2DynamicTree triggers_;
    b2DynamicTree bareSolids_;
    std::vector<Collider*> stillColliders_;  // colliders on kinematic and static carriers
    int stillTriggers_ = 0;                  // how many of them are triggers
    std::vector<Collider*> bodyQueriers_;     // those of them on a Body2D, not being destroyed
    std::vector<Collider*> triggerQueriers_;  // the triggers among those
    bool carriersChanged_ = true;
    std::unordered_map<ColliderPair, Pair, ColliderPairHash> pairs_;
    std::vector<Due> due_;
    std::vector<Ended> ended_;
    std::vector<ColliderPair> endedDuringRun_;
    bool running_ = false;
    uint64_t pass_ = 0;
    uint64_t nextSerial_ = 1;
};

}  // namespace engine
