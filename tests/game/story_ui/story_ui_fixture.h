// Shared set-up of the story UI suites: a test world with the UI and physics pointer passes fed
// by one scripted pointer, the story UI types registered, and builders for a text on a canvas
// and a text in the world.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/pointer_source.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/physics/physics_registration.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/pointer_world.h"
#include "engine/render/render_registration.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_box.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_types.h"
#include "engine/ui/world_text.h"
#include "game/ui/register_story_ui_types.h"
#include "tests/support/test_world.h"

namespace story_ui_test {

using engine::Vec2;
using engine::Vec3;

/// One hundred screen pixels per world unit, the world origin at the screen's lower left.
class HundredPixelsPerUnit : public engine::PointerToWorld {
public:
    bool screenToWorld(Vec2 screen, Vec2& world) const override {
        world = screen / 100.0f;
        return true;
    }
};

/// The mouse, as the test sets it for the next frame.
class ScriptedMouse : public engine::PointerSource {
public:
    Vec2 position{-1000, -1000};
    bool pressed = false;
    std::vector<engine::PointerSample> pointers() const override {
        return {engine::PointerSample{-1, position, pressed, 0, false}};
    }
};

class StoryUiWorld : public ::testing::Test {
protected:
    StoryUiWorld() {
        engine::Log::setStderrEnabled(false);
        engine::Screen::setSize({800, 600});
        world.engine.addSystem(&ui);
        world.engine.addSystem(&physics);
        world.engine.services().provide<engine::PointerSource>(&mouse);
        ui.setPointerSource(&mouse);
        auto& registry = world.registry();
        engine::registerRenderTypes(registry);
        engine::registerPhysicsTypes(registry);
        engine::registerUiTypes(registry);
        game::registerStoryUiTypes(registry);
        world.scene().services().provide<engine::PointerToWorld>(&camera);
    }
    ~StoryUiWorld() override {
        world.engine.unloadScene();
        world.engine.removeSystem(&physics);
        world.engine.removeSystem(&ui);
        world.engine.services().remove<engine::PointerSource>();
        engine::Screen::setSize({1280, 720});
    }

    engine::Scene& scene() { return world.scene(); }
    void frames(int n = 1) { world.frames(n, 1.0f / 60); }

    /// A screen-overlay canvas (world positions are screen pixels) holding a top-left aligned
    /// text of `width` x 200 pixels whose centre stands at screen (400, 300).
    engine::Text& canvasText(const std::string& text, float width = 600, float fontSize = 24) {
        engine::SceneObject& canvas = scene().createObject("Canvas");
        canvas.addComponent<engine::Canvas>();
        canvas.addComponent<engine::RectBox>();
        engine::SceneObject& label = scene().createObject("Label", &canvas);
        label.addComponent<engine::RectBox>()->setSizeDelta({width, 200});
        auto* t = label.addComponent<engine::Text>();
        t->text = text;
        t->fontSize = fontSize;
        return *t;
    }
    /// A text in the world at `at`, 6 x 2 units, 100 font pixels a unit.
    engine::WorldText& worldText(const std::string& text, Vec3 at = {4, 3, 0}) {
        engine::SceneObject& sign = scene().createObject("Sign");
        sign.transform().setPosition(at);
        auto* t = sign.addComponent<engine::WorldText>();
        sign.getComponent<engine::RectBox>()->setSizeDelta({6, 2});
        t->text = text;
        t->fontSize = 24;
        t->pixelsPerUnit = 100;
        return *t;
    }

    /// Moves the mouse to `screen` with the button held or not, and runs a frame.
    void mouseAt(Vec2 screen, bool pressed) {
        mouse.position = screen;
        mouse.pressed = pressed;
        frames(1);
    }
    /// A press and a release at `screen`, a frame each.
    void clickAt(Vec2 screen) {
        mouseAt(screen, true);
        mouseAt(screen, false);
    }

    testing_support::TestWorld world;
    engine::UiSystem ui;
    engine::PhysicsSystem physics;
    ScriptedMouse mouse;
    HundredPixelsPerUnit camera;
    engine::LogCapture log;
};

}  // namespace story_ui_test
