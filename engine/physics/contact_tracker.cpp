/*
 * Condenses Box2D's contact callbacks into one record per collider pair and turns the records into
 * enter and exit notifications. BeginContact and EndContact can run inside the Box2D step, where
 * the world is locked, so they just count touches and queue the pair's key. deliver later compares
 * each queued pair's count with what was last announced and sends the difference. endPairsOf ends
 * a collider's pairs without waiting for that, and contacts with a sensor go straight to the
 * trigger pass.
 */
#include "engine/physics/contact_tracker.h"

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics_notify.h"
#include "engine/physics/trigger_pass.h"

namespace engine {

namespace {

Collider* colliderOf(b2Fixture* f) {
    return reinterpret_cast<Collider*>(f->GetUserData().pointer);
}

Vec2 toVec(const b2Vec2& v) {
    return {v.x, v.y};
}

}  // namespace

void ContactTracker::BeginContact(b2Contact* contact) {
    Collider* ca = colliderOf(contact->GetFixtureA());
    Collider* cb = colliderOf(contact->GetFixtureB());
    if (!ca || !cb || ca == cb) return;
    if (contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor()) {
        triggers_.sensorTouchBegan(*ca, *cb);
        return;
    }
    ColliderPair key = ColliderPair::of(ca->instanceId(), cb->instanceId());
    Pair& p = pairs_[key];
    // The first contact fixes which collider is a. Later contacts of the pair may name the two the
    // other way round.
    if (!p.a) {
        p.a = ca;
        p.b = cb;
        // The serial tells this pair from a later one with the same key.
        p.serial = nextSerial_++;
    }
    // A collider may have several fixtures, so touches are counted and only the step from 0 to 1
    // records the geometry. A second fixture raises the count to 2 and changes nothing else.
    if (p.touching++ == 0) {
        b2WorldManifold wm;
        contact->GetWorldManifold(&wm);
        bool aIsA = p.a.get() == ca;
        // Box2D's normal points from fixture A to fixture B, so it is turned round when the pair
        // holds them in the opposite order.
        Vec2 n = toVec(wm.normal);
        p.normalAB = aIsA ? n : -n;
        p.pointCount = contact->GetManifold()->pointCount;
        p.point = p.pointCount > 0 ? toVec(wm.points[0]) : Vec2{};
        // Taken as the contact begins; by the time deliver runs, the solver may have changed both
        // velocities.
        Vec2 va = toVec(contact->GetFixtureA()->GetBody()->GetLinearVelocity());
        Vec2 vb = toVec(contact->GetFixtureB()->GetBody()->GetLinearVelocity());
        p.velocityAB = aIsA ? va - vb : vb - va;
    }
    if (!p.queued) {
        p.queued = true;
        changed_.push_back(key);
    }
}

void ContactTracker::EndContact(b2Contact* contact) {
    Collider* ca = colliderOf(contact->GetFixtureA());
    Collider* cb = colliderOf(contact->GetFixtureB());
    if (!ca || !cb || ca == cb) return;
    if (contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor()) {
        triggers_.sensorTouchEnded(*ca, *cb);
        return;
    }
    ColliderPair key = ColliderPair::of(ca->instanceId(), cb->instanceId());
    auto it = pairs_.find(key);
    // endPairsOf may already have erased the pair.
    if (it == pairs_.end()) return;
    Pair& p = it->second;
    if (p.touching > 0) --p.touching;
    if (!p.queued) {
        p.queued = true;
        changed_.push_back(key);
    }
}

void ContactTracker::send(const Event& e) {
    const Pair& p = e.pair;
    if (!p.a || !p.b) return;
    Collider& a = *p.a;
    Collider& b = *p.b;
    Collision toA;
    toA.collider = &b;
    toA.otherCollider = &a;
    toA.body = b.attachedBody();
    toA.otherBody = a.attachedBody();
    Collision toB;
    toB.collider = &a;
    toB.otherCollider = &b;
    toB.body = a.attachedBody();
    toB.otherBody = b.attachedBody();
    if (e.enter) {
        toA.point = toB.point = p.point;
        // Each side sees the normal pointing at itself: if b rests on a and normalAB is (0, 1), b
        // receives (0, 1) and a receives (0, -1).
        toA.normal = -p.normalAB;
        toB.normal = p.normalAB;
        toA.relativeVelocity = p.velocityAB;
        toB.relativeVelocity = -p.velocityAB;
        toA.contactCount = toB.contactCount = p.pointCount;
    }
    Ref<Collider> refB = p.b;
    deliverCollision(e.enter, a, toA.otherBody, toA);
    // The hooks on a's side may have destroyed either collider.
    if (refB && p.a) deliverCollision(e.enter, b, toB.otherBody, toB);
}

void ContactTracker::deliver() {
    if (changed_.empty()) return;
    std::vector<Event> events;
    // The list is moved out first, so pairs that change while hooks run wait for the next
    // delivery.
    auto changed = std::move(changed_);
    changed_.clear();
    for (const ColliderPair& key : changed) {
        auto it = pairs_.find(key);
        if (it == pairs_.end()) continue;
        Pair& p = it->second;
        p.queued = false;
        // A pair that began and ended since the last delivery is erased silently, and an entered
        // pair whose count went 1, 0, 1 matches neither branch, so it sends nothing.
        if (p.touching > 0 && !p.entered && p.a && p.b) {
            p.entered = true;
            // The event carries a copy of the pair, because hooks may erase the original before it
            // is sent.
            events.push_back({true, key, p.serial, p});
        } else if (p.touching <= 0 || !p.a || !p.b) {
            if (p.entered) events.push_back({false, key, p.serial, p});
            pairs_.erase(it);
        }
    }
    for (const Event& e : events) {
        if (e.enter) {
            // A hook may have ended the pair meanwhile.
            auto it = pairs_.find(e.key);
            if (it == pairs_.end() || it->second.serial != e.serial) continue;
        }
        send(e);
    }
}

void ContactTracker::endPairsOf(const Collider& collider) {
    std::vector<Event> events;
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        Pair& p = it->second;
        if (p.a.get() == &collider || p.b.get() == &collider) {
            if (p.entered) events.push_back({false, it->first, p.serial, p});
            it = pairs_.erase(it);
        } else {
            ++it;
        }
    }
    // Sent after the loop, since a hook may change pairs_. The event is captured by value because
    // a deferred delivery outlives this list.
    for (const Event& e : events) deliverSoon([e] { send(e); });
}

}  // namespace engine
