// A click on a collider through the whole host: injected mouse input, the UI pass, the main
// camera's screen-to-world conversion and the collider pointer pass.
#include <gtest/gtest.h>

#include "app/host.h"
#include "engine/core/instance.h"
#include "engine/input/input_test_feed.h"
#include "engine/render/camera.h"
#include "tests/support/temp_data_folder.h"
#include "tests/support/test_world.h"

namespace {

// Counts the clicks that reach a collider's object while a headless host runs a small test scene.
// The test registers the counter, starts the host, finds the counter in the loaded scene, and
// feeds mouse moves and button changes with a frame after each.
class ClickCounter : public engine::Component {
public:
    int clicks = 0;
    bool handlesPointer() const override { return true; }
    void onPointerClick(const engine::PointerEvent&) override { ++clicks; }
};

TEST(ColliderClickTest, AMouseClickOverAColliderReachesItThroughTheMainCamera) {
    engine::ProcessReset::runAll();
    test::TempDataFolder data;
    app::Options options;
    options.headless = true;
    options.dataDir = data.path().string();
    options.contentDir =
        (testing_support::contentRoot().parent_path() / "tests/app/content").string();
    app::GameHost host(options);
    // The type has to be known before the start, because the scene that is loaded there holds the
    // counter.
    host.engine().registry().add<ClickCounter>("ClickCounter");
    ASSERT_TRUE(host.start());
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) host.frame(1.0f / 60);
    };
    frames(2);
    auto* counter = host.engine().scene()->findFirst<ClickCounter>();
    ASSERT_NE(counter, nullptr);
    engine::Camera* camera = engine::Camera::main(*host.engine().scene());
    ASSERT_NE(camera, nullptr);
    struct Case {
        engine::Vec3 world;
        int clicksAfter;
    };
    engine::InputTestFeed feed(host.input());
    // The counts are running totals: the miss at x -3 leaves 0, then the hit at x 3 makes 1.
    for (Case c : {Case{{-3, 0, 0}, 0}, Case{{3, 0.5f, 0}, 1}}) {
        // Going through the camera keeps the test free of fixed pixel positions.
        engine::Vec3 screen = camera->worldToScreenPoint(c.world);
        feed.moveMouse({screen.x, screen.y});
        frames(1);
        feed.mouseButton(engine::MouseButton::Left, true);
        frames(1);
        feed.mouseButton(engine::MouseButton::Left, false);
        frames(1);
        EXPECT_EQ(counter->clicks, c.clicksAfter) << "world " << c.world.x;
    }
}

}  // namespace
