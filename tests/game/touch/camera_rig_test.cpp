// Camera rig: fitting a background at several aspect ratios (and on a zero-sized screen), the
// room trigger, ranking by input device, the bounded follow camera and the per-frame capture.
#include <gtest/gtest.h>

#include <cmath>

#include "dialogue/input_device_manager.h"
#include "engine/input/action.h"
#include "engine/render/render_device.h"
#include "engine/render/scene_renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/render/virtual_camera.h"
#include "game/player/cam_on_sprite.h"
#include "game/player/camera_auto_fit.h"
#include "game/player/camera_controller.h"
#include "game/player/camera_movement.h"
#include "game/player/rome_move.h"
#include "tests/game/touch/touch_fixture.h"

namespace touch_test {
namespace {

/// A sprite renderer showing a w × h unit sprite (one pixel per unit) of one colour.
engine::SpriteRenderer& background(TouchWorld& w, Vec2 size,
                                   engine::Color colour = engine::Color::white()) {
    // A texture needs at least one pixel a side, so a size below 1 is raised to 1. Larger sizes
    // are cut to whole pixels while the sprite's rectangle keeps the given size, so whole numbers
    // are the ones to pass.
    auto texture = engine::Texture::create(std::max(1, int(size.x)), std::max(1, int(size.y)));
    texture->fill(colour);
    texture->apply();
    auto* r = w.object("Background").addComponent<engine::SpriteRenderer>();
    // At 1 pixel per unit a {20, 10} sprite measures 20 × 10 world units, and the centre pivot
    // spreads it evenly around the object. The expected camera sizes are worked out from these
    // measures.
    r->sprite =
        engine::Sprite::create(texture, {0, 0, size.x, size.y}, engine::pivots::center, 1.0f);
    return *r;
}

class CameraAutoFitTest : public ::testing::Test {
public:
    // The screen size is process-wide, so the sizes set by these tests must not reach the next
    // one.
    ~CameraAutoFitTest() override { engine::Screen::setSize({1280, 720}); }
    // Puts the virtual camera and its fitter on one object and runs no frame, so a test can still
    // set fields such as confinerCollider before the fitter starts. The starting size of 3 matches
    // none of the expected fits, so reading 3 later means the view was left alone.
    game::CameraAutoFit& fitRig(engine::SpriteRenderer* back) {
        engine::SceneObject& o = w.object("Room Camera");
        vcam = o.addComponent<engine::VirtualCamera>();
        vcam->orthographicSize = 3;
        auto* fit = o.addComponent<game::CameraAutoFit>();
        fit->background = back;
        return *fit;
    }
    TouchWorld w;
    engine::VirtualCamera* vcam = nullptr;
};

TEST_F(CameraAutoFitTest, ShowsTheWholeBackgroundAtEveryAspect) {
    struct Case {
        const char* name;
        engine::PixelSize screen;
        float size;
    };
    // The orthographic size is half the view's height, and the expected value is the larger of two
    // needs: half the background's height (5) and half its width over the aspect (10 / aspect). At
    // 1920 × 1080 the second is 10 / 1.778 = 5.625 and wins; at 2400 × 1080 it is 4.5, so 5 wins.
    const Case cases[] = {
        {"16:9, narrower than the 2:1 background: bands above and below", {1920, 1080}, 5.625f},
        {"wider than the background: bands beside it", {2400, 1080}, 5.0f},
        {"exactly 2:1: width-fitted", {2000, 1000}, 5.0f},
        {"portrait", {1080, 1920}, 0.5f * 20 / (1080.0f / 1920.0f)},
        {"a 4:3 screen", {1024, 768}, 7.5f},
    };
    w.camera();
    engine::SpriteRenderer& back = background(w, {20, 10});
    // This differs from the first case's size, so that case too is a change of size and exercises
    // the refit.
    engine::Screen::setSize({640, 480});
    fitRig(&back);
    w.frames(1);
    for (const Case& c : cases) {
        engine::Screen::setSize(c.screen);
        w.frames(1);  // the size change refits in the next frame
        EXPECT_NEAR(vcam->orthographicSize, c.size, 1e-4f) << c.name;
    }
}

TEST_F(CameraAutoFitTest, ZeroSizesLeaveTheViewAloneAndTheNextChangeRefits) {
    struct Case {
        const char* name;
        engine::PixelSize screen;
        float size;
    };
    w.camera();
    engine::SpriteRenderer& back = background(w, {20, 10});
    engine::Screen::setSize({0, 0});
    fitRig(&back);
    w.frames(1);
    EXPECT_EQ(vcam->orthographicSize, 3.0f) << "a zero-sized screen is not fitted";
    // The cases build on one another: a size without height or width keeps the last good fit,
    // which is 3 before the first real screen and 5 after it.
    const Case cases[] = {
        {"no height", {1280, 0}, 3.0f},
        {"a real size again refits", {2400, 1080}, 5.0f},
        {"no width", {0, 1080}, 5.0f},
    };
    for (const Case& c : cases) {
        engine::Screen::setSize(c.screen);
        w.frames(1);
        EXPECT_EQ(vcam->orthographicSize, c.size) << c.name;
        // A zero width makes the aspect 0 and a zero height leaves it undefined, so a fit computed
        // from either could turn infinite or not-a-number and spoil the camera.
        EXPECT_TRUE(std::isfinite(vcam->orthographicSize)) << c.name;
    }
}

TEST_F(CameraAutoFitTest, AFlatBackgroundOrNoCameraIsNotFitted) {
    engine::SpriteRenderer& flat = background(w, {20, 10});
    flat.sprite = nullptr;  // bounds of a point: zero width and height
    fitRig(&flat);
    w.frames(2);
    EXPECT_EQ(vcam->orthographicSize, 3.0f) << "no main camera yet";
    // Having nothing to fit is treated as an ordinary state, so it is passed over without a
    // message.
    EXPECT_EQ(w.log.count(engine::LogLevel::Warning) + w.log.count(engine::LogLevel::Error), 0);
}

TEST_F(CameraAutoFitTest, HandsTheConfinerTheCollidersShape) {
    w.camera();
    engine::SpriteRenderer& back = background(w, {20, 10});
    engine::BoxCollider& bounds = w.zone("Bounds", {1, 2}, {20, 10});
    game::CameraAutoFit& fit = fitRig(&back);
    // Set before the first frame, so the fitter has the collider when it starts.
    fit.confinerCollider = &bounds;
    w.frames(1);
    // Stops the test here if no shape was handed over, since the next line dereferences it.
    ASSERT_NE(vcam->confiner(), nullptr);
    engine::Rect r = vcam->confiner()->bounds();
    // The rectangle starts at its lower left corner: centre (1, 2) less half of 20 × 10 gives (-9,
    // -3).
    EXPECT_NEAR(r.x, -9, 1e-4f);
    EXPECT_NEAR(r.y, -3, 1e-4f);
    EXPECT_NEAR(r.width, 20, 1e-4f);
    EXPECT_NEAR(r.height, 10, 1e-4f);
}

TEST(RomeMoveTest, OnlyTheHerosSolidColliderSwitchesTheRoomCamera) {
    TouchWorld w;
    engine::SceneObject& roomCam = w.object("Room Cam");
    // The room camera starts switched off, so an active one later is the trigger's doing.
    roomCam.setActive(false);
    engine::BoxCollider& room = w.zone("Room", {0, 0}, {4, 4});
    auto* rome = room.gameObject().addComponent<game::RomeMove>();
    rome->virtualCamera = &roomCam;
    // Both bodies start well outside the room, which reaches 2 units from the origin. The last
    // argument makes this one a sensor and the next one solid.
    engine::Body2D& sensor = w.taggedBody("Hero sensor", {10, 0}, true);
    engine::Body2D& solid = w.taggedBody("Hero body", {10, 5}, false);
    w.frames(1);

    struct Case {
        const char* name;
        std::function<void()> act;
        bool active;
    };
    // The order matters, as each case starts from the state the last one left. The sensor is still
    // inside when the solid collider enters, and its leaving must not switch the camera off. In
    // the last case the hero is still in the room, so disabling the component has to switch the
    // camera off without any exit.
    const Case cases[] = {
        {"the sensor enters: nothing",
         [&] {
             sensor.setPosition({0, 0});
         },
         false},
        {"the solid collider enters",
         [&] {
             solid.setPosition({0.5f, 0});
         },
         true},
        {"the sensor leaves: nothing",
         [&] {
             sensor.setPosition({10, 0});
         },
         true},
        {"the solid collider leaves",
         [&] {
             solid.setPosition({10, 5});
         },
         false},
        {"it enters again",
         [&] {
             solid.setPosition({0, 0.5f});
         },
         true},
        {"the room is disabled", [&] { rome->setEnabled(false); }, false},
    };
    for (const Case& c : cases) {
        c.act();
        // Moving a body reports nothing by itself; the enter or leave reaches the trigger during
        // the frame.
        w.frames(1);
        EXPECT_EQ(roomCam.activeSelf(), c.active) << c.name;
    }
}

TEST(RomeMoveTest, ChangeActivationSetsTheComponentsObject) {
    TouchWorld w;
    engine::SceneObject& target = w.object("Target");
    auto* marker = target.addComponent<engine::VirtualCamera>();
    auto* rome = w.object("Room").addComponent<game::RomeMove>();
    // The component serves as a handle to its object: the whole object is switched, and it can be
    // switched on again through the same component while inactive.
    rome->ChangeActivation(marker, false);
    EXPECT_FALSE(target.activeSelf());
    rome->ChangeActivation(marker, true);
    EXPECT_TRUE(target.activeSelf());
    rome->ChangeActivation(nullptr, false);  // nothing to switch
}

// The members are public because the case lambdas reach them through a reference to this class.
// Protected members could not be reached that way from the class TEST_F derives.
class CameraControllerTest : public ::testing::Test {
public:
    CameraControllerTest() {
        w.camera();
        mouseCam = w.object("Mouse Cam").addComponent<engine::VirtualCamera>();
        locationCam = w.object("Location Cam").addComponent<engine::VirtualCamera>();
        // Starts at depth 5, so a later z of 0 shows that the controller moved it onto the plane.
        cursor = &w.object("Cursor Target", {0, 0, 5});
    }
    // Built on demand and not in the constructor, so a test can first create an input device
    // manager, or leave it out.
    game::CameraController& controller() {
        auto* c = w.object("Camera Controller").addComponent<game::CameraController>();
        c->mouseCam = mouseCam;
        c->locationCam = locationCam;
        c->cursorTarget = cursor;
        return *c;
    }
    TouchWorld w;
    engine::VirtualCamera* mouseCam = nullptr;
    engine::VirtualCamera* locationCam = nullptr;
    engine::SceneObject* cursor = nullptr;
};

TEST_F(CameraControllerTest, TheCurrentDeviceRanksTheLocationCamera) {
    auto* devices = w.object("Input Devices").addComponent<dialogue::InputDeviceManager>();
    controller();
    struct Case {
        const char* name;
        std::function<void(CameraControllerTest&)> use;
        int location;
    };
    // The location camera gets 10 while the mouse is the current device and 11 for keyboard, touch
    // and gamepad. The mouse camera is held at 12 in each case. Later cases release the key or end
    // the touch of the one before, so the new input decides the device.
    const Case cases[] = {
        {"the mouse moves",
         [](auto& t) {
             t.w.feed.moveMouse({100, 100});
         },
         10},
        {"a key goes down", [](auto& t) { t.w.feed.press(engine::Key::A); }, 11},
        {"a mouse button goes down",
         [](auto& t) {
             t.w.feed.release(engine::Key::A);
             t.w.feed.mouseButton(engine::MouseButton::Left, true);
         },
         10},
        {"a touch begins",
         [](auto& t) {
             t.w.feed.touchBegin(1, {50, 50});
         },
         11},
        {"a gamepad button goes down",
         [](auto& t) {
             t.w.feed.touchEnd(1, {50, 50});
             t.w.feed.padButton(engine::GamepadButton::South, true);
         },
         11},
    };
    for (const Case& c : cases) {
        c.use(*this);
        w.frames(1);
        w.frames(1);  // the device seen in a frame ranks the cameras from the next one on
        EXPECT_EQ(locationCam->priority, c.location)
            << c.name << " (device " << dialogue::inputDeviceKindName(devices->currentDevice())
            << ")";
        EXPECT_EQ(mouseCam->priority, 12) << c.name;
    }
}

TEST_F(CameraControllerTest, TheCursorTargetFollowsThePointerOnThePlane) {
    controller();
    // screenOf turns the world point into the pixel that shows it, so the controller has to
    // convert it back to arrive at (3, -2).
    w.feed.moveMouse(player_test::PlayerWorld::screenOf({3, -2}));
    w.frames(1);
    Vec3 p = cursor->transform().position();
    EXPECT_NEAR(p.x, 3, 1e-4f);
    EXPECT_NEAR(p.y, -2, 1e-4f);
    EXPECT_EQ(p.z, 0);
    EXPECT_EQ(mouseCam->priority, 10) << "no input device manager: the priorities stay";
    EXPECT_EQ(locationCam->priority, 10);
}

TEST_F(CameraControllerTest, PointAndMoveAreEnabledOnceAndStayOffAfterADisable) {
    game::CameraController& c = controller();
    ASSERT_NE(c.actionSet(), nullptr);
    auto ui = c.actionSet()->UI();
    auto player = c.actionSet()->Player();
    // No frame has run since the controller was created: adding the component is enough to enable
    // the two actions.
    EXPECT_TRUE(ui.Point().enabled());
    EXPECT_TRUE(player.Move().enabled());
    EXPECT_FALSE(ui.Click().enabled()) << "only the two actions";
    EXPECT_FALSE(player.Shift().enabled());
    c.setEnabled(false);
    EXPECT_FALSE(ui.Point().enabled());
    EXPECT_FALSE(player.Move().enabled());
    // Enabling belongs to the component's creation and not to its being switched on, so after a
    // disable the two actions stay off until something else enables them.
    c.setEnabled(true);
    EXPECT_FALSE(ui.Point().enabled());
    EXPECT_FALSE(player.Move().enabled());
}

/// A real camera with a brain, asked to choose after each frame as the renderer would.
engine::CameraBrain& brainCamera(TouchWorld& w) {
    engine::Camera& camera = w.camera();
    return *camera.gameObject().addComponent<engine::CameraBrain>();
}

TEST(CameraSwitchingTest, TheRoomTriggerAndTheDeviceChooseTheLiveVirtualCamera) {
    TouchWorld w;
    engine::CameraBrain& brain = brainCamera(w);
    auto* overview = w.object("Overview Cam").addComponent<engine::VirtualCamera>();
    // The competing ranks are 11 here, 10 or 11 for the location camera depending on the device,
    // and 20 for the room camera, which counts just while its object is active.
    overview->priority = 11;
    auto* location = w.object("Location Cam").addComponent<engine::VirtualCamera>();
    engine::SceneObject& roomCamObject = w.object("Room Cam");
    auto* roomCam = roomCamObject.addComponent<engine::VirtualCamera>();
    roomCam->priority = 20;
    roomCamObject.setActive(false);
    engine::BoxCollider& room = w.zone("Room", {0, 0}, {4, 4});
    room.gameObject().addComponent<game::RomeMove>()->virtualCamera = &roomCamObject;
    auto* devices = w.object("Input Devices").addComponent<dialogue::InputDeviceManager>();
    auto* controller = w.object("Camera Controller").addComponent<game::CameraController>();
    // The controller's mouseCam is left unset, so no camera ranked 12 joins the contest.
    controller->locationCam = location;
    engine::Body2D& hero = w.taggedBody("Hero", {10, 0}, false);

    struct Case {
        const char* name;
        std::function<void()> act;
        engine::VirtualCamera* live;
    };
    // The keyboard stays the current device through the last two cases. Leaving the room drops the
    // 20, and the tie at 11 is again decided for the location camera.
    const Case cases[] = {
        {"the mouse: the location camera ranks 10, below the overview's 11",
         [&] { devices->setCurrentDevice(dialogue::InputDeviceKind::Mouse); }, overview},
        {"the keyboard: 11 ties, and the later enabled location camera wins",
         [&] { devices->setCurrentDevice(dialogue::InputDeviceKind::Keyboard); }, location},
        {"the hero walks into the room",
         [&] {
             hero.setPosition({0, 0});
         },
         roomCam},
        {"and out again",
         [&] {
             hero.setPosition({10, 0});
         },
         location},
    };
    for (const Case& c : cases) {
        c.act();
        // One frame is enough because the device is set directly before it. Input from the feed is
        // noticed during a frame and would need a second one.
        w.frames(1);
        // The choice follows the frame, once the ranks and the room camera's active state are up
        // to date.
        brain.updateBrain();
        EXPECT_EQ(brain.liveCamera(), c.live) << c.name;
    }
}

class CameraMovementTest : public ::testing::Test {
public:
    // Each call creates a new target and camera and points the target member at the new one, so a
    // test that calls it repeatedly has to destroy the earlier pair itself. The rectangle spans -5
    // to 5 in x and -3 to 3 in y.
    game::CameraMovement& follower(Vec3 at) {
        target = &w.object("Target");
        auto* m = w.object("Follow Camera", at).addComponent<game::CameraMovement>();
        m->target = target;
        m->minPosition = {-5, -3};
        m->maxPosition = {5, 3};
        return *m;
    }
    Vec3 position(game::CameraMovement& m) { return m.transform().position(); }
    TouchWorld w;
    engine::SceneObject* target = nullptr;
};

TEST_F(CameraMovementTest, ATargetOutsideTheRectangleIsFollowedToItsNearestPoint) {
    struct Case {
        const char* name;
        Vec3 target;
        Vec2 settles;
    };
    // The goal is the target clamped on each axis by itself: (12, 1) becomes (5, 1), where only x
    // is out of range, and (-9, -8) becomes the corner (-5, -3).
    const Case cases[] = {
        {"right of the rectangle", {12, 1, 0}, {5, 1}},
        {"below and left", {-9, -8, 0}, {-5, -3}},
        {"inside", {2, -1, 0}, {2, -1}},
    };
    for (const Case& c : cases) {
        game::CameraMovement& m = follower({0, 0, -10});
        target->transform().setPosition(c.target);
        // At 0.02 s a frame this is two seconds, twenty times the 0.1 s damping time, so what is
        // left of the way is far below the tolerance.
        w.frames(100);
        Vec3 p = position(m);
        EXPECT_NEAR(p.x, c.settles.x, 1e-3f) << c.name;
        EXPECT_NEAR(p.y, c.settles.y, 1e-3f) << c.name;
        EXPECT_EQ(p.z, -10) << c.name << ": its own depth";
        // The next case makes its own pair, so this one is destroyed and given a frame to go.
        m.gameObject().destroy();
        target->destroy();
        w.frames(1);
    }
}

TEST_F(CameraMovementTest, SmoothingOneJumpsToTheGoalEveryFrame) {
    game::CameraMovement& m = follower({0, 0, -10});
    m.smoothing = 1;
    target->transform().setPosition({3, 10, 0});
    w.frames(1);
    // A smoothing of 1 covers all of the remaining way, so the result is exact and needs no
    // tolerance. The target's y of 10 is clamped to 3 first.
    EXPECT_EQ(position(m), (Vec3{3, 3, -10}));
    target->transform().setPosition({-20, 0.5f, 0});
    w.frames(1);
    EXPECT_EQ(position(m), (Vec3{-5, 0.5f, -10}));
}

TEST_F(CameraMovementTest, TheDampedApproachTakesTimeAndSmoothingAddsItsShare) {
    game::CameraMovement& plain = follower({0, 0, -10});
    target->transform().setPosition({4, 0, 0});
    w.frames(1);
    // One frame of the 0.1 s spring from 0 toward 4 (omega 20, dt 0.02).
    const float x = 0.4f, e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    // Here x = 20 × 0.02 = 0.4 and e is about 0.670, so the camera ends the frame at 4 - 5.6 ×
    // 0.670, about 0.246. The formula assumes the spring starts at rest, which holds in the first
    // frame.
    const float spring = 4 - (4 + 20 * 4 * 0.02f) * e;
    EXPECT_NEAR(position(plain).x, spring, 1e-4f);
    plain.smoothing = 0.5f;
    // Back to the start, so that this frame can be compared with the one without smoothing. Half
    // of the roughly 3.75 units left after the spring would carry the camera past 2.
    plain.transform().setPosition({0, 0, -10});
    w.frames(1);
    EXPECT_GT(position(plain).x, spring) << "half of the remaining way on top of the spring";
    EXPECT_LT(position(plain).x, 4);
}

TEST_F(CameraMovementTest, AZeroDampingTimeStaysFinite) {
    game::CameraMovement& m = follower({0, 0, -10});
    // The spring's rate is 2 divided by the damping time, so a zero has to be handled before that
    // division. The camera must still arrive, here within three frames.
    m.followDamping = 0;
    target->transform().setPosition({4, 2, 0});
    w.frames(3);
    Vec3 p = position(m);
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
    EXPECT_NEAR(p.x, 4, 1e-3f);
    EXPECT_NEAR(p.y, 2, 1e-3f);
}

/// The player world; its headless renderer draws and reads back cameras.
class CaptureTest : public ::testing::Test {
public:
    TouchWorld w;
    // Initialised from w, so it has to stay declared after it.
    engine::RenderDevice* device = &w.world.game().renderDevice();
};

TEST_F(CaptureTest, CaptureDrawsTheCameraIntoANewSpriteAndGivesTheScreenBack) {
    engine::Camera& camera = w.camera();
    // Pure red, centred on the origin, so the middle pixel of the capture tells a drawn background
    // from an empty picture.
    background(w, {40, 40}, {1, 0, 0, 1});
    auto* capture = w.object("Capture").addComponent<game::CamOnSprite>();
    capture->camera = &camera;
    std::shared_ptr<engine::Sprite> sprite = capture->CaptureScreen();
    ASSERT_NE(sprite, nullptr);
    // The capture is 1024 pixels square whatever the screen's shape, with its pivot at the lower
    // left corner.
    EXPECT_EQ(sprite->rect(), (engine::Rect{0, 0, 1024, 1024}));
    EXPECT_EQ(sprite->pivot(), (Vec2{0, 0}));
    engine::Color centre = sprite->texture()->pixel(512, 512);
    EXPECT_NEAR(centre.r, 1, 0.01f);
    EXPECT_NEAR(centre.g, 0, 0.01f);
    EXPECT_EQ(camera.targetTexture, nullptr) << "the camera draws to the screen again";
    EXPECT_EQ(device->activeRenderTarget(), nullptr) << "the active target is restored";
    // The component goes on making its own capture in these frames, and that must not release or
    // resize the one the test still holds.
    w.frames(2);
    EXPECT_EQ(sprite->texture()->width(), 1024)
        << "a capture handed out stays valid for its holder";
}

TEST_F(CaptureTest, TheFramesOwnCaptureIsReleasedAtOnce) {
    engine::Camera& camera = w.camera();
    auto* capture = w.object("Capture").addComponent<game::CamOnSprite>();
    capture->camera = &camera;
    w.frames(3);
    // The component keeps just a weak reference to the frame's capture. Its having expired means
    // nothing else holds the sprite, so a 1024 × 1024 texture is not left behind with every frame.
    EXPECT_TRUE(capture->lastFrameCapture().expired());
    EXPECT_EQ(camera.targetTexture, nullptr);
}

TEST(CaptureAlone, WithoutARendererOrCameraThereIsNoCapture) {
    TouchWorld w;
    // Removed before the component exists, so it finds no renderer at any point. The first call
    // below lacks the camera as well, the second lacks the renderer alone.
    w.world.engine.services().remove<engine::SceneRenderer>();
    auto* capture = w.object("Capture").addComponent<game::CamOnSprite>();
    EXPECT_EQ(capture->CaptureScreen(), nullptr);
    capture->camera = &w.camera();
    EXPECT_EQ(capture->CaptureScreen(), nullptr);
    // The capture made in the course of a frame meets the same lack of a renderer and has to get
    // through it too.
    w.frames(1);
}

}  // namespace
}  // namespace touch_test
