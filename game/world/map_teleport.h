// MapTeleport: a trigger that moves an NPC arriving in it, container and all, onto another
// floor; its operations move a map root to a floor position or to the world origin.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {
class BoxCollider;
class SceneObject;
}  // namespace engine

namespace game {

class Dark;

/// Reacts to colliders tagged "NPC" whose parent (the NPC's container) carries an NPCMover.
class MapTeleport : public engine::Component {
public:
    /// Enabled by ChangeFloor.
    engine::Ref<engine::BoxCollider> CheckTrans;
    /// The fade zone whose DarkTransEnd ChangeFloor leaves.
    engine::Ref<Dark> DarkTrans;
    /// Where ChangeFloor puts the map root.
    engine::Vec2 PositionFloor;
    /// The map root that ChangeFloor and BaseTpMap move.
    engine::Ref<engine::SceneObject> parentObject;
    /// The floor that NPCs arriving in the trigger are moved to.
    engine::Ref<engine::SceneObject> AnotherFloor;

    /// Hangs `GG` under the map root, puts the root at the world origin, then detaches `GG` at
    /// the world position the root's move carried it to.
    void BaseTpMap(engine::SceneObject* GG);
    /// Puts the map root at PositionFloor, enables CheckTrans and leaves DarkTrans's
    /// DarkTransEnd.
    void ChangeFloor();

    void onTriggerEnter(engine::Collider& other) override;

private:
    engine::Vec2 BasePos;
};

}  // namespace game
