#include "engine/physics/trigger_pass.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/physics/collision_matrix.h"
#include "engine/physics/physics_notify.h"

namespace engine {

namespace {

Collider* colliderOf(b2Fixture* f) {
    return reinterpret_cast<Collider*>(f->GetUserData().pointer);
}

}  // namespace

bool TriggerPass::current(const ColliderPair& key, uint64_t serial) const {
    auto it = pairs_.find(key);
    return it != pairs_.end() && it->second.serial == serial && it->second.a && it->second.b;
}

void TriggerPass::query(b2World& world, Collider& trigger, const CollisionMatrix& matrix) {
    struct Callback : b2QueryCallback {
        TriggerPass* pass;
        Collider* self;
        b2Fixture* fixture;
        const CollisionMatrix* matrix;
        bool ReportFixture(b2Fixture* other) override {
            Collider* o = colliderOf(other);
            if (!o || o == self || other->GetBody() == fixture->GetBody()) return true;
            // At least one side rides on a Body2D; two bare static colliders never pair.
            if (!self->body_ && !o->body_) return true;
            if (o->destroyRequested() || !o->inWorld_) return true;
            if (!matrix->collides(self->layer_, o->layer_)) return true;
            ColliderPair key = ColliderPair::of(self->instanceId(), o->instanceId());
            auto it = pass->pairs_.find(key);
            if (it != pass->pairs_.end() && it->second.seenPass == pass->pass_) return true;
            if (!b2TestOverlap(fixture->GetAABB(0), other->GetAABB(0))) return true;
            if (!shapesOverlap(*fixture->GetShape(), 0, fixture->GetBody()->GetTransform(),
                               *other->GetShape(), 0, other->GetBody()->GetTransform()))
                return true;
            if (it == pass->pairs_.end()) {
                Pair p;
                p.a = self;
                p.b = o;
                p.serial = pass->nextSerial_++;
                it = pass->pairs_.emplace(key, p).first;
                pass->found_.push_back({key, p.serial, true});
            } else {
                pass->found_.push_back({key, it->second.serial, false});
            }
            it->second.seenPass = pass->pass_;
            return true;
        }
    };
    Callback cb;
    cb.pass = this;
    cb.self = &trigger;
    cb.matrix = &matrix;
    for (int i = 0; i < trigger.fixtureCount_; ++i) {
        cb.fixture = trigger.fixtures_[i];
        if (!cb.fixture->GetBody()->IsEnabled()) return;
        world.QueryAABB(&cb, cb.fixture->GetAABB(0));
    }
}

void TriggerPass::run(b2World& world, const std::vector<Collider*>& colliders,
                      const CollisionMatrix& matrix) {
    ++pass_;
    found_.clear();
    ended_.clear();
    for (Collider* c : colliders) {
        if (c->trigger_ && c->inWorld_ && c->fixtureCount_ > 0 && !c->destroyRequested())
            query(world, *c, matrix);
    }
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        if (it->second.seenPass != pass_) {
            ended_.push_back({it->second.a, it->second.b, it->second.serial});
            it = pairs_.erase(it);
        } else {
            ++it;
        }
    }
    // Exits in the order the pairs began, before this step's enters and stays.
    std::sort(ended_.begin(), ended_.end(),
              [](const Ended& x, const Ended& y) { return x.serial < y.serial; });
    auto ended = std::move(ended_);
    for (auto& e : ended) {
        if (e.a && e.b) deliverTrigger(TriggerHook::Exit, *e.a, *e.b);
        if (e.a && e.b) deliverTrigger(TriggerHook::Exit, *e.b, *e.a);
    }
    auto found = std::move(found_);
    for (const Found& f : found) {
        for (TriggerHook hook : {TriggerHook::Enter, TriggerHook::Stay}) {
            if (hook == TriggerHook::Enter && !f.entered) continue;
            // Each delivery may end the pair (a hook disabled or moved a collider).
            if (!current(f.key, f.serial)) break;
            Pair& p = pairs_.at(f.key);
            Ref<Collider> a = p.a, b = p.b;
            deliverTrigger(hook, *a, *b);
            if (!current(f.key, f.serial)) break;
            deliverTrigger(hook, *b, *a);
        }
    }
    found_ = std::move(found);
    found_.clear();
    ended_ = std::move(ended);
    ended_.clear();
}

void TriggerPass::endPairsOf(const Collider& collider) {
    std::vector<Ended> ended;
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        if (it->second.a.get() == &collider || it->second.b.get() == &collider) {
            ended.push_back({it->second.a, it->second.b, it->second.serial});
            it = pairs_.erase(it);
        } else {
            ++it;
        }
    }
    std::sort(ended.begin(), ended.end(),
              [](const Ended& x, const Ended& y) { return x.serial < y.serial; });
    for (auto& e : ended) {
        deliverSoon([a = e.a, b = e.b] {
            if (a && b) deliverTrigger(TriggerHook::Exit, *a, *b);
            if (a && b) deliverTrigger(TriggerHook::Exit, *b, *a);
        });
    }
}

}  // namespace engine
