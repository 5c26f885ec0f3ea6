/*
 * Makes the touch controls, camera components, player add-ons and simple walkers known to the
 * component registry under fixed names. One public function runs four file-local helpers, one per
 * group, and each helper chains a type's scene fields and callable methods onto its registration.
 * No group refers to another's types. MyRotate and RotatingCursor look for a Move2 at run time,
 * and that type is registered by registerPlayerTypes, so a scene with the hero needs both
 * functions.
 */
#include "game/player/register_touch_camera_types.h"

#include "engine/core/component_registry.h"
#include "engine/physics/body2d.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/virtual_camera.h"
#include "engine/scene/field_codecs.h"
#include "game/player/buttun_click.h"
#include "game/player/cam_on_sprite.h"
#include "game/player/camera_auto_fit.h"
#include "game/player/camera_controller.h"
#include "game/player/camera_movement.h"
#include "game/player/collision_resolver.h"
#include "game/player/demo_follow_mouse.h"
#include "game/player/dungeon_player_controller.h"
#include "game/player/gravity_fix.h"
#include "game/player/hero_dialogue_fix.h"
#include "game/player/joystick_visibility_controller.h"
#include "game/player/jump_controller.h"
#include "game/player/mobile_player_controller.h"
#include "game/player/mouse_chase.h"
#include "game/player/mouse_move.h"
#include "game/player/movement.h"
#include "game/player/my_rotate.h"
#include "game/player/pickable_item.h"
#include "game/player/rome_move.h"
#include "game/player/rotating_cursor.h"
#include "game/player/simple_2d_controller.h"

namespace game {

namespace {

// Strings here and in the helpers below are scene-data names, so they keep their spelling even
// where the C++ name changes.
void registerTouchControls(engine::ComponentRegistry& registry) {
    using J = JoystickVisibilityController;
    registry.add<J>("JoystickVisibilityController")
        .field("joystickRoot", &J::joystickRoot)
        .field("playerTag", &J::playerTag);
    // Offers a method but no fields: scene data can place it and call UsableUi, with nothing to
    // set.
    registry.add<MobilePlayerController>("MobilePlayerController")
        .method("UsableUi", &MobilePlayerController::UsableUi);
}

void registerCameraRig(engine::ComponentRegistry& registry) {
    registry.add<CameraAutoFit>("CameraAutoFit")
        .field("background", &CameraAutoFit::background)
        .field("confinerCollider", &CameraAutoFit::confinerCollider)
        .method("Fit", &CameraAutoFit::Fit);
    registry.add<CameraController>("CameraController")
        .field("mouseCam", &CameraController::mouseCam)
        .field("locationCam", &CameraController::locationCam)
        .field("cursorTarget", &CameraController::cursorTarget);
    // The camera object is the one link a room needs from the scene; the hero is recognised by tag
    // when a collider enters. ChangeActivation is virtual, so a call through this member pointer
    // reaches a subclass's override.
    registry.add<RomeMove>("RomeMove")
        .field("virtualCamera", &RomeMove::virtualCamera)
        .method("ChangeActivation", &RomeMove::ChangeActivation);
    registry.add<CameraMovement>("CameraMovement")
        .field("target", &CameraMovement::target)
        .field("followDamping", &CameraMovement::followDamping)
        .field("smoothing", &CameraMovement::smoothing)
        .field("maxPosition", &CameraMovement::maxPosition)
        .field("minPosition", &CameraMovement::minPosition);
    registry.add<CamOnSprite>("CamOnSprite")
        .field("camera", &CamOnSprite::camera)
        .method("CaptureScreen", &CamOnSprite::CaptureScreen);
}

void registerAddOns(engine::ComponentRegistry& registry) {
    // The two methods are a pair, registered so that scene data can call one before a scripted
    // move and the other after it.
    registry.add<HeroDialogueFix>("HeroDialogueFix")
        .method("SetKinematicAndEnableTimeline", &HeroDialogueFix::SetKinematicAndEnableTimeline)
        .method("SetDynamicAndDisableTimeline", &HeroDialogueFix::SetDynamicAndDisableTimeline);
    registry.add<GravityFix>("GravityFix").field("scale", &GravityFix::scale);
    registry.add<JumpController>("JumpController")
        .field("rb", &JumpController::rb)
        .field("maxJumpForce", &JumpController::maxJumpForce)
        .field("jumpTime", &JumpController::jumpTime)
        .field("onJumpStart", &JumpController::onJumpStart)
        .field("onJumpEnd", &JumpController::onJumpEnd)
        .method("StartJump", &JumpController::StartJump);
    using R = MyRotate;
    // Rotate has two overloads, and a bare &R::Rotate would be ambiguous, so each cast selects
    // one: with a bool it switches the spin, without arguments it performs a step. Both are
    // registered under the same name and differ only in their parameters. Move and the
    // underscore-prefixed working values are left out because onStart and the orbit step fill
    // them. The names of the two enum types' values are listed in the EnumNames specialisations in
    // my_rotate.h, so a new enum value needs an entry there as well.
    registry.add<R>("MyRotate")
        .field("Rotating", &R::Rotating)
        .field("RotationSpace", &R::RotationSpace)
        .field("UpdateMode", &R::UpdateMode)
        .field("RotationSpeed", &R::RotationSpeed)
        .field("Orbiting", &R::Orbiting)
        .field("AdditiveOrbitRotation", &R::AdditiveOrbitRotation)
        .field("OrbitCenterTransform", &R::OrbitCenterTransform)
        .field("OrbitCenterOffset", &R::OrbitCenterOffset)
        .field("OrbitRotationAxis", &R::OrbitRotationAxis)
        .field("OrbitRotationSpeed", &R::OrbitRotationSpeed)
        .field("OrbitRadius", &R::OrbitRadius)
        .field("OrbitCorrectionSpeed", &R::OrbitCorrectionSpeed)
        .field("OnlyMove", &R::OnlyMove)
        .method("Rotate", static_cast<void (R::*)(bool)>(&R::Rotate))
        .method("Rotate", static_cast<void (R::*)()>(&R::Rotate))
        .method("Orbit", &R::Orbit)
        .method("ChangeZRotateNegative", &R::ChangeZRotateNegative)
        .method("OnlyMoveBool", &R::OnlyMoveBool);
    // No fields, because the component finds the hero and the cursor image by the tags "Player"
    // and "Cursor".
    registry.add<RotatingCursor>("RotatingCursor")
        .method("EnableUICursor", &RotatingCursor::EnableUICursor)
        .method("DisableUICursor", &RotatingCursor::DisableUICursor);
}

void registerWalkers(engine::ComponentRegistry& registry) {
    // The type name is lower case, like the class. Only the speed is scene data: onStart finds the
    // body on the same object, and moveInput is overwritten every frame.
    registry.add<movement>("movement").field("moveSpeed", &movement::moveSpeed);
    registry.add<MouseMove>("MouseMove")
        .field("chaseRadius2", &MouseMove::chaseRadius2)
        .field("attackRadius2", &MouseMove::attackRadius2)
        .field("objectPos2", &MouseMove::objectPos2)
        .method("CheckDistance", &MouseMove::CheckDistance);
    registry.add<DemoFollowMouse>("DemoFollowMouse")
        .field("boundaryCollider", &DemoFollowMouse::boundaryCollider)
        .field("followAlways", &DemoFollowMouse::followAlways)
        .method("ChangeCol", &DemoFollowMouse::ChangeCol);
    registry.add<MouseChase>("MouseChase")
        .field("maxSpeed", &MouseChase::maxSpeed)
        .field("acceleration", &MouseChase::acceleration);
    registry.add<Simple2DController>("Simple2DController")
        .field("speed", &Simple2DController::speed);
    // This type and the three after it have neither fields nor methods to offer; registering the
    // name is what lets scene data attach them.
    registry.add<DungeonPlayerController>("DungeonPlayerController");
    registry.add<ButtunClick>("ButtunClick");
    registry.add<PickableItem>("PickableItem");
    registry.add<CollisionResolver>("CollisionResolver");
}

}  // namespace

// The single entry point; a new type added to one of the helpers needs no further change here.
void registerTouchAndCameraTypes(engine::ComponentRegistry& registry) {
    registerTouchControls(registry);
    registerCameraRig(registry);
    registerAddOns(registry);
    registerWalkers(registry);
}

}  // namespace game
