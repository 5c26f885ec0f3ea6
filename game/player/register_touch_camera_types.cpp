#include "game/player/register_touch_camera_types.h"

#include "engine/core/component_registry.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/virtual_camera.h"
#include "engine/scene/field_codecs.h"
#include "game/player/buttun_click.h"
#include "game/player/cam_on_sprite.h"
#include "game/player/camera_auto_fit.h"
#include "game/player/camera_movement.h"
#include "game/player/collision_resolver.h"
#include "game/player/demo_follow_mouse.h"
#include "game/player/dungeon_player_controller.h"
#include "game/player/gravity_fix.h"
#include "game/player/mouse_chase.h"
#include "game/player/movement.h"
#include "game/player/pickable_item.h"
#include "game/player/rome_move.h"
#include "game/player/simple_2d_controller.h"

namespace game {

namespace {

void registerCameraRig(engine::ComponentRegistry& registry) {
    registry.add<CameraAutoFit>("CameraAutoFit")
        .field("background", &CameraAutoFit::background)
        .field("confinerCollider", &CameraAutoFit::confinerCollider)
        .method("Fit", &CameraAutoFit::Fit);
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
    registry.add<GravityFix>("GravityFix").field("scale", &GravityFix::scale);
}

void registerWalkers(engine::ComponentRegistry& registry) {
    registry.add<movement>("movement").field("moveSpeed", &movement::moveSpeed);
    registry.add<DemoFollowMouse>("DemoFollowMouse")
        .field("boundaryCollider", &DemoFollowMouse::boundaryCollider)
        .field("followAlways", &DemoFollowMouse::followAlways)
        .method("ChangeCol", &DemoFollowMouse::ChangeCol);
    registry.add<MouseChase>("MouseChase")
        .field("maxSpeed", &MouseChase::maxSpeed)
        .field("acceleration", &MouseChase::acceleration);
    registry.add<Simple2DController>("Simple2DController")
        .field("speed", &Simple2DController::speed);
    registry.add<DungeonPlayerController>("DungeonPlayerController");
    registry.add<ButtunClick>("ButtunClick");
    registry.add<PickableItem>("PickableItem");
    registry.add<CollisionResolver>("CollisionResolver");
}

}  // namespace

void registerTouchAndCameraTypes(engine::ComponentRegistry& registry) {
    registerCameraRig(registry);
    registerAddOns(registry);
    registerWalkers(registry);
}

}  // namespace game
