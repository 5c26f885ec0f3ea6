// What the host wires around the scenes: the UI drawn over the finished scene picture, the
// touch controls that appear with a touchscreen, and a finger's tap clicking a UI button.
#include "app/host.h"

#include <gtest/gtest.h>

#include "engine/core/instance.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/input/input_test_feed.h"
#include "engine/render/render_device.h"
#include "engine/render/scene_renderer.h"
#include "engine/render/texture.h"
#include "engine/settings/settings_store.h"
#include "engine/ui/rect_box.h"
#include "game/player/move2.h"
#include "tests/support/temp_data_folder.h"
#include "tests/support/test_world.h"

namespace {

class HostTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ProcessReset::runAll();
        engine::Log::setStderrEnabled(false);
    }
    void TearDown() override {
        if (host) host->shutdown();
        host.reset();
        engine::ProcessReset::runAll();
    }
    void open(const std::string& scene) {
        app::Options options;
        options.headless = true;
        options.dataDir = data.path().string();
        options.contentDir = testing_support::contentRoot().string();
        options.scene = scene;
        host = std::make_unique<app::GameHost>(options);
        ASSERT_TRUE(host->start());
        feed = std::make_unique<engine::InputTestFeed>(host->input());
        frames(3);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) host->frame(1.0f / 60);
    }
    engine::SceneObject* find(const std::string& name) {
        return host->engine().scene()->find(name, true);
    }
    engine::Vec2 centre(const std::string& name) {
        const auto c = find(name)->getComponent<engine::RectBox>()->worldCorners();
        return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
    }

    test::TempDataFolder data;
    std::unique_ptr<app::GameHost> host;
    std::unique_ptr<engine::InputTestFeed> feed;
};

TEST_F(HostTest, TheUiIsDrawnOverTheFinishedScenePicture) {
    open("main_menu");
    frames(150);  // the menu's fader has cleared
    auto frame = host->renderDevice().captureFrame();
    ASSERT_NE(frame, nullptr);
    // Inside the Play button, left of its label: the button's own colour, not the backdrop.
    const engine::Vec2 at = centre("Play") + engine::Vec2{-100, 0};
    const engine::Color32 pixel = frame->pixel32(int(at.x), int(at.y));
    EXPECT_EQ(pixel.r, 72);
    EXPECT_EQ(pixel.g, 58);
    EXPECT_EQ(pixel.b, 96);
}

TEST_F(HostTest, TouchControlsAppearWithATouchscreenAndATapClicksAButton) {
    open("house");
    auto* hero = host->engine().scene()->findFirst<game::Move2>();
    ASSERT_NE(hero, nullptr);
    EXPECT_FALSE(find("Touch Controls")->activeSelf()) << "no touchscreen yet";
    EXPECT_FALSE(hero->joy);

    feed->touchscreen();
    frames(2);
    EXPECT_TRUE(find("Touch Controls")->activeSelf());
    EXPECT_TRUE(hero->joy) << "the touch controls put the hero in joystick mode";

    // Down and up over the Menu button, one frame apart, as a finger taps.
    const engine::Vec2 at = centre("Menu Button");
    feed->touchBegin(0, at);
    frames(1);
    EXPECT_FALSE(find("Game Menu")->activeSelf()) << "a press alone clicks nothing";
    feed->touchEnd(0, at);
    frames(1);
    EXPECT_TRUE(find("Game Menu")->activeSelf()) << "the tap clicked the Menu button";

    // A finger that lifts somewhere else clicks nothing.
    feed->touchBegin(0, centre("Close Button"));
    frames(1);
    feed->touchEnd(0, {5, 5});
    frames(1);
    EXPECT_TRUE(find("Game Menu")->activeSelf());
}

// The stored anti-aliasing is the window's multisample hint from the start (a count no window
// takes reads as none), and the renderer draws with the project's pipeline settings.
TEST_F(HostTest, TheStoredAntiAliasingAndThePipelineAreTakenAtStart) {
    struct Case {
        int stored, samples;
    };
    for (Case c : {Case{4, 4}, Case{3, 0}}) {
        SCOPED_TRACE(c.stored);
        {
            engine::SettingsStore store(data.path() / engine::SettingsStore::kFileName);
            store.setInt("AntiAliasing", c.stored);
            ASSERT_TRUE(store.save());
        }
        open("");
        auto& services = host->engine().services();
        EXPECT_EQ(services.get<engine::RenderDevice>()->multisampleCount(), c.samples);
        auto* renderer = services.get<engine::SceneRenderer>();
        ASSERT_NE(renderer->pipeline(), nullptr);
        EXPECT_EQ(renderer->pipeline()->assetPath(), "render/pipeline.json");
        host->shutdown();
        host.reset();
        engine::ProcessReset::runAll();
    }
}

}  // namespace
