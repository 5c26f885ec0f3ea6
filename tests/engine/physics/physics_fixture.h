// Shared set-up of the physics suites: an engine with the physics system, one scene, helpers
// to build objects and step frames, and a component that records its notifications.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/physics/body2d.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/physics_world.h"

namespace physics_test {

/// Writes "<object>:<hook>:<other object>/<other collider kind>" for every notification.
class Recorder : public engine::Component {
public:
    explicit Recorder(std::vector<std::string>* log) : log_(log) {}
    void onTriggerEnter(engine::Collider& other) override { note("enter", other); }
    void onTriggerStay(engine::Collider& other) override { note("stay", other); }
    void onTriggerExit(engine::Collider& other) override { note("exit", other); }
    void onCollisionEnter(const engine::Collision& c) override { note("hit", *c.collider); }
    void onCollisionExit(const engine::Collision& c) override { note("part", *c.collider); }

private:
    void note(const char* hook, engine::Collider& other) {
        log_->push_back(gameObject().name() + ":" + hook + ":" + other.gameObject().name() + "/" +
                        other.kindName());
    }
    std::vector<std::string>* log_;
};

class PhysicsTest : public ::testing::Test {
public:
    PhysicsTest() {
        engine.addSystem(&physics);
        auto made = engine.makeScene("Test");
        scene = made.get();
        engine.setScene(std::move(made));
        world = engine::physicsWorld(*scene);
    }

    engine::SceneObject& object(const std::string& name, engine::Vec2 at = {},
                                engine::SceneObject* parent = nullptr) {
        engine::SceneObject& o = scene->createObject(name, parent);
        o.transform().setPosition({at.x, at.y, 0});
        return o;
    }
    /// An object with a body of the given type and a box collider.
    engine::Body2D* boxBody(const std::string& name, engine::Vec2 at, engine::BodyType type,
                            engine::Vec2 size = {1, 1}) {
        engine::SceneObject& o = object(name, at);
        auto* body = o.addComponent<engine::Body2D>();
        body->setBodyType(type);
        o.addComponent<engine::BoxCollider>()->setSize(size);
        return body;
    }
    engine::BoxCollider* zone(const std::string& name, engine::Vec2 at, engine::Vec2 size) {
        auto* box = object(name, at).addComponent<engine::BoxCollider>();
        box->setSize(size);
        box->setTrigger(true);
        return box;
    }
    void record(engine::SceneObject& o) { o.addComponent<Recorder>(&log); }
    /// Replaces the scene with a new empty one and clears the log.
    void freshScene() {
        log.clear();
        auto made = engine.makeScene("Test");
        scene = made.get();
        engine.setScene(std::move(made));
        world = engine::physicsWorld(*scene);
    }
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine.runFrame(0.02f);
    }
    /// The log entries of one receiver, hooks only ("enter", "stay", ...), joined by spaces.
    std::string hooksOf(const std::string& receiver) const {
        std::string out;
        for (const std::string& line : log) {
            if (line.rfind(receiver + ":", 0) != 0) continue;
            std::string rest = line.substr(receiver.size() + 1);
            if (!out.empty()) out += ' ';
            out += rest.substr(0, rest.find(':'));
        }
        return out;
    }

    engine::PhysicsSystem physics;  // outlives the engine's scene
    engine::Engine engine;
    engine::Scene* scene = nullptr;
    engine::PhysicsWorld* world = nullptr;
    std::vector<std::string> log;
};

/// "word" repeated n times, separated by spaces.
inline std::string repeat(const std::string& word, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += (i ? " " : "") + word;
    return out;
}

}  // namespace physics_test
