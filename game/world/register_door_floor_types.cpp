/*
 * Makes the door, floor and trigger components known to the registry, pairing quoted names with
 * member pointers: .field for data, .method for calls. The quoted names are plain strings that the
 * compiler does not tie to the members, so renaming a member leaves its string unchanged, and a
 * string changed here has to change in the scene data as well.
 */
#include "game/world/register_door_floor_types.h"

#include "engine/audio/audio_clip.h"
#include "engine/core/component_registry.h"
#include "engine/physics/box_collider.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/virtual_camera.h"
#include "engine/scene/field_codecs.h"
#include "engine/ui/text.h"
#include "game/world/dark.h"
#include "game/world/door.h"
#include "game/world/door_move.h"
#include "game/world/enter_trigger.h"
#include "game/world/map_teleport.h"
#include "game/world/my_animation_door.h"
#include "game/world/npc_mover.h"
#include "game/world/npc_saver.h"
#include "game/world/npc_simple_ai.h"
#include "game/world/npc_visible_fix.h"
#include "game/world/reset_to_position.h"
#include "game/world/stair_move.h"
#include "game/world/teleport.h"
#include "game/world/teleport_scene.h"
#include "game/world/teleport_to.h"
#include "game/world/toggle_trigger.h"
#include "game/world/visiable_text.h"

namespace game {

void registerDoorAndFloorTypes(engine::ComponentRegistry& registry) {
    // Show and Hide are registered as data, not as calls; the callable entries are the three
    // methods at the end.
    registry.add<Dark>("Dark")
        .field("virtualCamera", &Dark::virtualCamera)
        .field("Show", &Dark::Show)
        .field("Hide", &Dark::Hide)
        .field("DarkTransEnd", &Dark::DarkTransEnd)
        .method("StartMyRoutine", &Dark::StartMyRoutine)
        .method("FadeInObject", &Dark::FadeInObject)
        .method("FadeOutObject", &Dark::FadeOutObject);

    // Field and method names here differ by case alone: "open" and "close" are data, "Open" and
    // "Close" are calls.
    registry.add<Door>("Door")
        .field("open", &Door::open)
        .field("close", &Door::close)
        .method("Open", &Door::Open)
        .method("Close", &Door::Close)
        .method("OpenSound", &Door::OpenSound);

    // "Door" is a field name in this entry, separate from the component type of the same name
    // registered above.
    registry.add<DoorMove>("DoorMove")
        .field("Door", &DoorMove::Door)
        .field("target", &DoorMove::target)
        .field("speed", &DoorMove::speed)
        .field("open", &DoorMove::open)
        .field("close", &DoorMove::close);

    // Has no fields: onStart finds the animation controller on the door's own object, and the
    // state starts as closed.
    registry.add<MyAnimationDoor>("MyAnimationDoor");

    registry.add<EnterTrigger>("EnterTrigger")
        .field("onEnter", &EnterTrigger::onEnter)
        .field("onExit", &EnterTrigger::onExit)
        .field("verticalTransition", &EnterTrigger::verticalTransition);

    // Needs no scene data, since its trigger handlers work on whatever object the collider belongs
    // to.
    registry.add<NpcVisibleFix>("NpcVisibleFix");

    registry.add<VisiableText>("VisiableText")
        .require("CircleCollider")
        .field("targetSpriteRenderer", &VisiableText::targetSpriteRenderer)
        .field("targetText", &VisiableText::targetText);

    registry.add<ToggleTrigger>("ToggleTrigger")
        .field("onTrueEvent", &ToggleTrigger::onTrueEvent)
        .field("onFalseEvent", &ToggleTrigger::onFalseEvent)
        .method("TriggerEvent", &ToggleTrigger::TriggerEvent);

    registry.add<MapTeleport>("MapTeleport")
        .field("CheckTrans", &MapTeleport::CheckTrans)
        .field("DarkTrans", &MapTeleport::DarkTrans)
        .field("PositionFloor", &MapTeleport::PositionFloor)
        .field("parentObject", &MapTeleport::parentObject)
        .field("AnotherFloor", &MapTeleport::AnotherFloor)
        .method("BaseTpMap", &MapTeleport::BaseTpMap)
        .method("ChangeFloor", &MapTeleport::ChangeFloor);

    registry.add<TeleportScene>("TeleportScene")
        .field("thisFloor", &TeleportScene::thisFloor)
        .field("anotherFloor", &TeleportScene::anotherFloor)
        .field("player", &TeleportScene::player)
        .field("virtualCamera", &TeleportScene::virtualCamera)
        .field("trans", &TeleportScene::trans)
        .method("TeleportToOtherFloor", &TeleportScene::TeleportToOtherFloor);

    // Vertical selects the flipping climb, which uses scaleVer; sideways movement uses scale.
    // flip() negates scaleVer before applying it, so a scene value of 3 gives gravity -3 on the
    // first climb and 3 on the next.
    registry.add<StairMove>("StairMove")
        .field("Vertical", &StairMove::Vertical)
        .field("scaleVer", &StairMove::scaleVer)
        .field("scale", &StairMove::scale);

    // The mover is required because both saving and restoring look it up on the same object and
    // give up without it. A key set in the scene is kept as it is; an empty one is replaced in
    // onCreate by a key built from the object's path.
    registry.add<NPCSaver>("NPCSaver").require("NPCMover").field("key", &NPCSaver::key);

    registry.add<Teleport>("Teleport")
        .method("TeleportXiYCherezZapatuyu", &Teleport::TeleportXiYCherezZapatuyu);

    registry.add<TeleportTo>("TeleportTo")
        .field("target", &TeleportTo::target)
        .field("movableObject", &TeleportTo::movableObject)
        .method("MoveToTargetX", &TeleportTo::MoveToTargetX)
        .method("MoveToTargetY", &TeleportTo::MoveToTargetY)
        .method("MoveToTargetXY", &TeleportTo::MoveToTargetXY);

    // homePosition is a world position, so it does not shift when the object's parent moves.
    registry.add<ResetToPosition>("ResetToPosition")
        .field("homePosition", &ResetToPosition::homePosition)
        .method("ResetPosition", &ResetToPosition::ResetPosition);

    // path refers to an NPCMover, a type registered by registerWorldTypes, so a scene using this
    // component needs both registration functions to have run.
    registry.add<NPCSimpleAI>("NPCSimpleAI")
        .field("path", &NPCSimpleAI::path)
        .method("CanMove", &NPCSimpleAI::CanMove);
}

}  // namespace game
