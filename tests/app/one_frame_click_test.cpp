// Clicks and taps that go down and up between two frames, through the whole headless host:
// injected input, the pointer samples of the frame in order, the UI's pointer pass on the
// menu's Play button and the collider pointer pass through the main camera.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "app/host.h"
#include "engine/core/instance.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/input/input_test_feed.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_box.h"
#include "tests/support/temp_data_folder.h"
#include "tests/support/test_world.h"

namespace {

using engine::Vec2;

class ClickCounter : public engine::Component {
public:
    int clicks = 0;
    bool handlesPointer() const override { return true; }
    void onPointerClick(const engine::PointerEvent&) override { ++clicks; }
};

class OneFrameClickTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ProcessReset::runAll();
        engine::Log::setStderrEnabled(false);
    }
    void TearDown() override { close(); }
    /// The menu, a few frames after it opened.
    void openMenu() { open(testing_support::contentRoot(), "main_menu"); }
    /// The first scene of `content` (or `scene`), a few frames after it opened.
    void open(const std::filesystem::path& content, const std::string& scene = {}) {
        app::Options options;
        options.headless = true;
        options.dataDir = data.path().string();
        options.contentDir = content.string();
        options.scene = scene;
        host = std::make_unique<app::GameHost>(options);
        host->engine().registry().add<ClickCounter>("ClickCounter");
        ASSERT_TRUE(host->start());
        feed = std::make_unique<engine::InputTestFeed>(host->input());
        frames(3);
    }
    void close() {
        feed.reset();
        if (host) host->shutdown();
        host.reset();
        engine::ProcessReset::runAll();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) host->frame(1.0f / 60);
    }
    Vec2 centre(const std::string& name) {
        const auto c = host->engine().scene()->find(name, true)->getComponent<engine::RectBox>()->worldCorners();
        return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
    }

    test::TempDataFolder data;
    std::unique_ptr<app::GameHost> host;
    std::unique_ptr<engine::InputTestFeed> feed;
};

TEST_F(OneFrameClickTest, PlayIsClickedByAPressAndReleaseBetweenTwoFrames) {
    struct Case {
        const char* name;
        std::function<void(engine::InputTestFeed&, Vec2 play)> writes;  // all before one frame
        bool clicked;
    };
    const Vec2 away{60, 60};
    const Case cases[] = {
        {"mouse click", [](engine::InputTestFeed& f, Vec2 at) { f.click(at); }, true},
        {"touch tap", [](engine::InputTestFeed& f, Vec2 at) { f.touchTap(0, at); }, true},
        {"mouse released elsewhere",
         [away](engine::InputTestFeed& f, Vec2 at) {
             f.moveMouse(at);
             f.mouseButton(engine::MouseButton::Left, true);
             f.moveMouse(away);
             f.mouseButton(engine::MouseButton::Left, false);
         },
         false},
        {"finger lifted elsewhere",
         [away](engine::InputTestFeed& f, Vec2 at) {
             f.touchBegin(0, at);
             f.touchMove(0, away);
             f.touchEnd(0, away);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        openMenu();
        auto* play = host->engine().scene()->find("Play", true)->getComponent<engine::Button>();
        ASSERT_NE(play, nullptr);
        int clicks = 0;
        play->onClick.addListener([&] { ++clicks; });
        c.writes(*feed, centre("Play"));
        frames(1);
        EXPECT_EQ(clicks, c.clicked ? 1 : 0);
        close();
    }
}

TEST_F(OneFrameClickTest, TheHostPlaysFromTheMenuWithAOneFrameClick) {
    openMenu();
    feed->click(centre("Play"));
    for (int i = 0; i < 8 * 60 && host->scenes().activeSceneName() != "House"; ++i) frames(1);
    EXPECT_EQ(host->scenes().activeSceneName(), "House");
}

// The same rule for colliders: a press and release between two frames over the collider is a
// click; one whose release lands elsewhere is not.
TEST_F(OneFrameClickTest, AColliderIsClickedByAPressAndReleaseBetweenTwoFrames) {
    open(testing_support::contentRoot().parent_path() / "tests/app/content");
    auto* counter = host->engine().scene()->findFirst<ClickCounter>();
    ASSERT_NE(counter, nullptr);
    engine::Camera* camera = engine::Camera::main(*host->engine().scene());
    ASSERT_NE(camera, nullptr);
    auto screenOf = [&](engine::Vec3 world) {
        engine::Vec3 s = camera->worldToScreenPoint(world);
        return Vec2{s.x, s.y};
    };
    feed->click(screenOf({3, 0.5f, 0}));
    frames(1);
    EXPECT_EQ(counter->clicks, 1);

    feed->moveMouse(screenOf({3, 0.5f, 0}));
    feed->mouseButton(engine::MouseButton::Left, true);
    feed->moveMouse(screenOf({-3, 0, 0}));
    feed->mouseButton(engine::MouseButton::Left, false);
    frames(2);
    EXPECT_EQ(counter->clicks, 1) << "released away from the collider";
}

}  // namespace
