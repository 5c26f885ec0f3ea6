// The main road's first step end to end: the executable's host opens a small menu scene, a
// mouse click presses its Play button, and injected keys walk the hero in the loaded game scene.
#include <gtest/gtest.h>

#include "app/host.h"
#include "engine/core/instance.h"
#include "engine/input/input_test_feed.h"
#include "engine/render/screen.h"
#include "game/player/move2.h"
#include "tests/support/temp_data_folder.h"
#include "tests/support/test_world.h"

namespace player_test {
namespace {

using engine::Key;

TEST(MenuToGameTest, PlayLoadsTheGameSceneWhereInjectedKeysWalkTheHero) {
    engine::ProcessReset::runAll();
    engine::Log::setStderrEnabled(false);
    test::TempDataFolder data;
    app::Options options;
    options.headless = true;
    options.dataDir = data.path().string();
    options.contentDir =
        (testing_support::contentRoot().parent_path() / "tests/game/player/content").string();
    {
        app::GameHost host(options);
        ASSERT_TRUE(host.start());
        engine::InputTestFeed feed(host.input());
        auto frames = [&](int n) {
            for (int i = 0; i < n; ++i) host.frame(1.0f / 60);
        };
        frames(2);
        ASSERT_EQ(host.scenes().activeSceneName(), "Main Menu");

        // Click the Play button in the middle of the screen.
        const engine::Vec2 centre{engine::Screen::width() / 2.0f, engine::Screen::height() / 2.0f};
        feed.moveMouse(centre);
        frames(1);
        feed.mouseButton(engine::MouseButton::Left, true);
        frames(1);
        feed.mouseButton(engine::MouseButton::Left, false);
        frames(1);
        for (int i = 0; i < 200 && host.scenes().activeSceneName() != "Game"; ++i) frames(1);
        ASSERT_EQ(host.scenes().activeSceneName(), "Game");
        frames(2);

        auto* hero = host.engine().scene()->findFirst<game::Move2>();
        ASSERT_NE(hero, nullptr);
        EXPECT_EQ(hero->transform().position(), (engine::Vec3{5, 4, 0}));

        feed.press(Key::D);
        frames(30);
        EXPECT_EQ(hero->currentState, game::PlayerState::walk);
        EXPECT_GT(hero->transform().position().x, 5.5f);  // 2 units/s for half a second
        EXPECT_NEAR(hero->transform().position().y, 4, 1e-3f);
        feed.release(Key::D);
        feed.press(Key::W);
        frames(30);
        EXPECT_GT(hero->transform().position().y, 4.5f);
        host.shutdown();
    }
    engine::ProcessReset::runAll();
}

}  // namespace
}  // namespace player_test
