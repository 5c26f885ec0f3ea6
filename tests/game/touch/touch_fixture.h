// Shared fixture of the touch, camera-rig, add-on and walker suites: the player world and
// builders for the pieces they act on (an on-screen joystick, a UI canvas, a trigger zone, a
// controller asset).
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/core/pointer_event.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/on_screen_joystick.h"
#include "engine/ui/rect_box.h"
#include "tests/game/player/player_fixture.h"

namespace touch_test {

using engine::Vec2;
using engine::Vec3;

class TouchWorld : public player_test::PlayerWorld {
public:
    /// An object at a world position.
    engine::SceneObject& object(const std::string& name, Vec3 at = {},
                                engine::SceneObject* parent = nullptr) {
        engine::SceneObject& o = scene().createObject(name, parent);
        o.transform().setPosition(at);
        return o;
    }

    /// A screen-overlay canvas with its box at the origin.
    engine::Canvas& canvas(const std::string& name = "Canvas") {
        engine::SceneObject& o = object(name);
        auto* c = o.addComponent<engine::Canvas>();
        o.addComponent<engine::RectBox>();
        return *c;
    }

    /// An on-screen joystick knob (range 50 px) under a canvas.
    engine::OnScreenJoystick& joystick(engine::Canvas& parent) {
        engine::SceneObject& o = object("Joystick", {}, &parent.gameObject());
        o.addComponent<engine::RectBox>()->setSizeDelta({40, 40});
        auto* stick = o.addComponent<engine::OnScreenJoystick>();
        stick->movementRange = 50;
        return *stick;
    }

    /// Presses the knob and drags it by `pixels` from where it was pressed.
    static void drag(engine::OnScreenJoystick& stick, Vec2 pixels) {
        engine::PointerEvent e;
        e.position = {0, 0};
        stick.onPointerDown(e);
        e.position = pixels;
        stick.onDrag(e);
    }

    /// A trigger box zone.
    engine::BoxCollider& zone(const std::string& name, Vec2 at, Vec2 size) {
        engine::SceneObject& o = object(name, {at.x, at.y, 0});
        auto* box = o.addComponent<engine::BoxCollider>();
        box->setSize(size);
        box->setTrigger(true);
        return *box;
    }

    /// A kinematic body tagged "Player" carrying one box collider (a sensor when `trigger`).
    engine::Body2D& taggedBody(const std::string& name, Vec2 at, bool trigger) {
        engine::SceneObject& o = object(name, {at.x, at.y, 0});
        o.setTag("Player");
        auto* body = o.addComponent<engine::Body2D>();
        body->setBodyType(engine::BodyType::Kinematic);
        auto* box = o.addComponent<engine::BoxCollider>();
        box->setSize({0.5f, 0.5f});
        box->setTrigger(trigger);
        return *body;
    }

    /// An animation controller with the hero's four parameters on `o`.
    static engine::AnimationController& animator(engine::SceneObject& o) {
        auto* a = o.addComponent<engine::AnimationController>();
        auto asset = engine::parseControllerAsset(player_test::kHeroController, "hero.json", {});
        EXPECT_TRUE(asset) << asset.error;
        a->setAsset(asset.asset);
        return *a;
    }

    engine::LogCapture log;
};

}  // namespace touch_test
