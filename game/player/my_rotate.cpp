/*
 * Spins an object at a set rate and carries it round a centre object, two effects switched
 * independently. UpdateMode picks the hook that runs the step, but with OnlyMove set the physics
 * step goes by the state of the Move2 on the same object instead. The orbit is worked out afresh
 * from the object's present position at every step, so the stored working values carry nothing
 * over to the next one.
 */
#include "game/player/my_rotate.h"

#include "engine/core/scene_object.h"
#include "game/player/move2.h"

namespace game {

// The distance is the negated dot product, so dot(normal, p) + distance is zero on the plane. Axis
// (0, 2, 0) through (0, 3, 0) gives normal (0, 1, 0) and distance -3; closestPoint then takes (5,
// 7, 0) down by 4 to (5, 3, 0).
OrbitPlane OrbitPlane::through(engine::Vec3 axis, engine::Vec3 point) {
    OrbitPlane p;
    p.normal = axis.normalized();
    p.distance = -engine::dot(p.normal, point);
    return p;
}

engine::Vec3 OrbitPlane::closestPoint(engine::Vec3 p) const {
    return p - normal * (engine::dot(normal, p) + distance);
}

void MyRotate::onStart() {
    _rotationPlane = OrbitPlane{};
    Move = getComponent<Move2>();
}

void MyRotate::onFrame() {
    if (UpdateMode == UpdateModes::EveryFrame) Rotate();
}

void MyRotate::onLateFrame() {
    if (UpdateMode == UpdateModes::AfterFrame) Rotate();
}

void MyRotate::onStep() {
    if (!OnlyMove) {
        if (UpdateMode == UpdateModes::PhysicsStep) Rotate();
        return;
    }
    if (!Move) {
        // Tied to a walker that is not there: the step does nothing (clear OnlyMove in the scene).
        noController_.warn(
            fmt::format("MyRotate on '{}': OnlyMove is set but the object has no Move2; the "
                        "physics-step spin is skipped",
                        gameObject().name()));
        return;
    }
    const auto state = static_cast<int32_t>(Move->currentState);
    // A state value outside 0 to 3 counts as standing, just as `stay` does.
    if (Move->currentState == PlayerState::stay || state < 0 || state > 3) {
        engine::Transform& t = transform();
        const engine::Quat q = t.rotation();
        t.setRotation(engine::Quat::euler(q.x, q.y, 0));
        return;
    }
    Rotate();
}

void MyRotate::Rotate(bool status) {
    Rotating = status;
}

void MyRotate::Orbit(bool status) {
    Orbiting = status;
}

void MyRotate::ChangeZRotateNegative() {
    RotationSpeed.z = -RotationSpeed.z;
}

void MyRotate::OnlyMoveBool(bool move) {
    OnlyMove = move;
}

void MyRotate::Rotate() {
    if (Rotating)
        transform().rotate(RotationSpeed * time().fixedDeltaTime,
                           RotationSpace == SpinSpace::World);
    if (Orbiting) orbitStep(time().deltaTime);
}

void MyRotate::orbitStep(float dt) {
    if (!OrbitCenterTransform) {
        noCenter_.warn(
            fmt::format("MyRotate on '{}': Orbiting is on without OrbitCenterTransform; no orbit",
                        gameObject().name()));
        return;
    }
    noCenter_.reset();
    engine::Transform& self = transform();
    const engine::Transform& centre = OrbitCenterTransform->transform();
    _orbitCenter = centre.position() + OrbitCenterOffset;
    // With the additive option a centre tilted 90 degrees about z turns the axis (0, 1, 0) into
    // (-1, 0, 0), and the orbit plane tilts with it.
    _worldRotationAxis =
        AdditiveOrbitRotation ? centre.rotation() * OrbitRotationAxis : OrbitRotationAxis;
    _rotationPlane = OrbitPlane::through(_worldRotationAxis, _orbitCenter);
    // Dropping the offset along the axis first makes the radius lie in the orbit plane, whatever
    // height the object starts from.
    _snappedPosition = _rotationPlane.closestPoint(self.position());
    _radius = (_snappedPosition - _orbitCenter).normalized() * OrbitRadius;
    // A zero axis gives no turn (rather than a quaternion that is not a rotation).
    _newRotation = _worldRotationAxis.magnitude() > 1e-5f
                       ? engine::Quat::angleAxis(OrbitRotationSpeed * dt, _worldRotationAxis)
                       : engine::Quat::identity();
    _desiredOrbitPosition = _orbitCenter + _newRotation * _radius;
    // Moves only part of the way, so an object far from its orbit glides in: speed 10 and 0.02 s
    // cover a fifth of the gap. The clamp stops a long frame from passing the target.
    self.setPosition(engine::lerp(self.position(), _desiredOrbitPosition,
                                  engine::clamp(OrbitCorrectionSpeed * dt, 0.0f, 1.0f)));
    _previousPosition = _desiredOrbitPosition;
}

}  // namespace game
