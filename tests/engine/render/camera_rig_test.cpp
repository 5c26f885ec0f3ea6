// The virtual-camera rig: which virtual camera the brain shows, following, confining, placing.
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/confiner_shape.h"
#include "engine/render/render_registration.h"
#include "engine/render/scene_renderer.h"
#include "engine/render/screen.h"
#include "engine/render/virtual_camera.h"
#include "tests/support/test_world.h"

namespace engine {
namespace {

// chooseLiveCamera returns a position in the given list, or -1 when nothing is live. Live cameras
// compare by priority first and then by the higher serial, so in the tie row serial 9 at index 1
// wins over 5 and 7.
TEST(ChooseLiveCamera, Table) {
    struct Cam {
        bool live;
        int priority;
        uint64_t serial;
    };
    struct Case {
        const char* behaviour;
        std::vector<Cam> cameras;
        int expected;
    };
    const Case cases[] = {
        {"none at all", {}, -1},
        {"none live", {{false, 10, 1}, {false, 20, 2}}, -1},
        {"highest priority wins", {{true, 10, 3}, {true, 12, 1}, {true, 11, 2}}, 1},
        {"a tie goes to the most recently enabled",
         {{true, 10, 5}, {true, 10, 9}, {true, 10, 7}},
         1},
        {"a disabled camera is passed over however high", {{true, 10, 1}, {false, 99, 2}}, 0},
        {"priority beats recency", {{true, 11, 1}, {true, 10, 50}}, 0},
        {"negative priorities still count", {{true, -5, 1}, {true, -2, 2}}, 1},
    };
    for (const auto& c : cases) {
        std::vector<VirtualCameraState> states;
        for (const auto& cam : c.cameras) {
            VirtualCameraState s;
            s.live = cam.live;
            s.priority = cam.priority;
            s.enabledSerial = cam.serial;
            states.push_back(s);
        }
        EXPECT_EQ(chooseLiveCamera(states), c.expected) << c.behaviour;
    }
}

TEST(ConfinerShape, BoxClampsTheViewInside) {
    ConfinerShape box = ConfinerShape::box({0, 0}, {20, 10});  // x -10..10, y -5..5
    ASSERT_TRUE(box.isBox());
    struct Case {
        const char* behaviour;
        Vec2 desired, half, expected;
    };
    // The centre may move within the box shrunk by the view's half size: for half (4, 2) that is x
    // -6..6 and y -3..3, so (9, 0) becomes (6, 0). Where the half size exceeds the box's, as 6
    // over 5 on y, no range is left and that axis goes to the middle, independently of the other.
    const Case cases[] = {
        {"inside stays", {1, 1}, {4, 2}, {1, 1}},
        {"past the right edge", {9, 0}, {4, 2}, {6, 0}},
        {"past the lower-left corner", {-20, -20}, {4, 2}, {-6, -3}},
        {"a view taller than the box is centred vertically", {3, 4}, {4, 6}, {3, 0}},
        {"a view larger both ways is centred", {7, -7}, {11, 6}, {0, 0}},
        {"a view exactly the box's size sits on it", {5, 5}, {10, 5}, {0, 0}},
    };
    for (const auto& c : cases) {
        Vec2 got = box.confine(c.desired, c.half);
        EXPECT_NEAR(got.x, c.expected.x, 1e-4f) << c.behaviour;
        EXPECT_NEAR(got.y, c.expected.y, 1e-4f) << c.behaviour;
    }
}

// A view with half size (2, 1) fits the diamond when |x| + |y| + 3 <= 10, so its centre is held to
// a smaller diamond of reach 7. Slanted edges rule out clamping axis by axis, so the table checks
// where the four corners end up and not one exact centre.
TEST(ConfinerShape, PolygonKeepsAllFourViewCornersInside) {
    // A diamond: |x| + |y| <= 10.
    ConfinerShape diamond = ConfinerShape::polygon({{0, 10}, {10, 0}, {0, -10}, {-10, 0}});
    ASSERT_FALSE(diamond.isBox());
    const Vec2 half{2, 1};
    struct Case {
        const char* behaviour;
        Vec2 desired;
    };
    const Case cases[] = {
        {"centre", {0, 0}},         {"far right", {30, 0}}, {"far up-left", {-8, 9}},
        {"just inside", {6, 0.5f}}, {"below", {0, -40}},
    };
    for (const auto& c : cases) {
        Vec2 got = diamond.confine(c.desired, half);
        for (Vec2 k : {Vec2{-2, -1}, Vec2{2, -1}, Vec2{2, 1}, Vec2{-2, 1}})
            EXPECT_LE(std::fabs(got.x + k.x) + std::fabs(got.y + k.y), 10.001f) << c.behaviour;
        // The 3 is the half width plus the half height. (6, 0.5) gives 9.5 and must come back
        // exactly as given; the far points exceed 10 and only need to end up inside.
        if (std::fabs(c.desired.x) + std::fabs(c.desired.y) + 3 <= 10) {
            EXPECT_EQ(got, c.desired) << c.behaviour << ": a fitting view is not moved";
        }
    }
    // Far to the right the view is pushed back until its right corners touch the edge: x = 7.
    Vec2 right = diamond.confine({30, 0}, half);
    EXPECT_NEAR(right.x, 7, 1e-3f);
    EXPECT_NEAR(right.y, 0, 1e-3f);
    // Point order and winding do not matter; concave input uses its hull.
    ConfinerShape shuffled = ConfinerShape::polygon({{0, -10}, {0, 10}, {-10, 0}, {1, 1}, {10, 0}});
    // The point (1, 1) lies inside the hull of the other four and is dropped, leaving four of
    // five.
    EXPECT_EQ(shuffled.points().size(), 4u);
    EXPECT_NEAR(shuffled.confine({30, 0}, half).x, 7, 1e-3f);
    // Fewer than three distinct points confine nothing.
    EXPECT_TRUE(ConfinerShape::polygon({{0, 0}, {1, 1}, {1, 1}}).empty());
    // An empty shape hands back the desired centre unchanged.
    EXPECT_EQ(ConfinerShape::polygon({{0, 0}, {1, 1}}).confine({50, 50}, half), (Vec2{50, 50}));
}

// Fixture with a main camera object carrying a Camera and a CameraBrain, on a headless 1600 x 900
// device. The tests add virtual cameras and run a frame, in which the brain picks one of them and
// its position and size reach the main camera.
class RigTest : public testing::Test {
protected:
    void SetUp() override {
        registerRenderTypes(world.registry());
        device = RenderDevice::openHeadless(1600, 900);
        renderer = std::make_unique<SceneRenderer>(*device);
        Scene& scene = world.scene();
        SceneObject& cameraObject = scene.createObject("Main Camera");
        cameraObject.setTag("MainCamera");
        cameraObject.transform().setPosition({0, 0, -10});
        camera = cameraObject.addComponent<Camera>();
        brain = cameraObject.addComponent<CameraBrain>();
        world.engine.addSystem(renderer.get());
    }
    VirtualCamera* addVirtual(const std::string& name, int priority, Vec3 position,
                              float size = 5) {
        SceneObject& o = world.scene().createObject(name);
        o.transform().setPosition(position);
        auto* v = o.addComponent<VirtualCamera>();
        v->priority = priority;
        v->orthographicSize = size;
        return v;
    }
    // Takes the renderer out of the engine while both still exist.
    void TearDown() override { world.engine.removeSystem(renderer.get()); }
    // Members are destroyed in reverse order: the world goes before the renderer, and the renderer
    // before the device it was built on. Keep this order when adding members.
    std::unique_ptr<RenderDevice> device;
    std::unique_ptr<SceneRenderer> renderer;
    testing_support::TestWorld world;
    Camera* camera = nullptr;
    CameraBrain* brain = nullptr;
};

TEST_F(RigTest, BrainShowsTheChosenCameraAndFollowsChanges) {
    VirtualCamera* room = addVirtual("Room", 10, {1, 2, -10}, 4);
    VirtualCamera* mouse = addVirtual("Mouse", 12, {5, 6, -10}, 6);
    VirtualCamera* location = addVirtual("Location", 11, {-3, 0, -10}, 8);
    struct Step {
        const char* behaviour;
        std::function<void()> act;
        VirtualCamera* expected;
    };
    // The steps build on one another, so their order matters: each starts with the cameras as the
    // previous one left them.
    const Step steps[] = {
        {"highest priority is shown", [] {}, mouse},
        {"disabling the live one falls back to the next", [&] { mouse->setEnabled(false); },
         location},
        {"deactivating its object does too", [&] { location->gameObject().setActive(false); },
         room},
        {"a raised priority takes over",
         [&] {
             room->priority = 9;
             location->gameObject().setActive(true);
         },
         location},
        {"a tie goes to the one enabled last",
         [&] {
             // Raising the priority to 11 only makes the tie with location; switching room off and
             // on renews its place as the latest enabled, which decides it.
             room->priority = 11;
             room->setEnabled(false);
             room->setEnabled(true);
         },
         room},
        {"re-enabling the other wins the tie back",
         [&] {
             location->setEnabled(false);
             location->setEnabled(true);
         },
         location},
        {"a higher one enabled again outranks both", [&] { mouse->setEnabled(true); }, mouse},
    };
    for (const auto& s : steps) {
        s.act();
        world.frames(1);
        ASSERT_EQ(brain->liveCamera(), s.expected) << s.behaviour;
        EXPECT_EQ(camera->transform().position(), s.expected->transform().position())
            << s.behaviour;
        EXPECT_EQ(camera->orthographicSize, s.expected->orthographicSize) << s.behaviour;
    }
    // A second frame with no change of camera must not be reported as a cut.
    world.frames(1);
    EXPECT_FALSE(brain->cutLastUpdate());
    mouse->setEnabled(false);
    location->setEnabled(false);
    room->setEnabled(false);
    Vec3 before = camera->transform().position();
    world.frames(1);
    EXPECT_EQ(brain->liveCamera(), nullptr);
    EXPECT_EQ(camera->transform().position(), before) << "with none live the camera stays";
}

TEST_F(RigTest, FollowKeepsOwnDepthAndStaysInsideTheConfiner) {
    SceneObject& hero = world.scene().createObject("Hero");
    VirtualCamera* follow = addVirtual("Follow", 10, {0, 0, -10}, 5);
    follow->follow = &hero;
    follow->setConfiner(ConfinerShape::box({0, 0}, {40, 20}));  // x -20..20, y -10..10
    // On 1600 x 900 a size of 5 shows 8.89 units to each side and 5 above and below.
    struct Case {
        Vec3 hero;
        Vec3 expected;
    };
    // The half view is 5 * 16 / 9 = 8.89 by 5, so the centre may reach x = 20 - 8.89 = 11.11 and y
    // = 5. The depth stays at the virtual camera's -10 even for the hero at z = 3, and one frame
    // is enough to arrive, however far the jump.
    const Case cases[] = {
        {{2, 1, 0}, {2, 1, -10}},
        {{30, 0, 0}, {20 - 5 * 16.0f / 9.0f, 0, -10}},
        {{0, -30, 3}, {0, -5, -10}},
        {{-100, 100, 0}, {-20 + 5 * 16.0f / 9.0f, 5, -10}},
    };
    for (const auto& c : cases) {
        hero.transform().setPosition(c.hero);
        world.frames(1);
        Vec3 got = camera->transform().position();
        EXPECT_NEAR(got.x, c.expected.x, 1e-3f);
        EXPECT_NEAR(got.y, c.expected.y, 1e-3f);
        EXPECT_NEAR(got.z, c.expected.z, 1e-5f);
    }
    // A narrower screen shows less to the sides, so the camera may go farther out.
    device->resizeHeadless(900, 900);
    world.frames(1);  // the screen size is taken as each frame draws
    hero.transform().setPosition({30, 0, 0});
    world.frames(1);
    // On the square screen the half width falls to 5, so the limit moves from 11.11 out to 20 - 5
    // = 15.
    EXPECT_NEAR(camera->transform().position().x, 15, 1e-3f);
}

TEST_F(RigTest, ConfinerPointsFromSceneData) {
    auto r = world.loadJson(R"({"objects": [
        {"id": 1, "name": "Hero", "position": [50, 0, 0]},
        {"id": 2, "name": "Room", "position": [0, 0, -10], "components": [
            {"type": "VirtualCamera", "priority": 20, "orthographicSize": 2, "follow": 1,
             "confinerPoints": [[-10, -10], [10, -10], [10, 10], [-10, 10]]}]}]})");
    ASSERT_TRUE(r.ok);
    world.frames(1);
    // In the data, follow names the Hero by its id, and the four points form a square from -10 to
    // 10. At size 2 the half width is 3.56, so a hero at 50 leaves the camera at 6.44.
    EXPECT_NEAR(camera->transform().position().x, 10 - 2 * 16.0f / 9.0f, 1e-3f);
    EXPECT_EQ(camera->orthographicSize, 2);
}

TEST_F(RigTest, PlaceAtMovesTheLiveCameraAtOnce) {
    VirtualCamera* live = addVirtual("Live", 10, {0, 0, -10});
    VirtualCamera* other = addVirtual("Other", 5, {1, 1, -10});
    // The brain picks its live camera during a frame, so one has to run before placeAt() can carry
    // the main camera along.
    world.frames(1);
    ASSERT_EQ(brain->liveCamera(), live);
    live->placeAt({7, -3, -10});
    EXPECT_EQ(camera->transform().position(), (Vec3{7, -3, -10})) << "moved within the call";
    other->placeAt({100, 100, -10});
    EXPECT_EQ(camera->transform().position(), (Vec3{7, -3, -10})) << "a standby camera moves alone";
    EXPECT_EQ(other->transform().position(), (Vec3{100, 100, -10}));
}

}  // namespace
}  // namespace engine
