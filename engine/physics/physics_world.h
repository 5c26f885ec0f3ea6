// PhysicsWorld: one scene's Box2D world, its bodies and colliders, the step with its pose
// write-back and notifications, and the overlap and ray queries.
#pragma once

#include <box2d/b2_world_callbacks.h>

#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/math.h"
#include "engine/physics/collider_pointer_pass.h"
#include "engine/physics/contact_tracker.h"
#include "engine/physics/physics_settings.h"
#include "engine/physics/physics_types.h"
#include "engine/physics/trigger_pass.h"

class b2Body;
class b2World;

namespace engine {

class Body2D;
class Collider;
class Scene;
class SceneObject;

/// The physics components of one scene object, reached from its transform's change listener
/// (internal to the physics world).
struct PhysicsEntry {
    SceneObject* object = nullptr;
    Body2D* body = nullptr;
    std::vector<Collider*> colliders;
    bool queued = false;
    bool bodyMoved = false;
    bool collidersMoved = false;
};

/// Made by the PhysicsSystem for every scene and kept in the scene's services; the scene's
/// bodies and colliders find it there. It owns every Box2D body; nobody else destroys one.
class PhysicsWorld {
public:
    PhysicsWorld(Scene& scene, const PhysicsSettings& settings);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    Scene& scene() const { return scene_; }
    Vec2 gravity() const;
    /// Sets the world gravity; a non-finite value is refused with a logged error.
    void setGravity(Vec2 gravity);
    CollisionMatrix& collisionMatrix() { return settings_.collisionMatrix; }
    const PhysicsSettings& settings() const { return settings_; }
    void setQueriesHitTriggers(bool hit) { settings_.queriesHitTriggers = hit; }

    /// One step of `dt` seconds: pending transform writes and collider changes, pending
    /// moves, Box2D, pose write-back, then collision and trigger notifications.
    void step(float dt);
    /// Applies pending transform writes and collider changes now (steps and queries do this
    /// themselves).
    void syncTransforms();

    /// A collider containing the point, or null.
    Collider* overlapPoint(Vec2 point, LayerMask layers = kAllLayers);
    std::vector<Collider*> overlapPointAll(Vec2 point, LayerMask layers = kAllLayers);
    /// A collider overlapping the circle, or null.
    Collider* overlapCircle(Vec2 center, float radius, LayerMask layers = kAllLayers);
    std::vector<Collider*> overlapCircleAll(Vec2 center, float radius,
                                            LayerMask layers = kAllLayers);
    /// A collider overlapping the box (full size, turned by `degrees`), or null.
    Collider* overlapBox(Vec2 center, Vec2 size, float degrees = 0, LayerMask layers = kAllLayers);
    std::vector<Collider*> overlapBoxAll(Vec2 center, Vec2 size, float degrees = 0,
                                         LayerMask layers = kAllLayers);
    /// The first collider along the ray within `distance`; a ray that starts inside a shape
    /// does not hit that shape.
    RaycastHit raycast(Vec2 origin, Vec2 direction, float distance = 1e5f,
                       LayerMask layers = kAllLayers);
    /// Every collider along the ray, nearest first.
    std::vector<RaycastHit> raycastAll(Vec2 origin, Vec2 direction, float distance = 1e5f,
                                       LayerMask layers = kAllLayers);

    /// The collider pointer hooks' state (the PhysicsSystem runs it each frame).
    ColliderPointerPass& pointerPass() { return pointerPass_; }
    /// The pointer target at a world point (see ColliderPointerPass), or null.
    Collider* pointerTarget(Vec3 worldPoint);

    b2World& box2d() { return *world_; }
    size_t triggerPairCount() const { return triggers_.pairCount(); }

private:
    friend class Body2D;
    friend class Collider;

    class LayerFilter : public b2ContactFilter {
    public:
        explicit LayerFilter(const CollisionMatrix& m) : matrix_(m) {}
        bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

    private:
        const CollisionMatrix& matrix_;
    };

    // Bodies.
    void addBody(Body2D& body);
    void removeBody(Body2D& body);
    void bodyActivityChanged(Body2D& body);
    void bodyMassChanged(Body2D& body);
    void bodyTypeChanged(Body2D& body);
    void flushBody(const Body2D& body);
    void applyMass(Body2D& body);
    void endPairsOfBody(Body2D& body);
    // Colliders.
    void addCollider(Collider& collider);
    void removeCollider(Collider& collider);
    void colliderChanged(Collider& collider);
    void buildCollider(Collider& collider);
    void destroyFixtures(Collider& collider);
    void releaseOwnStatic(Collider& collider);
    void markCollidersBelow(SceneObject& object);
    Body2D* findBody(const Collider& collider) const;
    // Transforms.
    PhysicsEntry& entryOf(SceneObject& object);
    PhysicsEntry* findEntry(const SceneObject& object) const;
    void dropEntryIfEmpty(PhysicsEntry& entry);
    void transformChanged(PhysicsEntry& entry);
    void teleportBody(Body2D& body);
    void writePose(Body2D& body, Vec2 position, float radians, bool force);
    void syncCollider(Collider& collider);
    void writeBack();
    void refreshLayers();
    void prepareMoves(float dt);
    void finishMoves();
    template <typename Shape>
    void overlapShape(const Shape& shape, LayerMask layers, std::vector<Collider*>& out,
                      bool firstOnly);
    bool queryAccepts(const Collider& c, LayerMask layers) const;

    Scene& scene_;
    PhysicsSettings settings_;
    LayerFilter filter_;
    TriggerPass triggers_;
    ContactTracker contacts_;
    ColliderPointerPass pointerPass_;
    std::unique_ptr<b2World> world_;

    std::vector<Body2D*> bodies_;
    std::vector<Collider*> colliders_;
    std::unordered_set<Body2D*> members_;  // every Body2D and Collider holding this world
    std::unordered_set<Collider*> memberColliders_;
    std::unordered_map<const SceneObject*, std::unique_ptr<PhysicsEntry>> entries_;
    std::vector<PhysicsEntry*> dirtyEntries_;
    std::vector<Collider*> dirtyColliders_;
    std::vector<Body2D*> moves_;
    std::vector<Body2D*> massDirty_;
    std::vector<std::pair<int, Body2D*>> moved_;
    const SceneObject* writing_ = nullptr;  // the object whose pose write-back is under way
    bool stepping_ = false;
};

/// The scene's physics world, or null when no PhysicsSystem made one.
PhysicsWorld* physicsWorld(Scene& scene);

}  // namespace engine
