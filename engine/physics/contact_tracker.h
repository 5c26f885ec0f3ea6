// ContactTracker: Box2D's begin and end contact callbacks gathered per collider pair and
// turned into collision enter and exit notifications after each step.
#pragma once

#include <box2d/b2_world_callbacks.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/physics/collider_pair.h"

namespace engine {

class Collider;
class TriggerPass;

/// A collider pair touches while any of its fixture contacts touches, so a rebuilt shape
/// (a resize) that keeps touching gives no exit and enter. Contacts of triggers go to the
/// trigger pass instead.
class ContactTracker : public b2ContactListener {
public:
    explicit ContactTracker(TriggerPass& triggers) : triggers_(triggers) {}

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

    /// Delivers the enters and exits that the last step (and changes since) produced.
    void deliver();
    /// Ends every pair of `collider` now, delivering exits for pairs that had entered.
    void endPairsOf(const Collider& collider);
    void clear() {
        pairs_.clear();
        changed_.clear();
    }

private:
    struct Pair {
        Ref<Collider> a, b;
        int touching = 0;
        bool entered = false;
        bool queued = false;
        uint64_t serial = 0;
        Vec2 point;
        Vec2 normalAB;    // from a toward b
        Vec2 velocityAB;  // a's velocity minus b's
        int pointCount = 0;
    };
    struct Event {
        bool enter;
        ColliderPair key;
        uint64_t serial;
        Pair pair;
    };
    static void send(const Event& e);

    TriggerPass& triggers_;
    std::unordered_map<ColliderPair, Pair, ColliderPairHash> pairs_;
    std::vector<ColliderPair> changed_;
    uint64_t nextSerial_ = 1;
};

}  // namespace engine
