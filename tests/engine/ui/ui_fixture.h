// A small UI world for tests: an engine, a scene, a UI system and helpers to build UI trees.
#pragma once

#include <string>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_box.h"
#include "engine/ui/ui_system.h"

namespace uitest {

// The members are destroyed in reverse order, ui before engine, so the destructor must take ui off
// the engine while both still exist.
struct UiWorld {
    engine::Engine engine;
    engine::UiSystem ui;
    engine::Scene* scene = nullptr;

    explicit UiWorld(engine::PixelSize screen = {800, 600}) {
        engine::Screen::setSize(screen);
        // The raw pointer is taken before ownership moves to the engine; after the move s is
        // empty.
        auto s = engine.makeScene("UiTest");
        scene = s.get();
        engine.setScene(std::move(s));
        engine.addSystem(&ui);
    }
    ~UiWorld() {
        engine.removeSystem(&ui);
        // The screen size is static and outlives this object, so a fixed size is put back for
        // whatever test runs next.
        engine::Screen::setSize({1280, 720});
    }

    engine::Canvas* canvas(const std::string& name = "Canvas") {
        auto* o = &scene->createObject(name);
        return o->addComponent<engine::Canvas>();
    }
    /// A child with a RectBox anchored at its parent's centre.
    engine::RectBox* box(engine::SceneObject& parent, const std::string& name, engine::Vec2 pos,
                         engine::Vec2 size) {
        auto* o = &scene->createObject(name, &parent);
        auto* b = o->addComponent<engine::RectBox>();
        b->setSizeDelta(size);
        b->setAnchoredPosition(pos);
        return b;
    }
    // Builds on box(), so the position is again the offset from the parent's centre.
    engine::UiImage* image(engine::SceneObject& parent, const std::string& name, engine::Vec2 pos,
                         engine::Vec2 size) {
        auto* b = box(parent, name, pos, size);
        return b->gameObject().addComponent<engine::UiImage>();
    }
    // Runs the layout alone, without a whole engine frame.
    void layout() { ui.layout(*scene); }
};

}  // namespace uitest
