// Collider: the base of the 2D collider shapes (box, circle, capsule): offset, trigger flag,
// material, world bounds, and which body it rides on.
#pragma once

#include <array>
#include <cstdint>

#include "engine/core/component.h"
#include "engine/physics/physics_types.h"
#include "engine/physics/shape_geometry.h"

class b2Body;
class b2Fixture;
class b2DynamicTree;

namespace engine {

class Body2D;
class PhysicsWorld;
struct PhysicsEntry;
class TriggerPass;
class ContactTracker;

/// A collider rides on the nearest Body2D of its object or an ancestor; without one it is
/// static where its object stands. Size, offset, trigger flag and material changes take effect
/// on the next step (or query). Disabling the collider, deactivating its object or destroying
/// it ends its trigger and collision pairs at once, with exits delivered while it is still
/// readable.
///
/// Trigger and collision notifications go to every component of the collider's object, and of
/// its body's object when that is another one, disabled components included (not to objects
/// that are inactive or being destroyed). Inside a notification a component may change,
/// disable or destroy colliders and bodies; pairs ended that way get their exit at once.
class Collider : public Component {
public:
    ~Collider() override;

    /// Centre of the shape in the object's local space.
    Vec2 offset() const { return offset_; }
    void setOffset(Vec2 offset);
    /// A trigger reports overlaps instead of colliding.
    bool isTrigger() const { return trigger_; }
    void setTrigger(bool trigger);
    const PhysicsMaterial& material() const { return material_; }
    /// Friction below 0 reads as 0; bounciness is kept within 0..1.
    void setMaterial(PhysicsMaterial material);

    /// World-space axis-aligned bounds of the shape as it stands now.
    Bounds bounds() const;
    /// True when the world point lies inside the shape as it stands now.
    bool overlapPoint(Vec2 worldPoint) const;
    /// The Body2D this collider rides on, or null when it is static on its own.
    Body2D* attachedBody() const;

    /// The class name used in log lines ("BoxCollider", ...).
    virtual const char* kindName() const = 0;

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

protected:
    Collider() = default;
    /// Appends the collider's primitives, mapped from collider space by `m`.
    virtual void buildShapes(const ShapeAffine2& m, ShapeSet& out) const = 0;
    /// The shape changed: rebuild before the next step.
    void shapeChanged();
    /// Checks a size from a setter: false (with a logged error) when not finite; parts not
    /// above the minimum are raised to it, with one warning per collider.
    bool acceptSize(Vec2& size);
    bool acceptRadius(float& radius);
    /// Logs an error naming the object for a refused value.
    void refuse(const char* what, Vec2 v) const;

private:
    friend class PhysicsWorld;
    friend class TriggerPass;
    friend class ContactTracker;
    void worldShapes(ShapeSet& out) const;

    Vec2 offset_;
    bool trigger_ = false;
    PhysicsMaterial material_;
    bool sizeWarned_ = false;

    // Owned by the physics world.
    PhysicsWorld* world_ = nullptr;
    PhysicsEntry* entry_ = nullptr;
    bool inWorld_ = false;
    Body2D* body_ = nullptr;       // the Body2D ridden on, if any
    b2Body* carrier_ = nullptr;    // the Box2D body holding the fixtures
    b2Body* ownStatic_ = nullptr;  // a static body of its own when no Body2D is found
    std::array<b2Fixture*, 3> fixtures_{};
    std::array<int32_t, 3> stillProxy_{-1, -1, -1};  // the trigger pass's own broad phase
    b2DynamicTree* stillTree_ = nullptr;              // which of its trees holds them
    uint32_t stillOrder_ = 0;                         // its place among the pass's colliders
    int fixtureCount_ = 0;
    ShapeAffine2 basis_;  // collider space to carrier space at the last build
    int layer_ = 0;
    bool needsBuild_ = false;
    bool queued_ = false;
    size_t index_ = 0;
};

}  // namespace engine
