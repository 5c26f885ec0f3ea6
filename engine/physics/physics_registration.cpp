/*
 * Binds the physics components and their fields to the names used in scene data.
 * registerPhysicsTypes adds one builder per component and gives it properties as getter and setter
 * pairs, not raw fields; colliderFields supplies those shared by the three collider types. The
 * template specialisations name the enum values and the fields of the material record.
 */
#include "engine/physics/physics_registration.h"

#include "engine/physics/body2d.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/circle_collider.h"
#include "engine/scene/field_codecs.h"

namespace engine {

template <>
struct EnumNames<BodyType> {
    // Each name is paired with its value explicitly, so reordering the enum does not change what a
    // name means.
    static constexpr std::pair<const char*, BodyType> names[] = {{"Dynamic", BodyType::Dynamic},
                                                                 {"Kinematic", BodyType::Kinematic},
                                                                 {"Static", BodyType::Static}};
};

template <>
struct EnumNames<CapsuleDirection> {
    static constexpr std::pair<const char*, CapsuleDirection> names[] = {
        {"Vertical", CapsuleDirection::Vertical}, {"Horizontal", CapsuleDirection::Horizontal}};
};

template <>
struct RecordSchema<PhysicsMaterial> {
    // Fields are given as member pointers, so one table serves both reading and writing a
    // material.
    static auto fields() {
        return std::make_tuple(recordField("friction", &PhysicsMaterial::friction),
                               recordField("bounciness", &PhysicsMaterial::bounciness));
    }
};

namespace {

// Works on the caller's builder, which goes on to add the fields of its own shape.
template <typename C>
void colliderFields(ComponentRegistry::Builder<C>& b) {
    b.property("offset", &C::offset, &C::setOffset)
        .property("isTrigger", &C::isTrigger, &C::setTrigger)
        .property("material", &C::material, &C::setMaterial);
}

}  // namespace

void registerPhysicsTypes(ComponentRegistry& registry) {
    registry.add<Body2D>("Body2D")
        .property("bodyType", &Body2D::bodyType, &Body2D::setBodyType)
        .property("gravityScale", &Body2D::gravityScale, &Body2D::setGravityScale)
        .property("mass", &Body2D::mass, &Body2D::setMass)
        .property("freezeRotation", &Body2D::freezeRotation, &Body2D::setFreezeRotation)
        .property("simulated", &Body2D::simulated, &Body2D::setSimulated);
    // Kept in a variable because colliderFields takes the builder by non-const reference, which a
    // temporary could not bind to.
    auto box = registry.add<BoxCollider>("BoxCollider");
    colliderFields(box);
    box.property("size", &BoxCollider::size, &BoxCollider::setSize);
    auto circle = registry.add<CircleCollider>("CircleCollider");
    colliderFields(circle);
    circle.property("radius", &CircleCollider::radius, &CircleCollider::setRadius);
    auto capsule = registry.add<CapsuleCollider>("CapsuleCollider");
    colliderFields(capsule);
    capsule.property("size", &CapsuleCollider::size, &CapsuleCollider::setSize)
        .property("direction", &CapsuleCollider::direction, &CapsuleCollider::setDirection);
}

}  // namespace engine
