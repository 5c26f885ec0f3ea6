// The bouncing ball: its start, the wall test and reflection step by step (radii as set, the
// arena's centre from its collider's world bounds, the two log lines), the pieces a scene may
// lack, and a long run on real physics.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "engine/core/log.h"
#include "engine/core/number_text.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/physics/body2d.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/physics_registration.h"
#include "engine/physics/physics_system.h"
#include "game/minigames/ball/cirkle.h"
#include "game/minigames/ball/register_ball_types.h"
#include "tests/support/test_world.h"

namespace {

using engine::LogLevel;
using engine::Vec2;

// Pieces of scene text that a test can swap one at a time. The defaults give a trigger circle of
// radius 5 at the origin and a weightless ball of radius 0.5 that starts at its centre.
struct Arena {
    // Spliced in between the name and the components, so it may carry further keys too, such as a
    // scale.
    std::string boundary = R"("position": [0, 0, 0])";
    std::string boundaryCollider = R"({"type": "CircleCollider", "radius": 5, "isTrigger": true})";
    // The inside of a JSON array without its brackets, so a test can leave a component out and the
    // text still parses.
    std::string ballComponents = R"({"type": "Body2D", "gravityScale": 0},
        {"type": "CircleCollider", "radius": 0.5}, {"type": "Cirkle"})";
    std::string boundaryName = "Boundary";

    // Plain concatenation with no escaping: a field must already be valid JSON where it lands, or
    // the scene will not parse.
    std::string scene() const {
        return R"({"objects": [
  {"id": 1, "name": ")" +
               boundaryName + R"(", )" + boundary + R"(, "components": [)" + boundaryCollider +
               R"(]},
  {"id": 2, "name": "Ball", "components": [)" +
               ballComponents + R"(]}]})";
    }
};

class BallTest : public ::testing::Test {
protected:
    // The component types have to be in the registry before a scene that names them is loaded.
    BallTest() {
        engine::Log::setStderrEnabled(false);
        world.engine.addSystem(&physics);
        engine::registerPhysicsTypes(world.registry());
        game::registerBallTypes(world.registry());
    }
    // The scene goes first, while the physics system is still attached to the engine, and only
    // then is the system taken out.
    ~BallTest() override {
        world.engine.unloadScene();
        world.engine.removeSystem(&physics);
    }

    /// Loads the arena and runs its first frame (one physics step of 0.02 s).
    void load(const Arena& arena = {}) {
        world.loadJson(arena.scene());
        world.frames(1);
        // Both pointers belong to the scene just loaded. They dangle once it is unloaded, so a
        // test that loops over cases calls load() again before using them.
        engine::SceneObject* ballObject = world.scene().find("Ball");
        ball = ballObject->getComponent<game::Cirkle>();
        body = ballObject->getComponent<engine::Body2D>();
    }
    /// Puts the ball at `p` moving at `v`, and runs the wall test once.
    void test(Vec2 p, Vec2 v) {
        // No frame runs in here, so the velocity read afterwards is the result of exactly one wall
        // test and the position stays where it was put.
        body->setPosition(p);
        body->setVelocity(v);
        ball->CheckCollisionWithBoundary();
    }
    std::vector<std::string> infoLines() const {
        std::vector<std::string> out;
        for (const auto& l : log.lines())
            if (l.level == LogLevel::Info) out.push_back(l.text);
        return out;
    }

    // Declared before the world, so it is destroyed after it: the engine holds a pointer to this
    // system.
    engine::PhysicsSystem physics;
    testing_support::TestWorld world;
    engine::LogCapture log;
    game::Cirkle* ball = nullptr;
    engine::Body2D* body = nullptr;
};

TEST_F(BallTest, StartsDiagonallyAtSpeedOnEachAxis) {
    load();
    // 5 on both axes gives a speed of 5·√2 = 7.0710678. The first step of 0.02 s then moves the
    // ball 5 · 0.02 = 0.1 along x.
    EXPECT_EQ(body->velocity(), (Vec2{5, 5}));
    EXPECT_NEAR(body->velocity().magnitude(), 7.0710678f, 1e-5f);
    EXPECT_NEAR(body->position().x, 0.1f, 1e-6f) << "moved by the first step";
}

TEST_F(BallTest, ReflectsOffTheWallWhenTouchingOrPast) {
    struct Case {
        const char* name;
        Vec2 p, v;
        float ballRadius;
        Vec2 expected;
        std::vector<std::string> logged;
    };
    // Contact means distance from the centre plus ball radius >= 5: 4.5 + 0.5 touches, 4.49 + 0.5
    // does not. On the diagonal the distance is 4.6 and the normal (0.6, 0.8), so v·n = 7 and v -
    // 2·7·n = (-3.4, -6.2). At the centre there is no direction to reflect about, and the velocity
    // must stay as it is and finite.
    const Case cases[] = {
        {"exactly touching, straight out", {4.5f, 0}, {5, 0}, 0.5f, {-5, 0}, {"Rad5", "Dist5"}},
        {"just inside", {4.49f, 0}, {5, 0}, 0.5f, {5, 0}, {}},
        {"past the wall on a diagonal",
         {2.76f, 3.68f},
         {5, 5},
         0.5f,
         {-3.4f, -6.2f},
         {"Rad5", "Dist5.1"}},
        {"moving inward already: reflected all the same",
         {4.5f, 0},
         {-5, 0},
         0.5f,
         {5, 0},
         {"Rad5", "Dist5"}},
        {"at the centre, larger than the arena: kept",
         {0, 0},
         {3, 4},
         6,
         {3, 4},
         {"Rad5", "Dist6"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        load();
        world.scene().find("Ball")->getComponent<engine::CircleCollider>()->setRadius(c.ballRadius);
        // Drops whatever the load and its first frame logged, so that only the lines of the one
        // wall test are compared.
        log.clear();
        test(c.p, c.v);
        EXPECT_NEAR(body->velocity().x, c.expected.x, 1e-5f);
        EXPECT_NEAR(body->velocity().y, c.expected.y, 1e-5f);
        EXPECT_TRUE(std::isfinite(body->velocity().x) && std::isfinite(body->velocity().y));
        EXPECT_EQ(infoLines(), c.logged);
        EXPECT_NEAR(body->position().x, c.p.x, 1e-6f) << "the position is untouched";
        world.engine.unloadScene();
    }
}

// Held past the wall, the ball reflects again at every test: the velocity alternates.
TEST_F(BallTest, StillTouchingNextStepReflectsAgain) {
    load();
    log.clear();
    // 4.6 + 0.5 = 5.1 is past the wall, and nothing moves the ball between the tests, so all three
    // count as contact: 1 becomes -1, then 1, then -1.
    test({0, 4.6f}, {0, 1});
    EXPECT_NEAR(body->velocity().y, -1, 1e-6f);
    for (float expected : {1.0f, -1.0f}) {
        ball->CheckCollisionWithBoundary();
        EXPECT_NEAR(body->velocity().y, expected, 1e-6f);
    }
    EXPECT_EQ(log.count(LogLevel::Info, "Rad5"), 3);
}

TEST_F(BallTest, TheArenaCentreIsItsCollidersWorldBoundsAndItsRadiusAsSet) {
    struct Case {
        const char* name;
        std::string boundary;
        std::string collider;
        Vec2 centre;
    };
    // The offset moves the centre from x 1 to 1.5. In the second case a scaled radius would be 10,
    // and the ball at 4.5 would then not touch at all.
    const Case cases[] = {
        {"moved and offset",
         R"("position": [1, 2, 0])",
         R"({"type": "CircleCollider", "radius": 5, "isTrigger": true, "offset": [0.5, 0]})",
         {1.5f, 2}},
        {"scaled: the radius as set",
         R"("position": [1, 2, 0], "scale": [2, 2, 1])",
         R"({"type": "CircleCollider", "radius": 5, "isTrigger": true})",
         {1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Arena arena;
        arena.boundary = c.boundary;
        arena.boundaryCollider = c.collider;
        load(arena);
        log.clear();
        test(c.centre + Vec2{4.5f, 0}, {5, 0});
        EXPECT_NEAR(body->velocity().x, -5, 1e-5f);
        EXPECT_EQ(infoLines(), (std::vector<std::string>{"Rad5", "Dist5"}));
        log.clear();
        // 4.4 + 0.5 = 4.9 is inside. Measured from the object's position instead of the offset
        // collider, the distance would be 4.9 and the ball would wrongly count as touching.
        test(c.centre + Vec2{4.4f, 0}, {5, 0});
        EXPECT_TRUE(infoLines().empty()) << "inside by the set radius";
        world.engine.unloadScene();
    }
}

TEST_F(BallTest, MissingPiecesWarnOnce) {
    struct Case {
        const char* name;
        Arena arena;
        const char* warning;
        bool moves;
    };
    Arena noBody, noCollider, noBoundary, plainBoundary;
    noBody.ballComponents = R"({"type": "CircleCollider", "radius": 0.5}, {"type": "Cirkle"})";
    noCollider.ballComponents = R"({"type": "Body2D", "gravityScale": 0}, {"type": "Cirkle"})";
    noBoundary.boundaryName = "Wall";
    plainBoundary.boundaryCollider = R"({"type": "BoxCollider", "isTrigger": true})";
    const Case cases[] = {
        {"no body", noBody, "no Body2D", false},
        {"no circle collider on the ball", noCollider, "no CircleCollider on the ball", true},
        {"no object named Boundary", noBoundary, "no object \"Boundary\"", true},
        {"Boundary without a circle collider", plainBoundary, "no object \"Boundary\"", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        // Loaded directly, not through load(), whose extra frame would add 0.1 to the distance
        // checked below.
        world.loadJson(c.arena.scene());
        world.frames(300);
        // The first count ties the warning to the missing piece and shows it is not repeated over
        // 300 frames; the second shows that nothing else was warned about.
        EXPECT_EQ(log.count(LogLevel::Warning, c.warning), 1);
        EXPECT_EQ(log.count(LogLevel::Warning), 1);
        EXPECT_EQ(log.count(LogLevel::Info), 0);
        auto* b = world.scene().find("Ball")->getComponent<engine::Body2D>();
        // 300 steps of 0.02 s at 5 a second make 30, far beyond the wall at 5. The arena without a
        // body has no position to read, hence the condition.
        if (c.moves) EXPECT_NEAR(b->position().x, 30, 1e-3f) << "flies straight on";
        world.engine.unloadScene();
    }
}

// 10,000 steps on real physics from the centre: a contact step is never followed by another,
// the ball never gets past the wall by more than one step's travel, and the speed holds.
TEST_F(BallTest, BouncesInsideTheArenaOnRealPhysics) {
    load();
    const float stepTravel = 7.0710678f * 0.02f;
    int contacts = 0;
    bool lastWasContact = false;
    for (int step = 0; step < 10000; ++step) {
        // Emptied before the step, so a "Dist" line found afterwards can only come from this step.
        log.clear();
        world.frames(1);
        std::optional<double> dist;
        for (const auto& l : log.lines())
            if (l.text.rfind("Dist", 0) == 0) dist = engine::parseDecimal(l.text.substr(4));
        const bool contact = dist.has_value();
        // A second contact in a row would turn the ball outward again, as in the test that holds
        // it past the wall.
        ASSERT_FALSE(contact && lastWasContact) << "two contact steps running at " << step;
        if (contact) {
            ++contacts;
            // The logged distance includes the ball's radius, so what exceeds 5 is the depth past
            // the wall, at most one step's travel of about 0.141.
            EXPECT_LT(*dist - 5, stepTravel) << "step " << step;
        }
        lastWasContact = contact;
        ASSERT_NEAR(body->velocity().magnitude(), 7.0710678f, 1e-3f) << "step " << step;
    }
    // Guards against a run that passes because the wall was never met. The path is about 1414 long
    // and a crossing about 9, so some 157 contacts are expected.
    EXPECT_GT(contacts, 100);
}

}  // namespace
