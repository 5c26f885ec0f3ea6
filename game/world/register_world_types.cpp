/*
 * Makes the character bodies, path movers and helper components known to the registry under the
 * names scene data uses. Each chain adds one type, then its data members and the methods that can
 * be called by name. Members left out, such as running state and cached references, are set by the
 * components themselves. The local aliases R, T and W just shorten the member pointers.
 */
#include "game/world/register_world_types.h"

#include "engine/core/component_registry.h"
#include "engine/render/sprite.h"
#include "engine/scene/field_codecs.h"
#include "game/shared/path_points.h"
#include "game/world/char_move.h"
#include "game/world/char_route_to_object.h"
#include "game/world/my_anim_move_script.h"
#include "game/world/npc_mover.h"
#include "game/world/timeline_mover.h"
#include "game/world/timeline_path_generator.h"
#include "game/world/timle_line_debugger.h"

namespace game {

void registerWorldTypes(engine::ComponentRegistry& registry) {
    // _timeLine is also written at run time: NPCMover's pause sets it to true for the wait and to
    // false afterwards, so the scene's value does not outlast the first pause of a patrol walking
    // this character.
    registry.add<CharMove>("CharMove")
        .field("moveSpeed", &CharMove::moveSpeed)
        .field("controlNpc", &CharMove::controlNpc)
        .field("_timeLine", &CharMove::_timeLine)
        .field("alwaysAnimate", &CharMove::alwaysAnimate)
        .field("up", &CharMove::up)
        .field("down", &CharMove::down)
        .field("left", &CharMove::left)
        .field("right", &CharMove::right)
        .field("Once", &CharMove::Once)
        .method("FixMove", &CharMove::FixMove)
        .method("Timelinemove", &CharMove::Timelinemove)
        .method("LookAt", &CharMove::LookAt)
        .method("Up", &CharMove::Up)
        .method("Down", &CharMove::Down)
        .method("Right", &CharMove::Right)
        .method("Left", &CharMove::Left)
        .method("Jump", &CharMove::Jump);

    using R = CharRouteToObject;
    registry.add<R>("CharRouteToObject")
        .field("target", &R::target)
        .method("Target", &R::Target)
        .method("TargetNull", &R::TargetNull)
        .method("SaveTurn", &R::SaveTurn)
        .method("ReturnAngle", &R::ReturnAngle)
        .method("LookAt", &R::LookAt);

    // TargetPositionIndex is left out because onStart resets it to 0 and NPCSaver restores it from
    // saved games. _moving is exposed, so a patrol can be set to stand still until StartMove(true)
    // is called.
    registry.add<NPCMover>("NPCMover")
        .field("Hero", &NPCMover::Hero)
        .field("PathElements", &NPCMover::PathElements)
        .field("MovementSpeed", &NPCMover::MovementSpeed)
        .field("Loop", &NPCMover::Loop)
        .field("_moving", &NPCMover::_moving)
        .method("StartMove", &NPCMover::StartMove)
        .method("MoveTrue", &NPCMover::MoveTrue)
        .method("SpeedChange", &NPCMover::SpeedChange);

    using T = TimelineMover;
    registry.add<T>("TimelineMover")
        .field("Hero", &T::Hero)
        .field("PathElements", &T::PathElements)
        .field("MovementSpeeds", &T::MovementSpeeds)
        .field("Loop", &T::Loop)
        .field("_moving", &T::_moving)
        .field("InstaMove", &T::InstaMove)
        .method("StartIndexPos", &T::StartIndexPos)
        .method("MoveTrue", &T::MoveTrue)
        .method("ChangeSpeed", &T::ChangeSpeed)
        .method("SetLoop", &T::SetLoop)
        .method("GetSpawnPosition", &T::GetSpawnPosition)
        .method("JumpChar", &T::JumpChar)
        .method("PlayJump", &T::PlayJump)
        .method("SetHeroSprite", &T::SetHeroSprite);

    // The one type in this function marked with editMode.
    registry.add<TimelinePathGenerator>("TimelinePathGenerator")
        .field("timelineMover", &TimelinePathGenerator::timelineMover)
        .field("parentWithSprites", &TimelinePathGenerator::parentWithSprites)
        .method("GenerateTimelinePaths", &TimelinePathGenerator::GenerateTimelinePaths)
        .editMode();

    registry.add<TimleLineDebugger>("TimleLineDebugger")
        .field("onEventTriggered", &TimleLineDebugger::onEventTriggered)
        .method("TriggerEvent", &TimleLineDebugger::TriggerEvent);

    using W = MyAnimMoveScript;
    // PathElements holds PathPoint entries here but NPCPath entries in NPCMover, so the shared
    // field name does not mean a shared element type. The method's registered name is spelled
    // "StarMoves", and callers must use that spelling.
    registry.add<W>("MyAnimMoveScript")
        .field("Hero", &W::Hero)
        .field("PathElements", &W::PathElements)
        .field("MovementSpeed", &W::MovementSpeed)
        .field("MoveThisToChar", &W::MoveThisToChar)
        .method("StarMoves", &W::StarMoves);
}

}  // namespace game
