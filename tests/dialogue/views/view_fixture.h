// A world for the dialogue layer's UI views: engine, UI system, a dialogue runtime updated each
// frame, a scene bridge over the real scene objects, and pointer clicks through the UI system.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "dialogue/dialogue_types.h"
#include "dialogue/engine_link.h"
#include "dialogue/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/render/render_registration.h"
#include "engine/render/screen.h"
#include "engine/ui/rect_box.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_types.h"
#include "tests/support/test_world.h"
#include "tests/support/ui_click.h"

namespace viewtest {

/// Handles are the objects' instance ids; lines reach no components (the views need none).
class SceneObjectBridge : public dialogue::SceneBridge {
public:
    explicit SceneObjectBridge(testing_support::TestWorld& world) : world_(world) {}

    dialogue::ObjectHandle handleOf(engine::SceneObject* object) {
        if (!object) return {};
        objects_[object->instanceId()] = object;
        return dialogue::ObjectHandle{object->instanceId()};
    }
    dialogue::ObjectHandle findObject(std::string_view name) override {
        return handleOf(world_.scene().find(std::string(name)));
    }
    bool callMethod(dialogue::ObjectHandle, std::string_view, std::string_view,
                    std::span<const std::string>) override {
        return false;
    }
    engine::SceneObject* sceneObject(dialogue::ObjectHandle handle) const override {
        auto it = objects_.find(handle.id);
        return it == objects_.end() ? nullptr : it->second.get();
    }

private:
    testing_support::TestWorld& world_;
    std::map<std::uint64_t, engine::Ref<engine::SceneObject>> objects_;
};

class ViewTest : public ::testing::Test {
protected:
    ViewTest() {
        engine::Screen::setSize({400, 300});
        engine::registerRenderAssetLoaders(world.assets);
        engine::registerRenderTypes(world.registry());
        engine::registerUiTypes(world.registry());
        dialogue::registerDialogueTypes(world.registry());
        world.engine.addSystem(&ui);
        runtime.setSceneBridge(&bridge);
    }
    ~ViewTest() override {
        world.engine.unloadScene();
        world.engine.removeSystem(&ui);
        engine::Screen::setSize({1280, 720});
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
    /// The centre of an object's rectangle on an overlay canvas, in screen pixels.
    engine::Vec2 centreOf(engine::SceneObject& o) { return testing_support::centreOf(o); }
    /// A mouse click (down in one frame, up in the next) at the object's centre.
    void click(engine::SceneObject& o) { testing_support::click(world, ui, o); }

    testing_support::TestWorld world;
    engine::UiSystem ui;
    dialogue::Runtime runtime;
    dialogue::EngineLink link{world.engine, runtime};
    SceneObjectBridge bridge{world};
};

}  // namespace viewtest
