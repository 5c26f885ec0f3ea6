/*
 * Passes a body's settings on to its Box2D body while there is one and also keeps them in fields,
 * so setters work before it exists. Pose writes go to the transform instead, and pose reads first
 * have the world flush the pending write. onCreate finds the world and registers the body,
 * enabling and disabling only report a change of activity, and onDestroy unregisters it and clears
 * the world pointer. Angles are degrees here and radians in Box2D.
 */
#include "engine/physics/body2d.h"

#include <box2d/b2_body.h>

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/number_text.h"
#include "engine/core/scene.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/pose.h"

namespace engine {

namespace {

b2BodyType toBox2d(BodyType t) {
    switch (t) {
        case BodyType::Dynamic:
            return b2_dynamicBody;
        case BodyType::Kinematic:
            return b2_kinematicBody;
        case BodyType::Static:
            return b2_staticBody;
    }
    return b2_dynamicBody;
}

bool finite(Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

}  // namespace

Body2D::Body2D() = default;

// world_ is still set here if onDestroy did not run; the erase then keeps the world from holding a
// pointer to a deleted body.
Body2D::~Body2D() {
    if (world_) world_->members_.erase(this);
}

// True tells the caller to stop. The numeric setters ask before they change anything, so a refused
// value leaves the field and Box2D as they were; one bad part, as in (3, NaN), refuses the whole
// vector.
bool Body2D::refuse(const char* what, Vec2 v) const {
    if (finite(v)) return false;
    Log::error("Body2D on '{}': refused the non-finite {} ({}, {})", gameObject().name(), what,
               floatText(v.x), floatText(v.y));
    return true;
}

bool Body2D::refuse(const char* what, float v) const {
    if (std::isfinite(v)) return false;
    Log::error("Body2D on '{}': refused the non-finite {} {}", gameObject().name(), what,
               floatText(v));
    return true;
}

void Body2D::onCreate() {
    world_ = physicsWorld(scene());
    if (!world_) {
        Log::error(
            "Body2D on '{}': the scene has no physics world (add a PhysicsSystem to the "
            "engine before making the scene)",
            gameObject().name());
        return;
    }
    world_->addBody(*this);
}

void Body2D::onEnable() {
    if (world_) world_->bodyActivityChanged(*this);
}

void Body2D::onDisable() {
    if (world_) world_->bodyActivityChanged(*this);
}

void Body2D::onDestroy() {
    if (!world_) return;
    world_->removeBody(*this);
    world_ = nullptr;
}

void Body2D::setBodyType(BodyType type) {
    if (type == type_) return;
    type_ = type;
    if (!body_) return;
    body_->SetType(toBox2d(type));
    // Re-placing the body where it is asks Box2D to find its new contacts as the next step
    // begins, so pairs kept across the change see no gap.
    body_->SetTransform(body_->GetPosition(), body_->GetAngle());
    world_->bodyTypeChanged(*this);
    if (type != BodyType::Static && body_->IsEnabled()) body_->SetAwake(true);
}

Vec2 Body2D::position() const {
    if (!body_) return transform().position().xy();
    // After setPosition({3, 4}) Box2D may still hold the old place; flushing first makes this
    // return (3, 4).
    world_->flushBody(*this);
    b2Vec2 p = body_->GetPosition();
    return {p.x, p.y};
}

void Body2D::setPosition(Vec2 position) {
    if (refuse("position", position)) return;
    Transform& t = transform();
    Vec3 now = t.position();
    t.setPosition({position.x, position.y, std::isfinite(now.z) ? now.z : 0.0f});
}

float Body2D::rotation() const {
    if (!body_) return zAngleOf(transform().rotation()) * kRad2Deg;
    world_->flushBody(*this);
    return body_->GetAngle() * kRad2Deg;
}

void Body2D::setRotation(float degrees) {
    if (refuse("rotation", degrees)) return;
    Transform& t = transform();
    t.setRotation(withZAngle(t.rotation(), degrees * kDeg2Rad));
}

Vec2 Body2D::velocity() const {
    // The field answers only until the body exists; afterwards gravity and contacts change the
    // velocity inside Box2D.
    if (!body_) return velocity_;
    b2Vec2 v = body_->GetLinearVelocity();
    return {v.x, v.y};
}

void Body2D::setVelocity(Vec2 velocity) {
    if (refuse("velocity", velocity)) return;
    velocity_ = velocity;
    if (body_) body_->SetLinearVelocity({velocity.x, velocity.y});
}

float Body2D::angularVelocity() const {
    return body_ ? body_->GetAngularVelocity() * kRad2Deg : angularVelocity_;
}

void Body2D::setAngularVelocity(float degreesPerSecond) {
    if (refuse("angular velocity", degreesPerSecond)) return;
    // A body with frozen rotation never turns, whoever asks.
    if (freezeRotation_ && type_ == BodyType::Dynamic) degreesPerSecond = 0;
    angularVelocity_ = degreesPerSecond;
    if (body_) body_->SetAngularVelocity(degreesPerSecond * kDeg2Rad);
}

void Body2D::movePosition(Vec2 target) {
    if (refuse("move target", target)) return;
    if (!world_ || !body_ || !takesPart()) return;
    // A second call before the step replaces the target but adds no second queue entry: moves to
    // (1, 0) and then (2, 0) queue the body once, with target (2, 0).
    moveTarget_ = target;
    if (!moveQueued_) {
        moveQueued_ = true;
        world_->moves_.push_back(this);
    }
}

void Body2D::addForce(Vec2 force, ForceMode mode) {
    if (refuse("force", force)) return;
    // Box2D ignores forces on bodies that are not dynamic, so leaving here keeps stepForce_ to
    // forces that were really applied.
    if (!body_ || !takesPart() || type_ != BodyType::Dynamic) return;
    if (mode == ForceMode::Impulse) {
        body_->ApplyLinearImpulseToCenter({force.x, force.y}, true);
    } else {
        body_->ApplyForceToCenter({force.x, force.y}, true);
        stepForce_ += force;
    }
}

void Body2D::setGravityScale(float scale) {
    if (refuse("gravity scale", scale)) return;
    gravityScale_ = scale;
    if (!body_) return;
    body_->SetGravityScale(scale);
    // Box2D does not wake a body when its gravity scale changes, so a sleeping one would stay at
    // rest under the new gravity.
    if (type_ == BodyType::Dynamic && body_->IsEnabled()) body_->SetAwake(true);
}

void Body2D::setMass(float mass) {
    if (refuse("mass", mass)) return;
    if (mass <= 0) {
        Log::error("Body2D on '{}': refused the mass {}; a mass must be above 0",
                   gameObject().name(), floatText(mass));
        return;
    }
    mass_ = mass;
    if (body_) world_->applyMass(*this);
}

void Body2D::setFreezeRotation(bool freeze) {
    freezeRotation_ = freeze;
    if (!body_) return;
    // SetFixedRotation stops the spin and recomputes the mass from the fixtures, so applyMass has
    // to follow to bring back the mass that was set.
    body_->SetFixedRotation(freeze);
    world_->applyMass(*this);
}

bool Body2D::isSleeping() const {
    return body_ && !body_->IsAwake();
}

void Body2D::sleep() {
    if (body_) body_->SetAwake(false);
}

void Body2D::wakeUp() {
    if (body_ && type_ != BodyType::Static) body_->SetAwake(true);
}

void Body2D::setSimulated(bool simulated) {
    if (simulated == simulated_) return;
    simulated_ = simulated;
    // Takes the same path as enabling and disabling, since takesPart() needs both: a disabled body
    // stays out even when simulated becomes true.
    if (world_) world_->bodyActivityChanged(*this);
}

}  // namespace engine
