// MyRotate: spins and orbits its object; on the hero it can spin only while the hero walks and
// stand the object upright while the hero stands.
#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/scene/field_codecs.h"
#include "game/player/warn_once.h"

namespace game {

class Move2;

/// The axes a spin turns about.
enum class SpinSpace : int32_t { World = 0, Self = 1 };

/// When the spin and orbit run: each frame, after every frame's updates, or each physics step.
enum class UpdateModes : int32_t { EveryFrame = 0, AfterFrame = 1, PhysicsStep = 2 };

/// A plane given by its unit normal and its signed distance from the origin.
struct OrbitPlane {
    engine::Vec3 normal;
    float distance = 0;
    /// The plane through `point` with the unit vector of `axis` as its normal.
    static OrbitPlane through(engine::Vec3 axis, engine::Vec3 point);
    /// The point of the plane closest to `p`.
    engine::Vec3 closestPoint(engine::Vec3 p) const;
};

class MyRotate : public engine::Component {
public:
    bool Rotating = true;
    SpinSpace RotationSpace = SpinSpace::Self;
    UpdateModes UpdateMode = UpdateModes::EveryFrame;
    /// Degrees per second about x, y and z.
    engine::Vec3 RotationSpeed{100, 0, 0};
    bool Orbiting = false;
    /// The orbit axis turns with the centre object.
    bool AdditiveOrbitRotation = false;
    engine::Ref<engine::SceneObject> OrbitCenterTransform;
    engine::Vec3 OrbitCenterOffset;
    engine::Vec3 OrbitRotationAxis{0, 1, 0};
    /// Degrees per second.
    float OrbitRotationSpeed = 10;
    float OrbitRadius = 3;
    /// How fast the object closes in on its orbit point, per second.
    float OrbitCorrectionSpeed = 10;
    /// Tie the physics-step spin to the hero's walking.
    bool OnlyMove = true;
    /// The player controller on the same object (none when absent).
    engine::Ref<Move2> Move;

    // Working values of the last orbit step.
    engine::Vec3 _orbitCenter;
    engine::Vec3 _worldRotationAxis;
    OrbitPlane _rotationPlane;
    engine::Vec3 _snappedPosition;
    engine::Vec3 _radius;
    engine::Vec3 _desiredOrbitPosition;
    engine::Vec3 _previousPosition;
    engine::Quat _newRotation;

    void onStart() override;
    void onFrame() override;
    void onStep() override;
    void onLateFrame() override;

    /// Turns the spin on or off.
    virtual void Rotate(bool status);
    /// Turns the orbit on or off.
    virtual void Orbit(bool status);
    /// One spin-and-orbit step: the spin by the fixed step length, the orbit by the frame time of
    /// the calling hook.
    virtual void Rotate();
    /// Reverses the spin about z.
    void ChangeZRotateNegative();
    void OnlyMoveBool(bool move);

private:
    void orbitStep(float dt);
    WarnOnce noController_;
    WarnOnce noCenter_;
};

}  // namespace game

template <>
struct engine::EnumNames<game::SpinSpace> {
    static constexpr std::pair<const char*, game::SpinSpace> names[] = {
        {"World", game::SpinSpace::World}, {"Self", game::SpinSpace::Self}};
};

template <>
struct engine::EnumNames<game::UpdateModes> {
    static constexpr std::pair<const char*, game::UpdateModes> names[] = {
        {"EveryFrame", game::UpdateModes::EveryFrame},
        {"AfterFrame", game::UpdateModes::AfterFrame},
        {"PhysicsStep", game::UpdateModes::PhysicsStep}};
};
