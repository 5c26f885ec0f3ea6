// Scene data: every type under its scene name with its fields and methods, and a scene that
// wires a few of them together by references, enums and events.
#include <gtest/gtest.h>

#include "engine/core/component_registry.h"
#include "engine/render/virtual_camera.h"
#include "game/player/camera_movement.h"
#include "game/player/demo_follow_mouse.h"
#include "game/player/jump_controller.h"
#include "game/player/my_rotate.h"
#include "game/player/rome_move.h"
#include "tests/game/touch/touch_fixture.h"
#include "tests/support/registration_check.h"

namespace touch_test {
namespace {

// Scene data, events and sequences name these exactly; a renamed member breaks saved scenes.
TEST(TouchRegistrationTest, EveryTypeIsRegisteredUnderItsSceneNames) {
    // Each row holds the scene name, the field names, and the methods with their argument counts.
    // MyRotate lists Rotate twice because the versions with one and with no argument are
    // registered separately, so a scene event can reach either. Odd spellings such as
    // "ButtunClick" are the registered names and have to stay as they are.
    const testing_support::RegisteredType types[] = {
        {"JoystickVisibilityController", {"joystickRoot", "playerTag"}, {}},
        {"MobilePlayerController", {}, {{"UsableUi", 0}}},
        {"CameraAutoFit", {"background", "confinerCollider"}, {{"Fit", 0}}},
        {"CameraController", {"mouseCam", "locationCam", "cursorTarget"}, {}},
        {"RomeMove", {"virtualCamera"}, {{"ChangeActivation", 2}}},
        {"CameraMovement",
         {"target", "followDamping", "smoothing", "maxPosition", "minPosition"},
         {}},
        {"CamOnSprite", {"camera"}, {{"CaptureScreen", 0}}},
        {"HeroDialogueFix",
         {},
         {{"SetKinematicAndEnableTimeline", 0}, {"SetDynamicAndDisableTimeline", 0}}},
        {"GravityFix", {"scale"}, {}},
        {"JumpController",
         {"rb", "maxJumpForce", "jumpTime", "onJumpStart", "onJumpEnd"},
         {{"StartJump", 0}}},
        {"MyRotate",
         {"Rotating", "RotationSpace", "UpdateMode", "RotationSpeed", "Orbiting",
          "AdditiveOrbitRotation", "OrbitCenterTransform", "OrbitCenterOffset", "OrbitRotationAxis",
          "OrbitRotationSpeed", "OrbitRadius", "OrbitCorrectionSpeed", "OnlyMove"},
         {{"Rotate", 1},
          {"Rotate", 0},
          {"Orbit", 1},
          {"ChangeZRotateNegative", 0},
          {"OnlyMoveBool", 1}}},
        {"RotatingCursor", {}, {{"EnableUICursor", 0}, {"DisableUICursor", 0}}},
        {"movement", {"moveSpeed"}, {}},
        {"MouseMove", {"chaseRadius2", "attackRadius2", "objectPos2"}, {{"CheckDistance", 0}}},
        {"DemoFollowMouse", {"boundaryCollider", "followAlways"}, {{"ChangeCol", 1}}},
        {"MouseChase", {"maxSpeed", "acceleration"}, {}},
        {"Simple2DController", {"speed"}, {}},
        {"DungeonPlayerController", {}, {}},
        {"ButtunClick", {}, {}},
        {"PickableItem", {}, {}},
        {"CollisionResolver", {}, {}},
    };
    // The check runs against the registry of a real test world, the same one that loads scenes and
    // calls methods by name below.
    TouchWorld w;
    testing_support::expectRegistered(w.world.registry(), types);
}

// Takes one small scene through loading, a by-name call, an event and a camera follow, so a broken
// reference shows up as wrong behaviour and not just as a missing name.
TEST(TouchRegistrationTest, ASceneWiresTheRigByReferencesEnumsAndEvents) {
    TouchWorld w;
    // The ids tie the objects together. A component reference names both object and type, as in
    // "rb", while "target" on the camera is a plain object id. Enums appear both by name ("World")
    // and by number (2). The onJumpEnd entry names target, component, method and arguments, and
    // its single argument selects the one-argument Rotate.
    w.world.loadJson(R"({"name": "Rig", "objects": [
      {"id": 1, "name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
       "components": [{"type": "Camera"}]},
      {"id": 2, "name": "Area", "position": [4, 1, 0],
       "components": [{"type": "BoxCollider", "size": [2, 2], "isTrigger": true}]},
      {"id": 3, "name": "Follower", "position": [0, 0, 5],
       "components": [{"type": "DemoFollowMouse", "followAlways": false,
                       "boundaryCollider": {"object": 2, "type": "BoxCollider"}}]},
      {"id": 4, "name": "Fan",
       "components": [{"type": "MyRotate", "RotationSpace": "World", "UpdateMode": 2, "OnlyMove": false,
                       "RotationSpeed": [0, 0, 50]}]},
      {"id": 5, "name": "Hero", "tag": "Player",
       "components": [{"type": "Body2D"}, {"type": "BoxCollider"}, {"type": "Move2", "moveSpeed": 40}]},
      {"id": 6, "name": "Jumper",
       "components": [{"type": "JumpController", "rb": {"object": 5, "type": "Body2D"}, "jumpTime": 0.3,
                       "onJumpEnd": [{"target": 4, "component": "MyRotate", "method": "Rotate", "args": [false]}]}]},
      {"id": 7, "name": "Follow Camera", "position": [0, 0, -10],
       "components": [{"type": "CameraMovement", "target": 5, "smoothing": 1,
                       "minPosition": [-1, -1], "maxPosition": [1, 1]}]}
    ]})");
    engine::Scene& scene = w.scene();
    auto* follower = scene.findFirst<game::DemoFollowMouse>();
    ASSERT_NE(follower, nullptr);
    // The scene file puts the follower at (0, 0, 5) and no frame has run yet, so the move, z
    // included, happened while loading.
    EXPECT_EQ(follower->transform().position(), (Vec3{4, 1, 0}))
        << "placed on its boundary's object on creation";
    auto* fan = scene.findFirst<game::MyRotate>();
    ASSERT_NE(fan, nullptr);
    EXPECT_EQ(fan->RotationSpace, game::SpinSpace::World);
    EXPECT_EQ(fan->UpdateMode, game::UpdateModes::PhysicsStep);
    // 50 degrees per second over 0.02 s is 1 degree per step, so two steps give 2. These frames
    // also let the jump controller save the hero's walking rate of 40 before the hop.
    w.frames(2);
    EXPECT_NEAR(fan->transform().eulerAngles().z, 2, 1e-3f);

    auto* jumper = scene.findFirst<game::JumpController>();
    ASSERT_NE(jumper, nullptr);
    // Goes through the registry by name, so the registered method is tested along with the hop
    // itself.
    ASSERT_TRUE(w.world.registry().call(*jumper, "StartJump", {}));
    // A jumpTime of 0.3 makes a hop of six steps, and ten frames leave room for the end event.
    w.frames(10);  // three steps down, three up: the end event turns the fan's spin off
    EXPECT_FALSE(fan->Rotating);
    auto* hero = scene.findFirst<game::Move2>();
    // The hop raised the rate while it ran; 40 is the value from the scene file, restored at the
    // end.
    EXPECT_EQ(hero->moveSpeed, 40);

    // Lies outside the camera's limits on both axes: x = 5 is held at the maximum 1 and y = -3 at
    // the minimum -1. With smoothing at 1, a single frame reaches that point, and the camera keeps
    // its own z of -10.
    hero->transform().setPosition({5, -3, 0});
    w.frames(1);
    EXPECT_EQ(scene.find("Follow Camera")->transform().position(), (Vec3{1, -1, -10}));
}

}  // namespace
}  // namespace touch_test
