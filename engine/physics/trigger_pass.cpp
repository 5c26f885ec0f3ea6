#include "engine/physics/trigger_pass.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/physics/collision_matrix.h"
#include "engine/physics/physics_notify.h"

namespace engine {

namespace {

Collider* colliderOf(b2Fixture* f) {
    return reinterpret_cast<Collider*>(f->GetUserData().pointer);
}

bool bySerial(uint64_t x, uint64_t y) {
    return x < y;
}

}  // namespace

TriggerPass::Pair& TriggerPass::pairFor(Collider& a, Collider& b, ColliderPair& key) {
    key = ColliderPair::of(a.instanceId(), b.instanceId());
    auto it = pairs_.find(key);
    if (it == pairs_.end()) {
        Pair p;
        p.a = &a;
        p.b = &b;
        it = pairs_.emplace(key, p).first;
    }
    return it->second;
}

bool TriggerPass::current(const Due& d) {
    return !d.pair->ended && d.pair->serial == d.serial && d.pair->a && d.pair->b;
}

size_t TriggerPass::pairCount() const {
    size_t n = 0;
    for (const auto& [key, p] : pairs_) n += p.serial != 0 && !p.ended;
    return n;
}

void TriggerPass::sensorTouchBegan(Collider& a, Collider& b) {
    ColliderPair key;
    ++pairFor(a, b, key).sensorTouching;
}

void TriggerPass::sensorTouchEnded(Collider& a, Collider& b) {
    auto it = pairs_.find(ColliderPair::of(a.instanceId(), b.instanceId()));
    if (it != pairs_.end() && it->second.sensorTouching > 0) --it->second.sensorTouching;
}

void TriggerPass::forgetFixtures(Collider& c) {
    forgetProxies(c);
    carriersChanged();
}

void TriggerPass::refreshStillShapes(const std::vector<Collider*>& colliders) {
    if (carriersChanged_) {
        // Which colliders sit on kinematic or static carriers changed: look at all of them.
        carriersChanged_ = false;
        stillColliders_.clear();
        stillTriggers_ = 0;
        for (Collider* c : colliders) {
            b2Body* carrier = c->carrier_;
            if (carrier && carrier->GetType() != b2_dynamicBody && carrier->IsEnabled() &&
                c->fixtureCount_ > 0) {
                c->stillOrder_ = uint32_t(stillColliders_.size());
                stillColliders_.push_back(c);
                stillTriggers_ += c->trigger_;
            } else {
                forgetProxies(*c);
            }
        }
    }
    bodyQueriers_.clear();
    triggerQueriers_.clear();
    // Without a trigger among them there is no pair to find; the proxies are brought up to
    // date when one appears (a trigger's fixtures being built marks the carriers changed).
    if (stillTriggers_ == 0) return;
    for (Collider* c : stillColliders_) {
        if (c->destroyRequested()) {
            forgetProxies(*c);
            continue;
        }
        if (c->body_) bodyQueriers_.push_back(c);
        if (c->body_ && c->trigger_) triggerQueriers_.push_back(c);
        // A shape on a Body2D that is no trigger is only ever the querier of its pairs.
        b2DynamicTree* tree = c->trigger_ ? &triggers_ : (c->body_ ? nullptr : &bareSolids_);
        if (c->stillTree_ != tree) forgetProxies(*c);
        if (!tree) continue;
        c->stillTree_ = tree;
        for (int i = 0; i < c->fixtureCount_; ++i) {
            int32_t& id = c->stillProxy_[i];
            const b2AABB& box = c->fixtures_[i]->GetAABB(0);
            if (id == b2_nullNode)
                id = tree->CreateProxy(box, c->fixtures_[i]);
            else
                tree->MoveProxy(id, box, b2Vec2_zero);  // cheap while inside its fat box
        }
    }
}

void TriggerPass::forgetProxies(Collider& c) {
    for (int32_t& id : c.stillProxy_) {
        if (id != b2_nullNode) c.stillTree_->DestroyProxy(id);
        id = b2_nullNode;
    }
    c.stillTree_ = nullptr;
}

void TriggerPass::query(Collider& self, const b2DynamicTree& tree, const CollisionMatrix& matrix) {
    struct Callback {
        TriggerPass* pass;
        const b2DynamicTree* tree;
        Collider* self;
        b2Fixture* fixture;
        const CollisionMatrix* matrix;
        bool QueryCallback(int32_t proxyId) {
            auto* other = static_cast<b2Fixture*>(tree->GetUserData(proxyId));
            if (other->GetBody() == fixture->GetBody()) return true;
            Collider* o = colliderOf(other);
            if (!o || o == self || o->destroyRequested() || !o->inWorld_) return true;
            if (!matrix->collides(self->layer_, o->layer_)) return true;
            if (!b2TestOverlap(fixture->GetAABB(0), other->GetAABB(0))) return true;
            ColliderPair key = ColliderPair::of(self->instanceId(), o->instanceId());
            auto it = pass->pairs_.find(key);
            if (it != pass->pairs_.end() && it->second.seenPass == pass->pass_) return true;
            if (!b2TestOverlap(fixture->GetShape(), 0, other->GetShape(), 0,
                               fixture->GetBody()->GetTransform(),
                               other->GetBody()->GetTransform()))
                return true;
            if (it == pass->pairs_.end()) {
                // The first to hear is the side on a Body2D, or the earlier of two.
                bool selfFirst = !o->body_ || (self->body_ && self->stillOrder_ < o->stillOrder_);
                Pair p;
                p.a = selfFirst ? self : o;
                p.b = selfFirst ? o : self;
                it = pass->pairs_.emplace(key, p).first;
            }
            it->second.seenPass = pass->pass_;
            return true;
        }
    };
    Callback cb{this, &tree, &self, nullptr, &matrix};
    for (int i = 0; i < self.fixtureCount_; ++i) {
        cb.fixture = self.fixtures_[i];
        tree.Query(&cb, cb.fixture->GetAABB(0));
    }
}

void TriggerPass::sendExits(std::vector<Ended>& ended) {
    std::sort(ended.begin(), ended.end(),
              [](const Ended& x, const Ended& y) { return bySerial(x.serial, y.serial); });
    for (auto& e : ended) {
        deliverSoon([a = e.a, b = e.b] {
            if (a && b) deliverTrigger(TriggerHook::Exit, *a, a->body_, *b);
            if (a && b) deliverTrigger(TriggerHook::Exit, *b, b->body_, *a);
        });
    }
}

void TriggerPass::findPairs(const std::vector<Collider*>& colliders,
                            const CollisionMatrix& matrix) {
    ++pass_;
    refreshStillShapes(colliders);
    // Kinematic and static bodies: Box2D makes no contacts between them. Each such pair holds
    // a trigger and a Body2D: the colliders on a Body2D find the triggers, and the triggers on
    // a Body2D find the solid colliders that have none.
    for (Collider* c : bodyQueriers_) query(*c, triggers_, matrix);
    for (Collider* c : triggerQueriers_) query(*c, bareSolids_, matrix);
}

void TriggerPass::notify() {
    due_.clear();
    ended_.clear();
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        Pair& p = it->second;
        bool overlapping = (p.sensorTouching > 0 || p.seenPass == pass_) && p.a && p.b &&
                           !p.a->destroyRequested() && !p.b->destroyRequested();
        if (overlapping) {
            bool enter = p.serial == 0;
            if (enter) p.serial = nextSerial_++;
            due_.push_back({&p, p.serial, enter});
            ++it;
            continue;
        }
        if (p.serial != 0) ended_.push_back({p.a, p.b, p.serial});
        it = pairs_.erase(it);
    }
    // From here on hooks run: pairs they end are only marked, so `due` stays valid.
    running_ = true;
    auto ended = std::move(ended_);
    sendExits(ended);
    auto due = std::move(due_);
    std::sort(due.begin(), due.end(),
              [](const Due& x, const Due& y) { return x.serial < y.serial; });
    for (const Due& d : due) {
        for (TriggerHook hook : {TriggerHook::Enter, TriggerHook::Stay}) {
            if (hook == TriggerHook::Enter && !d.enter) continue;
            // Each delivery may end the pair (a hook disabled or moved a collider).
            if (!current(d)) break;
            Collider* a = d.pair->a.get();
            Collider* b = d.pair->b.get();
            deliverTrigger(hook, *a, a->body_, *b);
            if (!current(d)) break;
            a = d.pair->a.get();
            b = d.pair->b.get();
            deliverTrigger(hook, *b, b->body_, *a);
        }
    }
    running_ = false;
    for (const ColliderPair& key : endedDuringRun_) pairs_.erase(key);
    endedDuringRun_.clear();
    // Keep the buffers' capacity for the next step.
    due.clear();
    due_ = std::move(due);
    ended.clear();
    ended_ = std::move(ended);
}

void TriggerPass::endPairsOf(const Collider& collider) {
    std::vector<Ended> ended;
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        Pair& p = it->second;
        if (!p.ended && (p.a.get() == &collider || p.b.get() == &collider)) {
            if (p.serial != 0) ended.push_back({p.a, p.b, p.serial});
            if (running_) {
                // The pass still holds this pair: erase it once the pass is done.
                p.ended = true;
                endedDuringRun_.push_back(it->first);
                ++it;
            } else {
                it = pairs_.erase(it);
            }
        } else {
            ++it;
        }
    }
    sendExits(ended);
}

}  // namespace engine
