// Registers the area triggers, doors, floor changes, teleports and the NPC saver with their
// scene-data fields and callable methods.
#pragma once

namespace engine {
class ComponentRegistry;
}  // namespace engine

namespace game {

/// Dark, Door, DoorMove, MyAnimationDoor, EnterTrigger, NpcVisibleFix, VisiableText,
/// ToggleTrigger, MapTeleport, TeleportScene, StairMove, NPCSaver, Teleport, TeleportTo,
/// ResetToPosition and NPCSimpleAI.
void registerDoorAndFloorTypes(engine::ComponentRegistry& registry);

}  // namespace game
