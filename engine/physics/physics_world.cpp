/*
 * Runs a scene's Box2D world and carries poses both ways between it and the transforms. Changes
 * are mostly just marked; syncTransforms applies the marks, teleporting bodies first, then
 * building colliders, then setting masses, and both step and the queries call it before using the
 * world. step turns queued moves into velocities, runs Box2D, writes the poses back and only then
 * delivers notifications, so hooks meet an unlocked world and current transforms. Bodies and
 * colliders hold raw pointers into this world, which the add and remove methods and the destructor
 * keep in order.
 */
#include "engine/physics/physics_world.h"

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/number_text.h"
#include "engine/core/scene.h"
#include "engine/physics/body2d.h"
#include "engine/physics/collider.h"
#include "engine/physics/pose.h"

namespace engine {

namespace {

// Reads back the pointer that buildCollider stores in each fixture it makes.
Collider* colliderOf(b2Fixture* f) {
    return reinterpret_cast<Collider*>(f->GetUserData().pointer);
}

b2BodyType toBox2d(BodyType t) {
    switch (t) {
        case BodyType::Dynamic:
            return b2_dynamicBody;
        case BodyType::Kinematic:
            return b2_kinematicBody;
        case BodyType::Static:
            return b2_staticBody;
    }
    // Reached only by a value outside the enum.
    return b2_dynamicBody;
}

Vec2 toVec(const b2Vec2& v) {
    return {v.x, v.y};
}
b2Vec2 toB2(Vec2 v) {
    return {v.x, v.y};
}

// Removes each occurrence and keeps the order of the rest; a value that is not in the list is no
// error.
template <typename T>
void eraseValue(std::vector<T*>& v, T* value) {
    v.erase(std::remove(v.begin(), v.end(), value), v.end());
}

}  // namespace

PhysicsWorld* physicsWorld(Scene& scene) {
    return scene.services().get<PhysicsWorld>();
}

// Compares the cached layers, not the objects' current ones, so a layer change counts once
// refreshLayers has copied it. A fixture without a collider collides with everything.
bool PhysicsWorld::LayerFilter::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    Collider* ca = colliderOf(a);
    Collider* cb = colliderOf(b);
    if (!ca || !cb) return true;
    return matrix_.collides(ca->layer_, cb->layer_);
}

PhysicsWorld::PhysicsWorld(Scene& scene, const PhysicsSettings& settings)
    : scene_(scene), settings_(settings), filter_(settings_.collisionMatrix), contacts_(triggers_) {
    Vec2 g = settings_.gravity;
    if (!std::isfinite(g.x) || !std::isfinite(g.y)) {
        Log::error("PhysicsWorld of scene '{}': refused the non-finite gravity ({}, {})",
                   scene.name(), floatText(g.x), floatText(g.y));
        // A new world has no earlier gravity to keep, so a bad value is replaced by a default, and
        // settings_ is brought into line. setGravity keeps the old value instead.
        g = {0, -9.81f};
        settings_.gravity = g;
    }
    world_ = std::make_unique<b2World>(toB2(g));
    world_->SetContactFilter(&filter_);
    world_->SetContactListener(&contacts_);
}

PhysicsWorld::~PhysicsWorld() {
    // Cleared before anything is torn down, so the pairs still open send no exits.
    triggers_.clear();
    contacts_.clear();
    pointerPass_.clear();
    // The components may live on after the world, so their pointers into it are nulled here rather
    // than left dangling.
    for (Body2D* b : members_) {
        b->world_ = nullptr;
        b->entry_ = nullptr;
        b->body_ = nullptr;
    }
    for (Collider* c : memberColliders_) {
        c->world_ = nullptr;
        c->inWorld_ = false;
        c->body_ = nullptr;
        c->carrier_ = nullptr;
        c->ownStatic_ = nullptr;
        c->fixtureCount_ = 0;
        c->stillProxy_.fill(-1);
        c->entry_ = nullptr;
    }
    // The listeners capture this world and their entry, so they must go before either does.
    for (auto& [object, entry] : entries_) entry->object->transform().setChangeListener(nullptr);
    entries_.clear();
    world_->SetContactListener(nullptr);
    world_.reset();
}

Vec2 PhysicsWorld::gravity() const {
    return toVec(world_->GetGravity());
}

void PhysicsWorld::setGravity(Vec2 g) {
    if (!std::isfinite(g.x) || !std::isfinite(g.y)) {
        Log::error("PhysicsWorld of scene '{}': refused the non-finite gravity ({}, {})",
                   scene_.name(), floatText(g.x), floatText(g.y));
        return;
    }
    settings_.gravity = g;
    world_->SetGravity(toB2(g));
    // Box2D does not apply gravity to sleeping bodies, so one at rest would ignore the new value
    // until something else woke it.
    for (Body2D* b : bodies_)
        if (b->body_->GetType() == b2_dynamicBody && b->body_->IsEnabled())
            b->body_->SetAwake(true);
}

// ---- transforms ---------------------------------------------------------------------------

PhysicsEntry& PhysicsWorld::entryOf(SceneObject& object) {
    auto it = entries_.find(&object);
    if (it != entries_.end()) return *it->second;
    auto entry = std::make_unique<PhysicsEntry>();
    entry->object = &object;
    PhysicsEntry* raw = entry.get();
    entries_.emplace(&object, std::move(entry));
    // The raw pointer stays good when the map rehashes, because the entry is a heap object of its
    // own. dropEntryIfEmpty removes the listener before it frees the entry.
    object.transform().setChangeListener([this, raw](Transform&) { transformChanged(*raw); });
    return *raw;
}

PhysicsEntry* PhysicsWorld::findEntry(const SceneObject& object) const {
    auto it = entries_.find(&object);
    return it == entries_.end() ? nullptr : it->second.get();
}

void PhysicsWorld::dropEntryIfEmpty(PhysicsEntry& entry) {
    // An entry lives as long as the object has a body or at least one collider in this world.
    if (entry.body || !entry.colliders.empty()) return;
    // The dirty list holds raw pointers, so a queued entry must leave it before being freed.
    if (entry.queued) eraseValue(dirtyEntries_, &entry);
    entry.object->transform().setChangeListener(nullptr);
    entries_.erase(entry.object);
}

void PhysicsWorld::transformChanged(PhysicsEntry& entry) {
    // Our own write-back of this object's pose is no teleport.
    if (entry.object == writing_) return;
    // Two flags, because the two halves are settled separately: flushBody can teleport the body
    // early while its colliders still wait for syncTransforms.
    entry.bodyMoved = true;
    entry.collidersMoved = true;
    if (!entry.queued) {
        entry.queued = true;
        dirtyEntries_.push_back(&entry);
    }
}

void PhysicsWorld::writePose(Body2D& b, Vec2 position, float radians, bool force) {
    SceneObject& object = b.gameObject();
    Transform& t = object.transform();
    // The former value is put back at the end, so a write made during another write leaves the
    // outer one's guard standing.
    const SceneObject* outer = writing_;
    writing_ = &object;
    // Compared with the last written pose, so an unchanged half is not written again; force skips
    // the comparison for when the transform was altered from outside.
    bool moved = force || position != b.writtenPosition_;
    bool turned = force || radians != b.writtenAngle_;
    if (!t.parent()) {
        // A root object's local pose is its world pose: no matrices needed.
        if (moved) {
            // The simulation has no z, so the transform keeps its own, with 0 in place of a
            // non-finite one.
            float z = t.localPosition().z;
            t.setLocalPosition({position.x, position.y, std::isfinite(z) ? z : 0.0f});
        }
        if (turned) t.setLocalRotation(withZAngle(t.localRotation(), radians));
    } else {
        if (moved) {
            float z = t.position().z;
            t.setPosition({position.x, position.y, std::isfinite(z) ? z : 0.0f});
        }
        if (turned) t.setRotation(withZAngle(t.rotation(), radians));
    }
    writing_ = outer;
    // The transform now shows the body's pose, so a teleport flagged earlier, perhaps by a
    // parent's write, is void.
    if (b.entry_) b.entry_->bodyMoved = false;
    b.writtenPosition_ = position;
    b.writtenAngle_ = radians;
}

void PhysicsWorld::teleportBody(Body2D& b) {
    if (b.entry_) b.entry_->bodyMoved = false;
    if (!b.body_) return;
    const Transform& t = b.gameObject().transform();
    Vec3 p = t.position();
    float angle = zAngleOf(t.rotation());
    b2Vec2 bp = b.body_->GetPosition();
    float ba = b.body_->GetAngle();
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(angle)) {
        Log::error(
            "Body2D on '{}': refused the non-finite transform position ({}, {}); the body "
            "stays at ({}, {})",
            b.gameObject().name(), floatText(p.x), floatText(p.y), floatText(bp.x),
            floatText(bp.y));
        // Forced, because the body still stands at the last written pose and the comparison would
        // otherwise skip the write that replaces the bad values.
        writePose(b, toVec(bp), ba, true);
        return;
    }
    // A body's angle can pass a full turn while the transform's does not, so the shortest turn is
    // used. For a body at 6.4 and a transform at 0.2 the difference of -6.2 becomes about 0.083,
    // and the new angle is about 6.483 instead of a jump back to 0.2.
    float turn = std::remainder(angle - ba, 2.0f * kPi);
    if (p.x == bp.x && p.y == bp.y && std::fabs(turn) <= 1e-6f) return;
    float newAngle = std::fabs(turn) <= 1e-6f ? ba : ba + turn;
    b.body_->SetTransform({p.x, p.y}, newAngle);
    // SetTransform does not wake a body, so one moved while asleep would hang at its new place.
    if (b.body_->GetType() != b2_staticBody && b.body_->IsEnabled()) b.body_->SetAwake(true);
    // Recorded as written, so writeBack does not take the teleport for simulated motion.
    b.writtenPosition_ = {p.x, p.y};
    b.writtenAngle_ = newAngle;
}

void PhysicsWorld::flushBody(const Body2D& body) {
    PhysicsEntry* e = body.entry_;
    // teleportBody clears the flag, so the entry may stay queued and syncTransforms will not
    // teleport the body a second time.
    if (e && e->bodyMoved) teleportBody(const_cast<Body2D&>(body));
}

void PhysicsWorld::syncCollider(Collider& c) {
    if (c.needsBuild_) return;  // rebuilt below anyway
    // The body that carries the collider changed, for example by reparenting, so its fixtures sit
    // on the wrong one and must be rebuilt.
    if (findBody(c) != c.body_) {
        colliderChanged(c);
        return;
    }
    const Transform& t = c.gameObject().transform();
    Vec2 origin;
    float angle;
    // A collider without a Body2D rides a static body of its own, which can simply be moved while
    // its fixtures stay.
    if (c.ownStatic_) {
        Vec3 p = t.position();
        angle = zAngleOf(t.rotation());
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(angle)) {
            Log::error("{} on '{}': refused the non-finite transform position ({}, {})",
                       c.kindName(), c.gameObject().name(), floatText(p.x), floatText(p.y));
            return;
        }
        origin = {p.x, p.y};
        b2Vec2 bp = c.ownStatic_->GetPosition();
        if (bp.x != origin.x || bp.y != origin.y || c.ownStatic_->GetAngle() != angle)
            c.ownStatic_->SetTransform(toB2(origin), angle);
    } else if (c.carrier_) {
        // The pose is taken from Box2D rather than from the Body2D's transform, as the fixtures
        // are placed relative to it.
        origin = toVec(c.carrier_->GetPosition());
        angle = c.carrier_->GetAngle();
    } else {
        // An earlier build was refused and left no carrier, so the changed transform is a reason
        // to try again.
        colliderChanged(c);
        return;
    }
    // The basis maps the collider's local space into its carrier's frame. Moving both together
    // leaves it as it was and the fixtures still fit; a changed scale or offset from the body
    // alters it and calls for a rebuild.
    ShapeAffine2 basis = ShapeAffine2::intoFrame(origin, angle) * ShapeAffine2::fromMat4(t.localToWorld());
    Vec3 wp = t.position();
    // Float rounding grows with distance from the origin, so the tolerance does too: about 0.00001
    // at the origin and 0.01 at x = 1000.
    float tolerance = 1e-5f * (1.0f + std::fabs(wp.x) + std::fabs(wp.y));
    if (!basis.nearlyEqual(c.basis_, tolerance)) colliderChanged(c);
}

void PhysicsWorld::syncTransforms() {
    // Box2D's world is locked during its step and must not be changed then.
    if (stepping_) return;
    if (!dirtyEntries_.empty()) {
        // Moved out, so entries marked while this loop works collect in a fresh list.
        auto entries = std::move(dirtyEntries_);
        dirtyEntries_.clear();
        for (PhysicsEntry* e : entries) {
            e->queued = false;
            if (e->bodyMoved && e->body) teleportBody(*e->body);
            e->bodyMoved = false;
        }
        // Colliders after every body stands where its transform says.
        for (PhysicsEntry* e : entries) {
            if (!e->collidersMoved) continue;
            e->collidersMoved = false;
            for (Collider* c : e->colliders) syncCollider(*c);
        }
    }
    // Comes after the entries, because syncCollider may have queued further colliders.
    if (!dirtyColliders_.empty()) {
        auto dirty = std::move(dirtyColliders_);
        dirtyColliders_.clear();
        for (Collider* c : dirty) {
            c->queued_ = false;
            if (c->inWorld_ && c->needsBuild_) buildCollider(*c);
        }
    }
    // Last, because destroying and creating fixtures queues their bodies for a new mass.
    if (!massDirty_.empty()) {
        auto bodies = std::move(massDirty_);
        massDirty_.clear();
        for (Body2D* b : bodies) applyMass(*b);
    }
}

// ---- bodies ---------------------------------------------------------------------------------

void PhysicsWorld::addBody(Body2D& b) {
    PhysicsEntry& entry = entryOf(b.gameObject());
    if (entry.body && entry.body != &b) {
        Log::error("Body2D on '{}': the object already has a Body2D; this one does nothing",
                   b.gameObject().name());
        // With no world set, findBody passes over this component, and removeBody later finds no
        // Box2D body to destroy.
        b.world_ = nullptr;
        return;
    }
    members_.insert(&b);
    const Transform& t = b.gameObject().transform();
    Vec3 p = t.position();
    float angle = zAngleOf(t.rotation());
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(angle)) {
        Log::error(
            "Body2D on '{}': refused the non-finite transform position ({}, {}); the body "
            "starts at the origin",
            b.gameObject().name(), floatText(p.x), floatText(p.y));
        p = {};
        angle = 0;
    }
    b2BodyDef def;
    def.type = toBox2d(b.type_);
    def.position.Set(p.x, p.y);
    def.angle = angle;
    def.linearVelocity = toB2(b.velocity_);
    // The component keeps degrees per second, Box2D takes radians.
    def.angularVelocity = b.angularVelocity_ * kDeg2Rad;
    def.gravityScale = b.gravityScale_;
    def.fixedRotation = b.freezeRotation_;
    def.enabled = false;  // onEnable switches it on
    def.userData.pointer = reinterpret_cast<uintptr_t>(&b);
    b.body_ = world_->CreateBody(&def);
    b.writtenPosition_ = {p.x, p.y};
    b.writtenAngle_ = angle;
    // The body's slot in bodies_, which lets removeBody take it out without a search.
    b.index_ = bodies_.size();
    bodies_.push_back(&b);
    entry.body = &b;
    entry.bodyMoved = false;
    b.entry_ = &entry;
    // Colliders on this object and below it may now belong to this body, so they are rebuilt at
    // the next sync.
    markCollidersBelow(b.gameObject());
    bodyMassChanged(b);
}

void PhysicsWorld::removeBody(Body2D& b) {
    members_.erase(&b);
    if (!b.body_) return;
    // Exits go out first, while the colliders still know their body and its object can be told.
    endPairsOfBody(b);
    for (size_t i = 0; i < colliders_.size(); ++i) {
        Collider* c = colliders_[i];
        if (c->body_ != &b) continue;
        destroyFixtures(*c);
        c->body_ = nullptr;
        c->carrier_ = nullptr;
        // Queued for a rebuild, which attaches the collider to a body further up or gives it a
        // static one.
        colliderChanged(*c);
    }
    eraseValue(moves_, &b);
    // Must follow the loop, because destroyFixtures has just queued this body for a new mass.
    eraseValue(massDirty_, &b);
    b.moveQueued_ = false;
    world_->DestroyBody(b.body_);
    b.body_ = nullptr;
    // The last body fills the gap. Removing A from A, B, C leaves C, B, with C's index set to 0;
    // when the body is itself the last, the assignments change nothing.
    Body2D* last = bodies_.back();
    bodies_[b.index_] = last;
    last->index_ = b.index_;
    bodies_.pop_back();
    if (PhysicsEntry* e = b.entry_) {
        b.entry_ = nullptr;
        e->body = nullptr;
        dropEntryIfEmpty(*e);
    }
}

void PhysicsWorld::endPairsOfBody(Body2D& b) {
    // Gathered as handles first, since exit hooks may destroy colliders or change colliders_
    // during the second loop.
    std::vector<Ref<Collider>> riding;
    for (Collider* c : colliders_)
        if (c->body_ == &b) riding.emplace_back(c);
    for (auto& c : riding) {
        if (!c) continue;
        triggers_.endPairsOf(*c);
        if (c) contacts_.endPairsOf(*c);
    }
}

void PhysicsWorld::bodyActivityChanged(Body2D& b) {
    if (!b.body_) return;
    bool on = b.takesPart();
    // Nothing to do when Box2D already agrees, so repeated calls send no extra exits.
    if (b.body_->IsEnabled() == on) return;
    triggers_.carriersChanged();
    if (!on) {
        // Disabling makes Box2D drop the body's contacts; ending the pairs right after sends their
        // exits without waiting for the next step.
        b.body_->SetEnabled(false);
        endPairsOfBody(b);
        return;
    }
    // Applies a pending teleport first, so the body does not come to life at its old place.
    flushBody(b);
    b.body_->SetEnabled(true);
    if (b.body_->GetType() != b2_staticBody) b.body_->SetAwake(true);
}

void PhysicsWorld::bodyTypeChanged(Body2D& b) {
    triggers_.carriersChanged();
    // Box2D works the mass out anew when a body's type changes, so the chosen mass is set again at
    // once.
    applyMass(b);
}

void PhysicsWorld::bodyMassChanged(Body2D& b) {
    if (std::find(massDirty_.begin(), massDirty_.end(), &b) == massDirty_.end())
        massDirty_.push_back(&b);
}

void PhysicsWorld::applyMass(Body2D& b) {
    if (!b.body_ || b.body_->GetType() != b2_dynamicBody) return;
    // Starts from the mass Box2D computes out of the fixtures, so applying this twice does not
    // scale the inertia twice.
    b.body_->ResetMassData();
    b2MassData md;
    b.body_->GetMassData(&md);
    // The fallback avoids a division by zero when no fixture has weight.
    float computed = md.mass > 0 ? md.mass : 1.0f;
    // Inertia grows in proportion to mass: with a computed mass of 4, inertia 2 and a wanted mass
    // of 10, it becomes 5.
    md.I *= b.mass_ / computed;
    md.mass = b.mass_;
    b.body_->SetMassData(&md);
}

void PhysicsWorld::prepareMoves(float dt) {
    for (Body2D* b : moves_) {
        b->moveQueued_ = false;
        b->moveByVelocity_ = false;
        b2Body* body = b->body_;
        if (!body || !body->IsEnabled()) continue;
        Vec2 target = b->moveTarget_;
        float angle = body->GetAngle();
        // Kept so that finishMoves can give the body back the velocity it had before the move.
        b->moveKeptVelocity_ = toVec(body->GetLinearVelocity());
        if (body->GetType() == b2_staticBody) {
            body->SetTransform(toB2(target), angle);
            // Written here because writeBack passes over static bodies.
            writePose(*b, target, angle, false);
            continue;
        }
        Vec2 delta = target - toVec(body->GetPosition());
        body->SetAwake(true);
        if (delta.magnitude() >= 0.99f * b2_maxTranslation) {
            // Farther than Box2D moves a body in one step: place it and hold it there.
            body->SetTransform(toB2(target), angle);
            // moveByVelocity_ stays false, which tells finishMoves to put the body on the target
            // whatever the step did to it.
            body->SetLinearVelocity({0, 0});
            continue;
        }
        // The velocity that covers the distance in one step: 0.5 units in 0.02 seconds gives 25
        // per second.
        Vec2 v = delta / dt;
        if (body->GetType() == b2_dynamicBody) {
            // Undo what this step's integration adds, so the body lands on the target.
            Vec2 pull = gravity() * body->GetGravityScale() + b->stepForce_ / b->mass_;
            // Box2D adds gravity and forces, then divides by 1 + dt * damping; this is the
            // reverse. To rise at 25 with dt 0.02, gravity -9.81 and no damping, the body starts
            // at 25.1962, and the step's pull of -0.1962 brings it to 25.
            v = v * (1.0f + dt * body->GetLinearDamping()) - pull * dt;
        }
        body->SetLinearVelocity(toB2(v));
        b->moveByVelocity_ = true;
    }
}

void PhysicsWorld::finishMoves() {
    for (Body2D* b : moves_) {
        b2Body* body = b->body_;
        if (!body || !body->IsEnabled() || body->GetType() == b2_staticBody) continue;
        Vec2 target = b->moveTarget_;
        Vec2 at = toVec(body->GetPosition());
        // A dynamic body driven by velocity may have been blocked on the way. If it ended 0.001 or
        // more from the target it stays where the solver left it; otherwise it is placed there
        // exactly.
        bool arrived = !b->moveByVelocity_ || body->GetType() == b2_kinematicBody ||
                       (at - target).magnitude() < 1e-3f;
        if (arrived && at != target) body->SetTransform(toB2(target), body->GetAngle());
        // The velocity set for the move was a means to an end; without this the body would fly on
        // with it.
        body->SetLinearVelocity(toB2(b->moveKeptVelocity_));
    }
    moves_.clear();
}

void PhysicsWorld::writeBack() {
    moved_.clear();
    bool nested = false;
    for (Body2D* b : bodies_) {
        // Forces are tallied for a single step, for prepareMoves, so the sum starts again here,
        // for resting bodies too.
        b->stepForce_ = {};
        b2Body* body = b->body_;
        if (!body->IsEnabled() || body->GetType() == b2_staticBody) continue;
        b2Vec2 p = body->GetPosition();
        float a = body->GetAngle();
        // A body that did not move since its pose was last written needs no transform write.
        if (p.x == b->writtenPosition_.x && p.y == b->writtenPosition_.y && a == b->writtenAngle_)
            continue;
        int depth = 0;
        for (SceneObject* o = b->gameObject().parent(); o; o = o->parent()) ++depth;
        // Sorting is skipped when none of the moved bodies has a parent.
        nested |= depth > 0;
        moved_.emplace_back(depth, b);
    }
    // Parents first, so a child's own pose is the last word on it.
    if (nested)
        std::stable_sort(moved_.begin(), moved_.end(),
                         [](const auto& x, const auto& y) { return x.first < y.first; });
    // Entries queued from this point on were touched by the writes below.
    size_t queuedBefore = dirtyEntries_.size();
    for (auto& [depth, b] : moved_) {
        if (!b->body_) continue;
        writePose(*b, toVec(b->body_->GetPosition()), b->body_->GetAngle(), false);
    }
    // A body below one that moved was carried along by the parent's write even if it did not
    // move itself: put it back where its own simulation has it.
    for (size_t i = queuedBefore; i < dirtyEntries_.size(); ++i) {
        Body2D* b = dirtyEntries_[i]->body;
        if (b && b->body_ && b->body_->IsEnabled() && b->body_->GetType() != b2_staticBody &&
            dirtyEntries_[i]->bodyMoved)
            writePose(*b, toVec(b->body_->GetPosition()), b->body_->GetAngle(), true);
    }
}

void PhysicsWorld::step(float dt) {
    // Written as a negated test so that NaN is refused along with zero and negative steps.
    if (!(dt > 0) || !std::isfinite(dt)) return;
    syncTransforms();
    // Runs before the trigger pass and Box2D, so both see the objects' current layers.
    refreshLayers();
    // Box2D tests its contacts' overlaps as the step begins; the pairs it does not track are
    // tested at the same moment.
    triggers_.findPairs(colliders_, settings_.collisionMatrix);
    prepareMoves(dt);
    // While this is set, syncTransforms returns at once, so a query made from inside the step
    // changes nothing.
    stepping_ = true;
    world_->Step(dt, settings_.velocityIterations, settings_.positionIterations);
    stepping_ = false;
    // Before writeBack, so the transforms receive the corrected positions.
    finishMoves();
    writeBack();
    contacts_.deliver();
    triggers_.notify();
}

// ---- colliders ------------------------------------------------------------------------------

Body2D* PhysicsWorld::findBody(const Collider& c) const {
    // The nearest body wins, starting with the collider's own object. Bodies without a Box2D body,
    // such as a refused second one, are passed over.
    for (const SceneObject* o = &c.gameObject(); o; o = o->parent()) {
        Body2D* b = o->getComponent<Body2D>();
        if (b && b->body_ && b->world_ == this) return b;
    }
    return nullptr;
}

void PhysicsWorld::markCollidersBelow(SceneObject& object) {
    for (Collider* c : object.getComponentsInChildren<Collider>(true))
        if (c->world_ == this && c->inWorld_) colliderChanged(*c);
}

void PhysicsWorld::colliderChanged(Collider& c) {
    if (!c.inWorld_) return;
    // Only a mark: several changes between two syncs cost a single rebuild.
    c.needsBuild_ = true;
    if (!c.queued_) {
        c.queued_ = true;
        dirtyColliders_.push_back(&c);
    }
}

void PhysicsWorld::destroyFixtures(Collider& c) {
    // The trigger pass has to let go of the fixtures while they still exist.
    triggers_.forgetFixtures(c);
    if (c.carrier_) {
        // Box2D reports the end of each contact from here. The tracker waits until its next
        // delivery to judge the pair, so a collider rebuilt in place and still touching sends no
        // exit.
        for (int i = 0; i < c.fixtureCount_; ++i) c.carrier_->DestroyFixture(c.fixtures_[i]);
        if (c.body_) bodyMassChanged(*c.body_);
    }
    c.fixtureCount_ = 0;
}

void PhysicsWorld::releaseOwnStatic(Collider& c) {
    if (!c.ownStatic_) return;
    if (c.carrier_ == c.ownStatic_) {
        // Done before DestroyBody, which would free the fixtures and leave the collider's pointers
        // to them dangling.
        destroyFixtures(c);
        c.carrier_ = nullptr;
    }
    world_->DestroyBody(c.ownStatic_);
    c.ownStatic_ = nullptr;
}

void PhysicsWorld::buildCollider(Collider& c) {
    c.needsBuild_ = false;
    // Needs the old carrier, so it comes before carrier_ is reset.
    destroyFixtures(c);
    c.carrier_ = nullptr;
    Body2D* body = findBody(c);
    const Transform& t = c.gameObject().transform();
    Vec2 origin;
    float angle;
    if (body) {
        // The collider now rides a Body2D, so the static body from an earlier build is no longer
        // needed.
        releaseOwnStatic(c);
        c.body_ = body;
        c.carrier_ = body->body_;
        origin = toVec(c.carrier_->GetPosition());
        angle = c.carrier_->GetAngle();
    } else {
        c.body_ = nullptr;
        Vec3 p = t.position();
        angle = zAngleOf(t.rotation());
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(angle)) {
            Log::error("{} on '{}': refused the non-finite transform position ({}, {})",
                       c.kindName(), c.gameObject().name(), floatText(p.x), floatText(p.y));
            // The collider is left with no carrier and no fixtures until syncCollider queues it
            // again after a transform change.
            return;
        }
        origin = {p.x, p.y};
        // The static body is kept across rebuilds and just moved when it already exists.
        if (!c.ownStatic_) {
            b2BodyDef def;
            def.type = b2_staticBody;
            def.position = toB2(origin);
            def.angle = angle;
            c.ownStatic_ = world_->CreateBody(&def);
        } else {
            c.ownStatic_->SetTransform(toB2(origin), angle);
        }
        c.carrier_ = c.ownStatic_;
    }
    ShapeAffine2 basis = ShapeAffine2::intoFrame(origin, angle) * ShapeAffine2::fromMat4(t.localToWorld());
    if (!basis.finite()) {
        Log::error("{} on '{}': refused a non-finite transform scale", c.kindName(),
                   c.gameObject().name());
        return;
    }
    // Remembered for syncCollider, which rebuilds when the current basis differs from this one.
    c.basis_ = basis;
    c.layer_ = CollisionMatrix::index(c.gameObject().layer());
    ShapeSet shapes;
    c.buildShapes(basis, shapes);
    for (int i = 0; i < shapes.count; ++i) {
        // Both shapes are declared outside the branches because def.shape must stay valid until
        // CreateFixture, which makes its own copy.
        b2PolygonShape polygon;
        b2CircleShape circle;
        b2FixtureDef def;
        if (shapes.items[i].kind == ShapePrimitive::Kind::Circle) {
            toBox2d(shapes.items[i], circle);
            def.shape = &circle;
        } else {
            toBox2d(shapes.items[i], polygon);
            def.shape = &polygon;
        }
        def.isSensor = c.trigger_;
        // Triggers add no weight, so they do not shift the body's centre of mass.
        def.density = c.trigger_ ? 0.0f : 1.0f;
        def.friction = c.material_.friction;
        def.restitution = c.material_.bounciness;
        def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
        c.fixtures_[c.fixtureCount_++] = c.carrier_->CreateFixture(&def);
    }
    triggers_.carriersChanged();
    if (body) {
        bodyMassChanged(*body);
        // A sleeping body would not react to its new shape.
        if (c.carrier_->GetType() != b2_staticBody && c.carrier_->IsEnabled())
            c.carrier_->SetAwake(true);
    }
}

void PhysicsWorld::addCollider(Collider& c) {
    if (c.inWorld_) return;
    // Set before colliderChanged, which ignores colliders that are not in the world. The fixtures
    // themselves are made at the next sync.
    c.inWorld_ = true;
    c.index_ = colliders_.size();
    colliders_.push_back(&c);
    c.entry_ = &entryOf(c.gameObject());
    c.entry_->colliders.push_back(&c);
    colliderChanged(c);
}

void PhysicsWorld::removeCollider(Collider& c) {
    if (!c.inWorld_) return;
    c.inWorld_ = false;
    if (c.queued_) {
        // The dirty list holds raw pointers, so the collider must not stay in it.
        eraseValue(dirtyColliders_, &c);
        c.queued_ = false;
    }
    c.needsBuild_ = false;
    destroyFixtures(c);
    releaseOwnStatic(c);
    c.carrier_ = nullptr;
    // The same swap with the last element as in removeBody, here for colliders_.
    Collider* last = colliders_.back();
    colliders_[c.index_] = last;
    last->index_ = c.index_;
    colliders_.pop_back();
    if (PhysicsEntry* e = c.entry_) {
        c.entry_ = nullptr;
        eraseValue(e->colliders, &c);
        dropEntryIfEmpty(*e);
    }
    // Exits last, with the collider out of the simulation but still readable (its body too).
    Ref<Collider> self(&c);
    triggers_.endPairsOf(c);
    // An exit hook of the trigger pass may have destroyed the collider.
    if (self) contacts_.endPairsOf(c);
    // A hook may also have put the collider back into the world, and then its body is left alone.
    if (self && !c.inWorld_) c.body_ = nullptr;
}

void PhysicsWorld::refreshLayers() {
    for (Collider* c : colliders_) {
        int layer = CollisionMatrix::index(c->gameObject().layer());
        if (layer == c->layer_) continue;
        // Updated before Refilter, which makes Box2D ask ShouldCollide again, and that reads this
        // value.
        c->layer_ = layer;
        for (int i = 0; i < c->fixtureCount_; ++i) c->fixtures_[i]->Refilter();
    }
}

// ---- queries --------------------------------------------------------------------------------

bool PhysicsWorld::queryAccepts(const Collider& c, LayerMask layers) const {
    // Layer 2 gives bit 4, which a mask of 5 (layers 0 and 2) accepts; layer 3 gives bit 8, which
    // it refuses. Colliders about to be destroyed are left out although their fixtures still
    // exist.
    return c.inWorld_ && !c.destroyRequested() && (layerBit(c.layer_) & layers) != 0 &&
           (settings_.queriesHitTriggers || !c.trigger_);
}

namespace {

// A collider with several fixtures can be reported more than once but is listed once.
void addUnique(std::vector<Collider*>& out, Collider* c) {
    if (std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
}

bool finite(Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

}  // namespace

std::vector<Collider*> PhysicsWorld::overlapPointAll(Vec2 point, LayerMask layers) {
    std::vector<Collider*> out;
    if (!finite(point)) {
        Log::error("PhysicsWorld: refused an overlap test at the non-finite point ({}, {})",
                   floatText(point.x), floatText(point.y));
        return out;
    }
    // Applies pending transform changes, so the query sees objects where they stand now and not
    // where the last step left them.
    syncTransforms();
    struct Callback : b2QueryCallback {
        PhysicsWorld* world;
        b2Vec2 p;
        LayerMask layers;
        std::vector<Collider*>* out;
        bool ReportFixture(b2Fixture* f) override {
            Collider* c = colliderOf(f);
            // Box2D reports fixtures whose bounding boxes overlap the search box, so the exact
            // shape is tested here.
            if (c && world->queryAccepts(*c, layers) && f->TestPoint(p)) addUnique(*out, c);
            return true;
        }
    } cb;
    cb.world = this;
    cb.p = toB2(point);
    cb.layers = layers;
    cb.out = &out;
    b2AABB box;
    // The search takes a box, so the point gets a small margin. TestPoint still uses the point
    // itself, so the margin adds no hits.
    box.lowerBound = cb.p - b2Vec2(1e-4f, 1e-4f);
    box.upperBound = cb.p + b2Vec2(1e-4f, 1e-4f);
    world_->QueryAABB(&cb, box);
    return out;
}

Collider* PhysicsWorld::overlapPoint(Vec2 point, LayerMask layers) {
    auto all = overlapPointAll(point, layers);
    // The first collider Box2D happened to report, with no order by depth or distance.
    return all.empty() ? nullptr : all.front();
}

template <typename Shape>
void PhysicsWorld::overlapShape(const Shape& shape, LayerMask layers, std::vector<Collider*>& out,
                                bool firstOnly) {
    syncTransforms();
    struct Callback : b2QueryCallback {
        PhysicsWorld* world;
        const b2Shape* shape;
        b2Transform identity;
        LayerMask layers;
        std::vector<Collider*>* out;
        bool firstOnly;
        bool ReportFixture(b2Fixture* f) override {
            Collider* c = colliderOf(f);
            if (!c || !world->queryAccepts(*c, layers)) return true;
            if (!shapesOverlap(*shape, 0, identity, *f->GetShape(), 0,
                               f->GetBody()->GetTransform()))
                return true;
            addUnique(*out, c);
            // Returning false ends the search after the first accepted collider.
            return !firstOnly;
        }
    } cb;
    cb.world = this;
    cb.shape = &shape;
    // The query shape is already in world coordinates, so its transform is the identity.
    cb.identity.SetIdentity();
    cb.layers = layers;
    cb.out = &out;
    cb.firstOnly = firstOnly;
    b2AABB box;
    shape.ComputeAABB(&box, cb.identity, 0);
    world_->QueryAABB(&cb, box);
}

std::vector<Collider*> PhysicsWorld::overlapCircleAll(Vec2 center, float radius, LayerMask layers) {
    std::vector<Collider*> out;
    if (!finite(center) || !std::isfinite(radius)) {
        Log::error("PhysicsWorld: refused an overlap circle at ({}, {}) with radius {}",
                   floatText(center.x), floatText(center.y), floatText(radius));
        return out;
    }
    b2CircleShape circle;
    circle.m_p = toB2(center);
    // A negative radius counts as 0.
    circle.m_radius = std::max(radius, 0.0f);
    overlapShape(circle, layers, out, false);
    return out;
}

Collider* PhysicsWorld::overlapCircle(Vec2 center, float radius, LayerMask layers) {
    auto all = overlapCircleAll(center, radius, layers);
    return all.empty() ? nullptr : all.front();
}

std::vector<Collider*> PhysicsWorld::overlapBoxAll(Vec2 center, Vec2 size, float degrees,
                                                   LayerMask layers) {
    std::vector<Collider*> out;
    if (!finite(center) || !finite(size) || !std::isfinite(degrees)) {
        Log::error("PhysicsWorld: refused an overlap box at ({}, {}) of size ({}, {})",
                   floatText(center.x), floatText(center.y), floatText(size.x), floatText(size.y));
        return out;
    }
    ShapeAffine2 m = ShapeAffine2::intoFrame({0, 0}, -degrees * kDeg2Rad);  // rotation by +degrees
    // The centre is set after the rotation, so the box turns about its own middle.
    m.tx = center.x;
    m.ty = center.y;
    b2PolygonShape box;
    // A negative size gives the same box as its positive counterpart.
    toBox2d(boxPrimitive(m, {0, 0}, {std::fabs(size.x), std::fabs(size.y)}), box);
    overlapShape(box, layers, out, false);
    return out;
}

Collider* PhysicsWorld::overlapBox(Vec2 center, Vec2 size, float degrees, LayerMask layers) {
    auto all = overlapBoxAll(center, size, degrees, layers);
    return all.empty() ? nullptr : all.front();
}

std::vector<RaycastHit> PhysicsWorld::raycastAll(Vec2 origin, Vec2 direction, float distance,
                                                 LayerMask layers) {
    std::vector<RaycastHit> hits;
    if (!finite(origin) || !finite(direction) || !std::isfinite(distance)) {
        Log::error("PhysicsWorld: refused a raycast from ({}, {}) along ({}, {})",
                   floatText(origin.x), floatText(origin.y), floatText(direction.x),
                   floatText(direction.y));
        return hits;
    }
    // Normalised so that distance is in world units: direction (3, 4) with distance 10 ends at (6,
    // 8) from the origin.
    Vec2 dir = direction.normalized();
    distance = std::min(distance, 1e6f);
    if (dir == Vec2{} || distance <= 0) return hits;
    syncTransforms();
    struct Callback : b2RayCastCallback {
        PhysicsWorld* world;
        LayerMask layers;
        float length;
        std::vector<RaycastHit>* hits;
        float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal,
                            float fraction) override {
            Collider* c = colliderOf(f);
            // -1 tells Box2D to go on as if this fixture were not there.
            if (!c || !world->queryAccepts(*c, layers)) return -1;
            RaycastHit h;
            h.collider = c;
            h.point = toVec(point);
            h.normal = toVec(normal);
            h.fraction = fraction;
            h.distance = fraction * length;
            hits->push_back(h);
            // 1 keeps the ray at full length. Returning the fraction would cut it short and lose
            // the colliders behind this one.
            return 1;
        }
    } cb;
    cb.world = this;
    cb.layers = layers;
    cb.length = distance;
    cb.hits = &hits;
    world_->RayCast(&cb, toB2(origin), toB2(origin + dir * distance));
    // Box2D reports hits in no useful order, so they are sorted nearest first; the loop below
    // relies on that to keep each collider's nearest.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        return a.fraction < b.fraction;
    });
    // One hit per collider (a capsule has three shapes): its nearest.
    std::vector<RaycastHit> unique;
    for (const RaycastHit& h : hits) {
        bool seen = std::any_of(unique.begin(), unique.end(),
                                [&](const RaycastHit& u) { return u.collider == h.collider; });
        if (!seen) unique.push_back(h);
    }
    return unique;
}

RaycastHit PhysicsWorld::raycast(Vec2 origin, Vec2 direction, float distance, LayerMask layers) {
    auto hits = raycastAll(origin, direction, distance, layers);
    return hits.empty() ? RaycastHit{} : hits.front();
}

Collider* PhysicsWorld::pointerTarget(Vec3 worldPoint) {
    bool hitTriggers = settings_.queriesHitTriggers;
    // Triggers take pointer hooks whatever the query setting says, so it is switched on for this
    // one query and then put back.
    settings_.queriesHitTriggers = true;
    auto candidates = overlapPointAll(worldPoint.xy(), settings_.pointerLayers);
    settings_.queriesHitTriggers = hitTriggers;
    Collider* best = nullptr;
    float bestZ = 0;
    for (Collider* c : candidates) {
        bool handles = false;
        for (auto& comp : c->gameObject().components())
            if (comp->isActiveAndEnabled() && comp->handlesPointer()) handles = true;
        // A collider without an active pointer handler does not block the ones behind it.
        if (!handles) continue;
        float z = c->gameObject().transform().position().z;
        // With A at z 0 and id 7, B at z 0 and id 9, and C at z -1, C wins; without C, B wins on
        // its higher id. The test on best lets the first candidate in whatever its z.
        if (!best || z < bestZ || (z == bestZ && c->instanceId() > best->instanceId())) {
            best = c;
            bestZ = z;
        }
    }
    return best;
}

}  // namespace engine
