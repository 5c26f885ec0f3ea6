// Shared set-up of the shadow and reflection suites: a test world with top-down physics and the
// animation system, characters built in code (the hero with its solid box and its sensor, NPC
// bodies), static trigger zones, and look-ups of the copies the zones make.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/animation/animation_controller.h"
#include "engine/animation/animation_system.h"
#include "engine/animation/animation_types.h"
#include "engine/animation/controller_loader.h"
#include "engine/animation/sprite_library.h"
#include "engine/core/log.h"
#include "engine/physics/body2d.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/physics_registration.h"
#include "engine/physics/physics_system.h"
#include "engine/render/render_registration.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "game/effects/register_shadow_reflection_types.h"
#include "tests/support/test_world.h"

namespace effects_test {

/// The character parameters and three states: Idle and Walk switch on "moving"; Wave is
/// reached only by playing it. Every clip lasts one second.
inline std::shared_ptr<const engine::ControllerAsset> characterController() {
    static auto asset = [] {
        auto r = engine::parseControllerAsset(R"({
            "parameters": [{"name": "moveX", "type": "float"}, {"name": "moveY", "type": "float"},
                           {"name": "moving", "type": "bool"}, {"name": "Dash", "type": "bool"}],
            "clips": [{"name": "idle", "length": 1}, {"name": "walk", "length": 1},
                      {"name": "wave", "length": 1}],
            "states": [{"name": "Idle", "clip": "idle"}, {"name": "Walk", "clip": "walk"},
                       {"name": "Wave", "clip": "wave"}],
            "transitions": [
                {"from": "Idle", "to": "Walk", "conditions": [{"parameter": "moving"}]},
                {"from": "Walk", "to": "Idle",
                 "conditions": [{"parameter": "moving", "equals": false}]}]})",
                                              "character.json", {});
        EXPECT_TRUE(r) << r.error;
        return r.asset;
    }();
    return asset;
}

/// A 4 x 4 pixel sprite (0.04 units) named `name`.
inline std::shared_ptr<engine::Sprite> testSprite(const std::string& name) {
    auto texture = engine::Texture::create(4, 4);
    return engine::Sprite::create(texture, engine::Rect{0, 0, 4, 4}, engine::pivots::center,
                                  100.0f, name);
}

/// What a test reaches of a character.
struct Character {
    engine::SceneObject* object = nullptr;
    engine::BoxCollider* body = nullptr;
    engine::CircleCollider* sensor = nullptr;
    engine::SpriteRenderer* sprite = nullptr;
    engine::AnimationController* animator = nullptr;
    /// The child "Shadow" (none unless asked).
    engine::SpriteRenderer* blob = nullptr;
};

class ShadowReflectionTest : public ::testing::Test {
public:
    ShadowReflectionTest() {
        engine::Log::setStderrEnabled(false);
        world.engine.addSystem(&physics);
        auto& registry = world.registry();
        engine::registerPhysicsTypes(registry);
        engine::registerRenderTypes(registry);
        engine::registerAnimationTypes(registry);
        game::registerShadowAndReflectionTypes(registry);
        scene = &world.scene();
    }
    ~ShadowReflectionTest() override {
        world.engine.unloadScene();
        world.engine.removeSystem(&physics);
    }

    engine::SceneObject& object(const std::string& name, engine::Vec3 at = {},
                                engine::SceneObject* parent = nullptr) {
        engine::SceneObject& o = scene->createObject(name, parent);
        o.transform().setPosition(at);
        return o;
    }

    /// A static box trigger zone carrying T.
    template <typename T>
    T& zone(const std::string& name, engine::Vec3 at, engine::Vec2 size = {40, 40}) {
        engine::SceneObject& o = object(name, at);
        auto* box = o.addComponent<engine::BoxCollider>();
        box->setSize(size);
        box->setTrigger(true);
        return *o.addComponent<T>();
    }

    /// A character on a kinematic body with a solid 0.4 box, a sprite and the character
    /// controller; a sensor circle and a blob child "Shadow" when asked.
    Character character(const std::string& name, const std::string& tag, engine::Vec3 at,
                        bool sensor = false, bool blob = false) {
        Character c;
        c.object = &object(name, at);
        c.object->setTag(tag);
        auto* body = c.object->addComponent<engine::Body2D>();
        body->setBodyType(engine::BodyType::Kinematic);
        c.body = c.object->addComponent<engine::BoxCollider>();
        c.body->setSize({0.4f, 0.4f});
        if (sensor) {
            c.sensor = c.object->addComponent<engine::CircleCollider>();
            c.sensor->setRadius(0.3f);
            c.sensor->setTrigger(true);
        }
        c.sprite = c.object->addComponent<engine::SpriteRenderer>();
        c.sprite->sprite = testSprite(name + " sprite");
        c.animator = c.object->addComponent<engine::AnimationController>();
        c.animator->setAsset(characterController());
        if (blob) {
            engine::SceneObject& shadow = object("Shadow", at, c.object);
            c.blob = shadow.addComponent<engine::SpriteRenderer>();
            c.blob->color = {0.2f, 0.3f, 0.4f, 0.5f};
            c.blob->sortingOrder = -3;
        }
        return c;
    }
    /// The hero: tagged "Player", with its sensor.
    Character hero(engine::Vec3 at, bool blob = false) {
        return character("Hero", "Player", at, true, blob);
    }
    Character npc(const std::string& name, engine::Vec3 at, bool blob = false) {
        return character(name, "NPC", at, false, blob);
    }

    /// Two NPCs, "NoSprite" without a sprite renderer and "NoAnimator" without an animation
    /// controller, walked from far away into zones around the origin; returns how many
    /// objects the scene held before they entered.
    size_t walkInIncompleteNpcs() {
        Character noSprite = npc("NoSprite", {100, 0, 0});
        scene->destroy(*noSprite.sprite);
        Character noAnimator = npc("NoAnimator", {100, 0, 0});
        scene->destroy(*noAnimator.animator);
        steps(1);
        const size_t before = scene->objects().size();
        place(noSprite, {1, 0, 0});
        place(noAnimator, {2, 0, 0});
        steps(2);
        return before;
    }

    /// Moves an object (and its body) to `at`.
    static void place(engine::SceneObject& o, engine::Vec3 at) { o.transform().setPosition(at); }
    static void place(const Character& c, engine::Vec3 at) { place(*c.object, at); }

    /// Objects with that name not being destroyed.
    int count(const std::string& name) const {
        int n = 0;
        for (auto& o : scene->objects())
            if (o->name() == name && !o->destroyRequested()) ++n;
        return n;
    }
    /// The object with that name not being destroyed, or null.
    engine::SceneObject* live(const std::string& name) const {
        for (auto& o : scene->objects())
            if (o->name() == name && !o->destroyRequested()) return o.get();
        return nullptr;
    }
    /// The component T of the live object with that name, or null.
    template <typename T>
    T* partOf(const std::string& name) const {
        engine::SceneObject* o = live(name);
        return o ? o->getComponent<T>() : nullptr;
    }

    /// Whole frames of 0.02 s: one physics step each.
    void steps(int n = 1) { world.frames(n, 0.02f); }

    /// Declared first: it outlives the world's scenes.
    engine::PhysicsSystem physics{[] {
        engine::PhysicsSettings s;
        s.gravity = {0, 0};
        return s;
    }()};
    testing_support::TestWorld world;
    engine::AnimationSystem animation{world.engine};
    engine::LogCapture log;
    engine::Scene* scene = nullptr;
};

}  // namespace effects_test
