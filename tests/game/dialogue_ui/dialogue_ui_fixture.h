// Shared set-up of the dialogue-hook and widget suites: a test world with input, the UI system,
// the real dialogue layer (runtime updated each frame, the game's scene bridge, so lines reach
// the participants' components), a platform that records what it is asked to open, and a
// main camera showing 100 screen pixels per world unit with the world origin at the screen's
// lower-left corner.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "dialogue/dialogue_types.h"
#include "dialogue/engine_link.h"
#include "dialogue/runtime.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/input/input_frame_system.h"
#include "engine/input/input_system.h"
#include "engine/input/input_test_feed.h"
#include "engine/render/render_registration.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/platform.h"
#include "engine/ui/rect_box.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_types.h"
#include "game/shared/engine_scene_bridge.h"
#include "game/ui/register_dialogue_ui_types.h"
#include "tests/support/test_world.h"
#include "tests/support/ui_click.h"

namespace dialogue_ui_test {

using engine::LogLevel;
using engine::Vec2;
using engine::Vec3;

/// Takes every address as given, as the headless platform does, and keeps them all.
class RecordingPlatform : public engine::Platform {
public:
    void openUrl(const std::string& url) override { opened.push_back(url); }
    std::vector<std::string> opened;
};

/// The main camera of the scenes below: at (4, 3) with half-height 3 on an 800 x 600 screen.
constexpr const char* kCameraObject = R"({"id": 99, "name": "Main Camera", "tag": "MainCamera",
    "position": [4, 3, -10], "components": [{"type": "Camera", "orthographicSize": 3}]})";

class DialogueUiTest : public ::testing::Test {
protected:
    DialogueUiTest() {
        engine::Log::setStderrEnabled(false);
        engine::Screen::setSize({800, 600});
        world.engine.addSystem(&inputFrames);
        world.engine.addSystem(&ui);
        world.engine.services().provide(&input);
        world.engine.services().provide(&ui);
        world.engine.services().provide<engine::Platform>(&platform);
        world.engine.services().provide(&bridge);
        runtime.setSceneBridge(&bridge);
        auto& registry = world.registry();
        engine::registerRenderAssetLoaders(world.assets);
        engine::registerRenderTypes(registry);
        engine::registerUiTypes(registry);
        dialogue::registerDialogueTypes(registry);
        game::registerDialogueUiTypes(registry);
        feed.keyboard();
    }
    ~DialogueUiTest() override {
        world.engine.unloadScene();
        runtime.setSceneBridge(nullptr);
        world.engine.services().remove<game::EngineSceneBridge>();
        world.engine.services().remove<engine::UiSystem>();
        world.engine.services().remove<engine::InputSystem>();
        world.engine.removeSystem(&ui);
        world.engine.removeSystem(&inputFrames);
        engine::Screen::setSize({1280, 720});
    }

    /// Loads scene data (the database first, when given) and runs one frame.
    void load(const std::string& sceneText, const char* database = nullptr) {
        if (database) {
            ASSERT_TRUE(runtime.loadDatabaseText(database, "dialogue ui test"));
        }
        world.loadJson(sceneText);
        frames();
    }
    void frames(int n = 1) { world.frames(n); }
    engine::SceneObject& object(const std::string& name) {
        engine::SceneObject* o = world.scene().find(name, true);
        EXPECT_NE(o, nullptr) << name;
        return *o;
    }
    template <typename T>
    T& component(const std::string& name) {
        T* c = object(name).getComponent<T>();
        EXPECT_NE(c, nullptr) << name;
        return *c;
    }
    dialogue::ObjectHandle handle(const std::string& name) {
        return bridge.handleOf(&object(name));
    }
    /// Starts a conversation between two named objects ("" for none).
    void talk(const std::string& title, const std::string& actor, const std::string& conversant) {
        ASSERT_TRUE(runtime.startConversation(
            title, actor.empty() ? dialogue::ObjectHandle{} : handle(actor),
            conversant.empty() ? dialogue::ObjectHandle{} : handle(conversant)));
    }
    Vec3 worldPosition(const std::string& name) { return object(name).transform().position(); }
    bool shown(const std::string& name) { return object(name).activeInHierarchy(); }
    /// A mouse click (down in one frame, up in the next) at the centre of an overlay object.
    void click(const std::string& name) { testing_support::click(world, ui, object(name)); }
    /// A sprite of a 4 x 4 texture, put in the asset cache under `path`.
    std::shared_ptr<engine::Sprite> sprite(const std::string& path) {
        auto s =
            engine::Sprite::wholeTexture(engine::Texture::create(4, 4), {0.5f, 0.5f}, 100, path);
        world.assets.put(path, s);
        return s;
    }

    engine::InputSystem input;
    /// The process's dialogue layer; made before the world, so it outlives every scene.
    dialogue::Runtime runtime;
    testing_support::TestWorld world;
    engine::InputFrameSystem inputFrames{world.engine, input, false};
    engine::UiSystem ui;
    dialogue::EngineLink link{world.engine, runtime};
    game::EngineSceneBridge bridge{world.engine};
    engine::InputTestFeed feed{input};
    RecordingPlatform platform;
    engine::LogCapture log;
};

}  // namespace dialogue_ui_test
