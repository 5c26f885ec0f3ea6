// The engine's physics step (pose write-back, trigger overlap pass, notifications to
// components) against Box2D stepping the same world alone: 1,000 dynamic bodies, 100
// kinematic bodies and 200 static trigger zones. Prints both times and their ratio.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/physics/body2d.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/physics_world.h"

namespace {

constexpr int kDynamic = 1000;
constexpr int kKinematic = 100;
constexpr int kZoneColumns = 20;
constexpr int kZoneRows = 10;
// The arena spans -40 to 40 on both axes. Walls are centred at 40.5 and are one unit thick, so
// their inner faces lie exactly at 40.
constexpr float kHalfArena = 40.0f;
constexpr float kStep = 0.02f;

/// What both worlds are built from, so they hold the same bodies.
struct Layout {
    struct Body {
        float x, y, vx, vy;
        bool circle;
    };
    std::vector<Body> dynamic, kinematic;
    std::vector<b2Vec2> zones;

    // The fixed seed gives the same layout on each run with a given standard library. The order of
    // the draws matters: adding or moving one shifts the values of the bodies that follow.
    Layout() {
        std::mt19937 rng(1234);
        // The margin of 2 starts bodies between -38 and 38, clear of the walls.
        std::uniform_real_distribution<float> pos(-kHalfArena + 2, kHalfArena - 2);
        std::uniform_real_distribution<float> angle(0, 6.2831853f);
        std::uniform_real_distribution<float> speed(2, 5);
        for (int i = 0; i < kDynamic; ++i) {
            float a = angle(rng), s = speed(rng);
            // Angle and speed become a velocity of length 2 to 5. Even indices are circles, so the
            // dynamic bodies split into 500 circles and 500 boxes.
            dynamic.push_back({pos(rng), pos(rng), s * std::cos(a), s * std::sin(a), i % 2 == 0});
        }
        for (int i = 0; i < kKinematic; ++i) {
            float a = angle(rng), s = speed(rng);
            kinematic.push_back({pos(rng), pos(rng), s * std::cos(a), s * std::sin(a), false});
        }
        // Zone centres run from -38 to 38 in x, 4 apart, and from -36 to 36 in y, 8 apart. Zones
        // are 3 units wide, so neighbours never overlap.
        for (int r = 0; r < kZoneRows; ++r)
            for (int c = 0; c < kZoneColumns; ++c)
                zones.push_back({-kHalfArena + 2 + c * 4.0f, -kHalfArena + 4 + r * 8.0f});
    }
};

/// Turns a kinematic body back at the arena's edge (the same rule in both worlds).
b2Vec2 turnAtEdge(b2Vec2 p, b2Vec2 v) {
    // The sign of the velocity is tested as well as the position. A body at x = 39.05 with v.x = 3
    // turns to -3, and one step later it is still at 38.99 or so; with the position test alone, a
    // body still past 39 would flip again and jitter at the edge. Walls cannot do this job, since
    // Box2D does not collide kinematic bodies with static ones.
    if ((p.x > kHalfArena - 1 && v.x > 0) || (p.x < -kHalfArena + 1 && v.x < 0)) v.x = -v.x;
    if ((p.y > kHalfArena - 1 && v.y > 0) || (p.y < -kHalfArena + 1 && v.y < 0)) v.y = -v.y;
    return v;
}

// ---- the engine's world ----------------------------------------------------------------------

/// Counts every trigger notification, as a zone or a character component would.
class Counter : public engine::Component {
public:
    void onTriggerEnter(engine::Collider&) override { ++heard; }
    void onTriggerStay(engine::Collider&) override { ++heard; }
    void onTriggerExit(engine::Collider&) override { ++heard; }
    long heard = 0;
};

// The engine's counterpart of the walker loop in RawWorld::step, run as a component so that its
// dispatch is part of the measured cost.
class Patrol : public engine::Component {
public:
    // Not owned. It must be set before the first onStep, which dereferences it without a check.
    engine::Body2D* body = nullptr;
    void onStep() override {
        engine::Vec2 p = body->position(), v = body->velocity();
        b2Vec2 turned = turnAtEdge({p.x, p.y}, {v.x, v.y});
        // Exact comparison is enough here, because turnAtEdge either returns a component untouched
        // or negates it. Unchanged velocities are not written back.
        if (turned.x != v.x || turned.y != v.y) body->setVelocity({turned.x, turned.y});
    }
};

struct EngineWorld {
    // Declared before the engine, which is given its address, so it is destroyed after the engine.
    engine::PhysicsSystem physics;
    engine::Engine engine;
    engine::Scene* scene = nullptr;
    std::vector<Counter*> counters;

    explicit EngineWorld(const Layout& layout) {
        engine.addSystem(&physics);
        auto made = engine.makeScene("Bench");
        // The raw pointer has to be taken before the move, which leaves made empty.
        scene = made.get();
        engine.setScene(std::move(made));
        engine::physicsWorld(*scene)->setGravity({0, 0});
        // Each wall is 82 long, reaching 41 on either side, which is the outer face of the walls
        // it meets. The corners are therefore closed.
        wall({0, kHalfArena + 0.5f}, {2 * kHalfArena + 2, 1});
        wall({0, -kHalfArena - 0.5f}, {2 * kHalfArena + 2, 1});
        wall({kHalfArena + 0.5f, 0}, {1, 2 * kHalfArena + 2});
        wall({-kHalfArena - 0.5f, 0}, {1, 2 * kHalfArena + 2});
        for (const b2Vec2& z : layout.zones) {
            engine::SceneObject& o = scene->createObject("Zone");
            o.transform().setPosition({z.x, z.y, 0});
            auto* box = o.addComponent<engine::BoxCollider>();
            // Full side lengths, matching the half extents of 1.5 that RawWorld gives to SetAsBox.
            box->setSize({3, 3});
            box->setTrigger(true);
            counters.push_back(o.addComponent<Counter>());
        }
        for (const auto& b : layout.dynamic) {
            engine::SceneObject& o = scene->createObject("Ball");
            o.transform().setPosition({b.x, b.y, 0});
            auto* body = o.addComponent<engine::Body2D>();
            engine::Collider* shape;
            if (b.circle) {
                auto* c = o.addComponent<engine::CircleCollider>();
                c->setRadius(0.3f);
                shape = c;
            } else {
                auto* c = o.addComponent<engine::BoxCollider>();
                c->setSize({0.5f, 0.5f});
                shape = c;
            }
            // The counterpart of friction 0 and restitution 1 in RawWorld, so balls keep bouncing
            // instead of slowing down.
            shape->setMaterial({0, 1});
            body->setVelocity({b.vx, b.vy});
            counters.push_back(o.addComponent<Counter>());
        }
        for (const auto& b : layout.kinematic) {
            engine::SceneObject& o = scene->createObject("Walker");
            o.transform().setPosition({b.x, b.y, 0});
            auto* body = o.addComponent<engine::Body2D>();
            body->setBodyType(engine::BodyType::Kinematic);
            o.addComponent<engine::BoxCollider>()->setSize({0.6f, 0.6f});
            body->setVelocity({b.vx, b.vy});
            o.addComponent<Patrol>()->body = body;
            counters.push_back(o.addComponent<Counter>());
        }
    }
    void wall(engine::Vec2 at, engine::Vec2 size) {
        engine::SceneObject& o = scene->createObject("Wall");
        o.transform().setPosition({at.x, at.y, 0});
        auto* box = o.addComponent<engine::BoxCollider>();
        box->setSize(size);
        box->setMaterial({0, 1});
    }
    void step() { engine.runFrame(kStep); }
    // A running total since construction, warm-up steps included; nothing resets the counters.
    long heard() const {
        long n = 0;
        for (auto* c : counters) n += c->heard;
        return n;
    }
};

// ---- Box2D alone -----------------------------------------------------------------------------

struct RawWorld {
    b2World world{{0, 0}};
    // The kinematic bodies, kept because step() must turn them. The world owns them, so the
    // pointers last as long as it does.
    std::vector<b2Body*> walkers;

    // Builds walls, zones, dynamic and kinematic bodies in the same order as EngineWorld. A change
    // to sizes or materials in one constructor needs the same change in the other, or the ratio
    // compares different scenes.
    explicit RawWorld(const Layout& layout) {
        wall({0, kHalfArena + 0.5f}, {2 * kHalfArena + 2, 1});
        wall({0, -kHalfArena - 0.5f}, {2 * kHalfArena + 2, 1});
        wall({kHalfArena + 0.5f, 0}, {1, 2 * kHalfArena + 2});
        wall({-kHalfArena - 0.5f, 0}, {1, 2 * kHalfArena + 2});
        for (const b2Vec2& z : layout.zones) {
            b2BodyDef def;
            def.position = z;
            b2PolygonShape box;
            box.SetAsBox(1.5f, 1.5f);
            b2FixtureDef fd;
            fd.shape = &box;
            // A sensor reports overlaps but produces no collision response, so balls pass through
            // zones.
            fd.isSensor = true;
            fd.density = 0;
            world.CreateBody(&def)->CreateFixture(&fd);
        }
        for (const auto& b : layout.dynamic) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            def.position.Set(b.x, b.y);
            def.linearVelocity.Set(b.vx, b.vy);
            b2Body* body = world.CreateBody(&def);
            b2CircleShape circle;
            circle.m_radius = 0.3f;
            b2PolygonShape box;
            box.SetAsBox(0.25f, 0.25f);
            b2FixtureDef fd;
            // Both shapes are built and one is chosen; the cast gives the two branches a common
            // type. CreateFixture clones the shape, so these locals may go out of scope.
            fd.shape = b.circle ? static_cast<b2Shape*>(&circle) : &box;
            fd.density = 1;
            fd.friction = 0;
            fd.restitution = 1;
            body->CreateFixture(&fd);
            // Sets the mass to 1 and scales the inertia to match. A 0.5 x 0.5 box of density 1 has
            // mass 0.25 and inertia of about 0.0104, which becomes 0.0417. This must follow
            // CreateFixture, which recomputes the mass from density, and the inertia must be
            // divided before the old mass is overwritten.
            b2MassData md;
            body->GetMassData(&md);
            md.I /= md.mass;
            md.mass = 1;
            body->SetMassData(&md);
        }
        for (const auto& b : layout.kinematic) {
            b2BodyDef def;
            def.type = b2_kinematicBody;
            def.position.Set(b.x, b.y);
            def.linearVelocity.Set(b.vx, b.vy);
            b2Body* body = world.CreateBody(&def);
            b2PolygonShape box;
            box.SetAsBox(0.3f, 0.3f);
            b2FixtureDef fd;
            fd.shape = &box;
            fd.density = 1;
            // Box2D mixes friction as the square root of the product, so contact with a ball of
            // friction 0 is still frictionless.
            fd.friction = 0.4f;
            body->CreateFixture(&fd);
            walkers.push_back(body);
        }
    }
    void wall(b2Vec2 at, b2Vec2 size) {
        b2BodyDef def;
        def.position = at;
        b2PolygonShape box;
        // SetAsBox takes half extents, while size holds full lengths as in EngineWorld::wall.
        box.SetAsBox(size.x / 2, size.y / 2);
        b2FixtureDef fd;
        fd.shape = &box;
        fd.friction = 0;
        fd.restitution = 1;
        world.CreateBody(&def)->CreateFixture(&fd);
    }
    void step() {
        // Turning comes before the world step, so a new velocity already applies to this step's
        // movement.
        for (b2Body* w : walkers) {
            b2Vec2 v = w->GetLinearVelocity();
            b2Vec2 turned = turnAtEdge(w->GetPosition(), v);
            if (turned.x != v.x || turned.y != v.y) w->SetLinearVelocity(turned);
        }
        world.Step(kStep, 8, 3);
    }
};

void BM_PhysicsStepAgainstBox2d(benchmark::State& state) {
    engine::Log::setStderrEnabled(false);
    Layout layout;
    EngineWorld ours(layout);
    RawWorld raw(layout);
    // These 50 steps cover one second of game time and are left out of the timings, but their
    // notifications still count in heard().
    for (int i = 0; i < 50; ++i) {  // let both worlds settle into motion
        ours.step();
        raw.step();
    }
    using Clock = std::chrono::steady_clock;
    double engineSeconds = 0, box2dSeconds = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        ours.step();
        // One clock reading ends the engine's interval and starts Box2D's. Stepping the worlds in
        // turn exposes both to similar machine conditions.
        auto t1 = Clock::now();
        raw.step();
        auto t2 = Clock::now();
        double e = std::chrono::duration<double>(t1 - t0).count();
        engineSeconds += e;
        box2dSeconds += std::chrono::duration<double>(t2 - t1).count();
        // Only the engine's time drives the iteration count; Box2D's shows up in the counters
        // alone.
        state.SetIterationTime(e);
    }
    double n = static_cast<double>(state.iterations());
    state.counters["engine_us"] = engineSeconds / n * 1e6;
    state.counters["box2d_us"] = box2dSeconds / n * 1e6;
    state.counters["ratio"] = engineSeconds / box2dSeconds;
    // The pair count after the last step, not an average over the run.
    state.counters["pairs"] =
        static_cast<double>(engine::physicsWorld(*ours.scene)->triggerPairCount());
    // The 50 warm-up steps are added to the divisor because heard() includes them.
    state.counters["heard_per_step"] = static_cast<double>(ours.heard()) / (n + 50);
}

BENCHMARK(BM_PhysicsStepAgainstBox2d)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
