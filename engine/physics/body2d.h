// Body2D: a rigid body (dynamic, kinematic or static) simulated by the scene's physics world.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/physics/physics_types.h"

class b2Body;

namespace engine {

class PhysicsWorld;
struct PhysicsEntry;

/// The body's pose and its object's transform are one truth: writing the transform (or moving
/// or re-parenting an ancestor) teleports the body before the next step or query, and after
/// each step the body's pose is written back to the transform. Colliders on this object and on
/// descendants without a body of their own move with it.
///
/// Non-finite input (NaN or infinity) never reaches the simulation: the call is refused with
/// a logged error naming the object and the body keeps its last valid state.
class Body2D : public Component {
public:
    Body2D();
    ~Body2D() override;

    BodyType bodyType() const { return type_; }
    void setBodyType(BodyType type);

    /// World position of the body (pending transform writes included).
    Vec2 position() const;
    /// Teleports the body (and its object) to a world position; z is kept.
    void setPosition(Vec2 position);
    /// Rotation about z in degrees (not wrapped).
    float rotation() const;
    /// Teleports the body to a rotation about z in degrees.
    void setRotation(float degrees);

    /// Linear velocity in units per second.
    Vec2 velocity() const;
    void setVelocity(Vec2 velocity);
    /// Angular velocity in degrees per second, counter-clockwise positive (held at 0 while a
    /// dynamic body's rotation is frozen).
    float angularVelocity() const;
    void setAngularVelocity(float degreesPerSecond);

    /// Moves the body to `target` during the next step, arriving there at its end (for a
    /// dynamic body unless something blocks it). The velocity set before or after the call is
    /// kept for later steps; the move wins for this one. The last call before a step counts.
    void movePosition(Vec2 target);
    /// A force over the next step, or an impulse that changes the velocity at once.
    void addForce(Vec2 force, ForceMode mode = ForceMode::Force);

    /// Multiplies the world gravity for this body; negative values pull the other way.
    float gravityScale() const { return gravityScale_; }
    void setGravityScale(float scale);
    /// The body's mass, whatever its colliders' areas (default 1); must be positive.
    float mass() const { return mass_; }
    void setMass(float mass);
    /// When set, contacts never turn the body.
    bool freezeRotation() const { return freezeRotation_; }
    void setFreezeRotation(bool freeze);

    bool isSleeping() const;
    void sleep();
    void wakeUp();

    /// A body that is not simulated takes no part in collisions, triggers or queries.
    bool simulated() const { return simulated_; }
    void setSimulated(bool simulated);

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    friend class PhysicsWorld;
    /// Simulated, enabled, active and not being destroyed.
    bool takesPart() const { return simulated_ && isActiveAndEnabled(); }
    bool refuse(const char* what, Vec2 v) const;
    bool refuse(const char* what, float v) const;

    PhysicsWorld* world_ = nullptr;
    PhysicsEntry* entry_ = nullptr;
    b2Body* body_ = nullptr;
    BodyType type_ = BodyType::Dynamic;
    // Values held until the Box2D body exists (an object that was never active).
    Vec2 velocity_;
    float angularVelocity_ = 0;
    float gravityScale_ = 1;
    float mass_ = 1;
    bool freezeRotation_ = false;
    bool simulated_ = true;
    // A pending movePosition and what the step needs to undo it afterwards.
    bool moveQueued_ = false;
    Vec2 moveTarget_;
    Vec2 moveKeptVelocity_;
    bool moveByVelocity_ = false;
    // Forces added since the last step (the move compensates them).
    Vec2 stepForce_;
    // The pose last written to the transform, to skip bodies that did not move.
    Vec2 writtenPosition_;
    float writtenAngle_ = 0;
    size_t index_ = 0;
};

}  // namespace engine
