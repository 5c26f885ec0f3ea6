// Shared set-up of the door and floor suites: the game world with the demo dialogue database;
// a hero with a solid body collider and a sensor, NPCs, zones and door animation built in code.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "dialogue/runtime.h"
#include "engine/animation/animation_controller.h"
#include "engine/animation/controller_loader.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/sound_source.h"
#include "engine/core/log.h"
#include "engine/input/input_system.h"
#include "engine/input/input_test_feed.h"
#include "engine/physics/body2d.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/circle_collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/player/move2.h"
#include "game/world/char_move.h"
#include "tests/support/test_world.h"

namespace doors_test {

/// Parameters of characters ("moveX", "moveY", "moving", "Dash") and doors ("Open", "Bool").
inline std::shared_ptr<const engine::ControllerAsset> controllerAsset() {
    static auto asset = [] {
        auto r = engine::parseControllerAsset(R"({
            "parameters": [{"name": "moveX", "type": "float"}, {"name": "moveY", "type": "float"},
                           {"name": "moving", "type": "bool"}, {"name": "Dash", "type": "bool"},
                           {"name": "Open", "type": "bool", "default": true},
                           {"name": "Bool", "type": "bool", "default": true}],
            "states": [{"name": "Idle"}]})",
                                              "doors.json", {});
        EXPECT_TRUE(r) << r.error;
        return r.asset;
    }();
    return asset;
}

/// Which of the hero's two colliders it carries.
enum class HeroColliders { solid, sensor, both };

inline const char* name(HeroColliders c) {
    return c == HeroColliders::solid ? "solid" : c == HeroColliders::sensor ? "sensor" : "both";
}

class DoorsTest : public ::testing::Test {
public:
    static constexpr int kRate = 8000;

    DoorsTest() {
        engine::Log::setStderrEnabled(false);
        EXPECT_TRUE(runtime.loadDatabase("content/dialogue/demo.json"));
        scene = &world.scene();
    }

    engine::SceneObject& object(const std::string& name, engine::Vec3 at = {},
                                engine::SceneObject* parent = nullptr) {
        engine::SceneObject& o = scene->createObject(name, parent);
        o.transform().setPosition(at);
        return o;
    }

    /// A static box trigger zone carrying T.
    template <typename T>
    T& zone(const std::string& name, engine::Vec3 at, engine::Vec2 size = {1, 1}) {
        engine::SceneObject& o = object(name, at);
        auto* box = o.addComponent<engine::BoxCollider>();
        box->setSize(size);
        box->setTrigger(true);
        return *o.addComponent<T>();
    }

    /// The hero: tagged "Player", a dynamic body resting at gravity scale 0, a solid 0.4 box
    /// and a sensor circle of radius 0.3 (as asked), the character controller and Move2.
    game::Move2& hero(engine::Vec3 at = {}, HeroColliders colliders = HeroColliders::both) {
        engine::SceneObject& o = object("Hero", at);
        o.setTag("Player");
        auto* body = o.addComponent<engine::Body2D>();
        body->setGravityScale(0);
        body->setFreezeRotation(true);
        if (colliders != HeroColliders::sensor)
            o.addComponent<engine::BoxCollider>()->setSize({0.4f, 0.4f});
        if (colliders != HeroColliders::solid) {
            auto* sensor = o.addComponent<engine::CircleCollider>();
            sensor->setRadius(0.3f);
            sensor->setTrigger(true);
        }
        o.addComponent<engine::AnimationController>()->setAsset(controllerAsset());
        auto* move = o.addComponent<game::Move2>();
        move->moveSpeed = 100;
        return *move;
    }

    /// A character body: kinematic Body2D, solid box, controller, sprite and CharMove.
    game::CharMove& character(engine::SceneObject& o, const std::string& tag = "NPC") {
        o.setTag(tag);
        auto* body = o.addComponent<engine::Body2D>();
        body->setBodyType(engine::BodyType::Kinematic);
        body->setGravityScale(0);
        o.addComponent<engine::BoxCollider>()->setSize({0.4f, 0.4f});
        o.addComponent<engine::AnimationController>()->setAsset(controllerAsset());
        o.addComponent<engine::SpriteRenderer>();
        return *o.addComponent<game::CharMove>();
    }

    /// Moves an object (and its body) to `at`.
    static void place(engine::SceneObject& o, engine::Vec3 at) { o.transform().setPosition(at); }
    static void place(game::Move2& m, engine::Vec3 at) { place(m.gameObject(), at); }

    static engine::AnimationController& animator(engine::SceneObject& o) {
        return *o.getComponent<engine::AnimationController>();
    }

    /// A tone clip of `seconds` length.
    static std::shared_ptr<engine::AudioClip> clip(const char* name, float seconds) {
        return engine::AudioClip::tone(name, engine::Waveform::Sine, 440, seconds, kRate, 0.2f);
    }

    /// Whole frames of 0.02 s: one physics step each.
    void steps(int n) { world.frames(n, 0.02f); }

    /// The game world, mixing at a low rate so sounds are cheap to run.
    static app::WorldOptions options() {
        app::WorldOptions o = testing_support::gameWorldOptions();
        o.audioSampleRate = kRate;
        return o;
    }

    testing_support::TestWorld world{options()};
    dialogue::Runtime& runtime = world.game().dialogue();
    engine::InputSystem& input = world.game().input();
    engine::AudioSystem& audio = world.game().audio();
    engine::InputTestFeed feed{input};
    engine::LogCapture log;
    engine::Scene* scene = nullptr;
};

}  // namespace doors_test
