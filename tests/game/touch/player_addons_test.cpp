// Player add-ons: the gravity zone on the hero's sensor, the hop's step counts, the cut-scene body
// switch, spin and orbit, and the aim cursor standing in for the system cursor.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/render/render_device.h"
#include "engine/ui/ui_system.h"
#include "game/player/gravity_fix.h"
#include "game/player/hero_dialogue_fix.h"
#include "game/player/jump_controller.h"
#include "game/player/my_rotate.h"
#include "game/player/rotating_cursor.h"
#include "tests/game/touch/touch_fixture.h"

namespace touch_test {
namespace {

/// A dynamic sensor body tagged "Player" (gravity is off in this world), standing in a zone.
struct GravityZone {
    // The zone lies around the origin, so a hero made at the default {0, 0} overlaps it from the
    // start, while one moved to x = 50 is clear of it. A scale of 5 gives the force (0, 5) that
    // the first test reads back.
    explicit GravityZone(TouchWorld& w) {
        engine::BoxCollider& box = w.zone("Updraft", {0, 0}, {20, 20});
        fix = box.gameObject().addComponent<game::GravityFix>();
        fix->scale = 5;
    }
    // Body and collider go on the same object, the arrangement the zone reacts to. The caller
    // chooses the trigger flag here and can still change the tag afterwards, as the table test
    // below does.
    engine::Body2D& hero(TouchWorld& w, bool sensor, Vec2 at = {0, 0}) {
        engine::SceneObject& o = w.object("Hero", {at.x, at.y, 0});
        o.setTag("Player");
        auto* body = o.addComponent<engine::Body2D>();
        auto* box = o.addComponent<engine::BoxCollider>();
        box->setTrigger(sensor);
        return *body;
    }
    // Points into the scene of the TouchWorld passed to the constructor, so that world has to
    // outlive the GravityZone.
    game::GravityFix* fix = nullptr;
};

TEST(GravityFixTest, PushesTheSensorOnEveryStayStepAndOnceOnLeaving) {
    TouchWorld w;
    GravityZone zone(w);
    engine::Body2D& hero = zone.hero(w, true);
    w.frames(10);  // ten overlapping steps, the entry step included
    // A force of (0, 5) over one 0.02 s step on a mass of 1 adds 0.1 units/s; a force added in a
    // step's trigger pass acts in the step after it, so nine have acted by now.
    EXPECT_NEAR(hero.velocity().y, 0.9f, 1e-4f);
    // The tenth stay force is still pending at 0.9 and brings the speed to 1.0; the single force
    // on leaving makes it 1.1. The remaining frames show that nothing is added outside the zone.
    hero.setPosition({50, 0});
    w.frames(4);
    EXPECT_NEAR(hero.velocity().y, 1.1f, 1e-4f) << "eleven forces in all";
    EXPECT_EQ(hero.velocity().x, 0);
    EXPECT_EQ(zone.fix->force(), (Vec2{0, 5}));
}

// Each row breaks one condition for the push: the collider is solid, the tag is wrong, or the
// tagged sensor has no body on its own object. The last row also shows that the zone does not fall
// back to the parent's body.
TEST(GravityFixTest, OnlyTheHerosSensorOnABodyOfItsOwnIsPushed) {
    struct Case {
        const char* name;
        bool sensor;
        const char* tag;
        bool sensorOnChild;
    };
    const Case cases[] = {
        {"the hero's solid collider", false, "Player", false},
        {"another object's sensor", true, "Untagged", false},
        {"a sensor on a child without a body", true, "Player", true},
    };
    for (const Case& c : cases) {
        TouchWorld w;
        GravityZone zone(w);
        engine::Body2D& body = zone.hero(w, false);
        engine::SceneObject* carrier = &body.gameObject();
        if (c.sensorOnChild) {
            // The tag moves from the parent to the child, so the outcome of this row depends on
            // the child's sensor alone.
            carrier->setTag("Untagged");
            carrier = &w.object("Sensor", {}, carrier);
        }
        carrier->setTag(c.tag);
        if (c.sensor) {
            // The second row turns the hero's own box into the sensor, while the child in the
            // third row has no collider yet and gets one.
            carrier->getComponent<engine::BoxCollider>()
                ? carrier->getComponent<engine::BoxCollider>()->setTrigger(true)
                : carrier->addComponent<engine::BoxCollider>()->setTrigger(true);
        }
        w.frames(10);
        // An exact zero is the right check, because a single force would already leave 0.1
        // units/s.
        EXPECT_EQ(body.velocity(), (Vec2{0, 0})) << c.name;
    }
}

/// Writes the hero body's gravity scale at every physics step.
class GravityProbe : public engine::Component {
public:
    // Has to be set before the first physics step, since onStep reads through it.
    engine::Body2D* body = nullptr;
    // Gets one entry per physics step, so after a clear() the index is the step number counted
    // from 0.
    std::vector<float> seen;
    void onStep() override { seen.push_back(body->gravityScale()); }
};

class JumpTest : public ::testing::Test {
public:
    JumpTest() {
        hero = &w.hero({0, 0}, 60);
        body = hero->getComponent<engine::Body2D>();
        // Deliberately unlike a new body's 1.0, so a hop that reset the scale to the default
        // instead of the saved value would fail.
        body->setGravityScale(1.5f);
        jump = w.object("Jump").addComponent<game::JumpController>();
        jump->rb = body;
        probe = w.object("Probe").addComponent<GravityProbe>();
        probe->body = body;
        // Both listeners note the walking rate at the moment of the event. "start 130" therefore
        // shows that the rate is raised before the start event fires, and "end 60" that it is
        // restored before the end event.
        jump->onJumpStart.addListener(
            [this] { events.push_back("start " + std::to_string(int(hero->moveSpeed))); });
        jump->onJumpEnd.addListener(
            [this] { events.push_back("end " + std::to_string(int(hero->moveSpeed))); });
        // The controller saves the walking rate of 60 in this first frame, so tests must run it
        // before they change moveSpeed or start a hop. The sample it leaves in the probe is
        // dropped.
        w.frames(1);
        probe->seen.clear();
    }
    // Declared first because the pointers below refer to objects inside it. Each TEST_F gets a new
    // fixture, so no hop carries over between tests.
    TouchWorld w;
    game::Move2* hero = nullptr;
    engine::Body2D* body = nullptr;
    game::JumpController* jump = nullptr;
    GravityProbe* probe = nullptr;
    std::vector<std::string> events;
};

// The expected scales correspond to 20 times a t that starts at jumpTime and moves by 0.1 per
// step, negative on the way down and positive on the way up. For 0.5 that is -10, -8, -6, -4, -2
// and then a rounding remainder instead of a clean 0, which costs one extra step in each
// direction.
TEST_F(JumpTest, HopRunsItsStepsInSinglePrecision) {
    struct Case {
        const char* name;
        float jumpTime;
        std::vector<float> scales;  // per physics step of the hop; 0 stands for "nearly 0"
    };
    const Case cases[] = {
        {"the defaults: ten steps down, ten up",
         1.0f,
         {-20, -18, -16, -14, -12, -10, -8, -6, -4, -2, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20}},
        {"half a unit: t stays just above 0 after five steps, six down and six up",
         0.5f,
         {-10, -8, -6, -4, -2, 0, 0, 2, 4, 6, 8, 10}},
    };
    for (const Case& c : cases) {
        jump->jumpTime = c.jumpTime;
        events.clear();
        jump->StartJump();
        // The rate changes inside StartJump itself, before any frame has run.
        EXPECT_EQ(hero->moveSpeed, 130) << c.name;
        // Drops the samples of the previous row, so that index 0 is the first step of this hop.
        probe->seen.clear();
        // The extra frames give the probe a sample after the last hop step, which the check of the
        // restored scale reads.
        w.frames(int(c.scales.size()) + 2);
        ASSERT_GE(probe->seen.size(), c.scales.size()) << c.name;
        for (size_t i = 0; i < c.scales.size(); ++i)
            EXPECT_NEAR(probe->seen[i], c.scales[i], 1e-4f) << c.name << ", step " << i;
        // Then the hop is over: the saved gravity scale and walking rate are back.
        EXPECT_EQ(probe->seen[c.scales.size()], 1.5f) << c.name;
        EXPECT_EQ(hero->moveSpeed, 60) << c.name;
        EXPECT_EQ(events, (std::vector<std::string>{"start 130", "end 60"})) << c.name;
    }
    // The "nearly 0" steps of the half-unit hop are not exactly 0: single precision leaves t
    // just above 0, then just above 0 again on the way up.
    jump->jumpTime = 0.5f;
    jump->StartJump();
    probe->seen.clear();
    // Eight frames reach indices 5 and 6, the last step down and the first step up. Their opposite
    // signs tell them apart, where the tolerance in the table accepts either sign.
    w.frames(8);
    EXPECT_LT(probe->seen[5], 0.0f);
    EXPECT_GT(probe->seen[5], -1e-4f);
    EXPECT_GT(probe->seen[6], 0.0f);
    EXPECT_LT(probe->seen[6], 1e-4f);
}

TEST_F(JumpTest, TheRestoredWalkingRateIsTheOneSavedAtStart) {
    hero->moveSpeed = 80;  // changed after the first frame
    jump->StartJump();
    // A default hop takes 20 steps, so 25 frames run past its end and the restore has happened.
    w.frames(25);
    EXPECT_EQ(hero->moveSpeed, 60);
    EXPECT_EQ(body->gravityScale(), 1.5f);
}

// The hop needs both a body and a Move2 on that body's object. Without either one it must not fire
// its start event or touch the body.
TEST(JumpAlone, WithoutABodyOrControllerTheHopIsSkippedWithOneWarning) {
    struct Case {
        const char* name;
        bool body;
    };
    const Case cases[] = {{"no body", false}, {"a body without Move2", true}};
    for (const Case& c : cases) {
        TouchWorld w;
        auto* jump = w.object("Jump").addComponent<game::JumpController>();
        engine::Body2D* body = nullptr;
        if (c.body) {
            body = w.object("Crate").addComponent<engine::Body2D>();
            jump->rb = body;
        }
        int started = 0;
        jump->onJumpStart.addListener([&] { ++started; });
        w.frames(1);
        jump->StartJump();
        // The second call checks that the warning is not repeated; the count below stays at 1.
        jump->StartJump();
        w.frames(3);
        EXPECT_EQ(started, 0) << c.name;
        EXPECT_EQ(w.log.count(engine::LogLevel::Warning, "JumpController"), 1) << c.name;
        if (body) {
            // 1.0 is the scale of a new body, so any hop step that got through would show here.
            EXPECT_EQ(body->gravityScale(), 1.0f) << c.name;
        }
    }
}

// The component looks the hero up by the "Player" tag on each call but keeps the last one found. A
// failed lookup therefore warns and still switches the earlier hero.
TEST(HeroDialogueFixTest, HandsTheBodyOverAndBackAndKeepsAnEarlierHero) {
    TouchWorld w;
    game::Move2& hero = w.hero();
    engine::Body2D& body = *hero.getComponent<engine::Body2D>();
    auto* fix = w.object("Cutscene").addComponent<game::HeroDialogueFix>();
    fix->SetKinematicAndEnableTimeline();
    EXPECT_EQ(body.bodyType(), engine::BodyType::Kinematic);
    EXPECT_TRUE(hero._timelineMove);
    fix->SetDynamicAndDisableTimeline();
    EXPECT_EQ(body.bodyType(), engine::BodyType::Dynamic);
    EXPECT_FALSE(hero._timelineMove);

    // Hides the hero from the tag lookup. The body is Dynamic at this point, so finding it
    // Kinematic afterwards proves that the kept hero was switched.
    hero.gameObject().setTag("Untagged");
    fix->SetKinematicAndEnableTimeline();
    EXPECT_TRUE(w.log.contains(engine::LogLevel::Warning, "Player not found in scene!"));
    EXPECT_EQ(body.bodyType(), engine::BodyType::Kinematic) << "the earlier hero is still switched";
    EXPECT_TRUE(hero._timelineMove);

    // A new component has no earlier hero to fall back on. Its warning is the second in the log,
    // after the one from the lookup above.
    auto* fresh = w.object("Other").addComponent<game::HeroDialogueFix>();
    fresh->SetDynamicAndDisableTimeline();  // no hero ever found: only the warning
    EXPECT_EQ(w.log.count(engine::LogLevel::Warning, "Player not found in scene!"), 2);
}

// In degrees, with negative turns read as their positive equivalent: -6 comes back as 354.
float zAngle(const engine::Component& c) {
    return c.transform().eulerAngles().z;
}

// At 100 degrees per second and 0.02 s per update, each update turns 2 degrees: five frames give
// 10 and four physics steps give 8.
TEST(MyRotateTest, SpinsByTheFixedStepInEachUpdateMode) {
    struct Case {
        const char* name;
        game::UpdateModes mode;
        game::SpinSpace space;
        int frames;
        float z;
    };
    const Case cases[] = {
        {"each frame", game::UpdateModes::EveryFrame, game::SpinSpace::Self, 5, 10},
        {"after each frame", game::UpdateModes::AfterFrame, game::SpinSpace::Self, 5, 10},
        {"each physics step", game::UpdateModes::PhysicsStep, game::SpinSpace::World, 4, 8},
    };
    for (const Case& c : cases) {
        TouchWorld w;
        auto* r = w.object("Fan").addComponent<game::MyRotate>();
        // OnlyMove is on by default and ties the spin to a Move2 on the same object, which the fan
        // lacks.
        r->OnlyMove = false;
        r->UpdateMode = c.mode;
        r->RotationSpace = c.space;
        r->RotationSpeed = {0, 0, 100};
        w.frames(c.frames);
        EXPECT_NEAR(zAngle(*r), c.z, 1e-3f) << c.name;
    }
}

TEST(MyRotateTest, OnTheHeroItSpinsWhileWalkingAndStandsUprightWhileStanding) {
    TouchWorld w;
    game::Move2& hero = w.hero();
    // An enabled Move2 would update currentState itself and overwrite the state each row sets.
    hero.setEnabled(false);  // its state is set by hand here
    auto* r = hero.gameObject().addComponent<game::MyRotate>();
    r->UpdateMode = game::UpdateModes::PhysicsStep;
    r->RotationSpeed = {0, 0, 100};
    struct Case {
        const char* name;
        game::PlayerState state;
        float z;
    };
    const Case cases[] = {
        {"walking", game::PlayerState::walk, 6},
        {"running", game::PlayerState::run, 12},
        {"standing: upright", game::PlayerState::stay, 0},
        {"pointer walk", game::PlayerState::mouseMove, 6},
        {"a state outside the four: upright", static_cast<game::PlayerState>(7), 0},
    };
    // The angle carries over from row to row, so their order matters: walking gives 6, running
    // adds another 6 to make 12, and standing resets to 0 before the pointer walk starts again.
    for (const Case& c : cases) {
        hero.currentState = c.state;
        w.frames(3);
        EXPECT_NEAR(zAngle(*r), c.z, 1e-3f) << c.name;
    }
    hero.currentState = game::PlayerState::walk;
    // The last row left the angle at 0, so three steps of -2 end at -6, read as 354.
    r->ChangeZRotateNegative();
    w.frames(3);
    EXPECT_NEAR(zAngle(*r), 354, 1e-3f) << "the spin reversed";
    r->ChangeZRotateNegative();
    // Six steps of +2 from -6 end at 6.
    w.frames(6);
    EXPECT_NEAR(zAngle(*r), 6, 1e-3f) << "twice: the start direction again";
    // The state is still walk, so only the switched-off spin can explain the unchanged angle.
    r->Rotate(false);
    w.frames(3);
    EXPECT_NEAR(zAngle(*r), 6, 1e-3f) << "spin off";
}

// UpdateMode keeps its default, so the turn comes from the frame update while the physics step
// still handles the hero's state. Standing sets the angle to 0 in each step and the frame then
// adds 2, so it never builds up.
TEST(MyRotateTest, WithEveryFrameModeTheHerosStandingOnlyUndoesTheStepsTurn) {
    TouchWorld w;
    game::Move2& hero = w.hero();
    hero.setEnabled(false);
    hero.currentState = game::PlayerState::stay;
    auto* r = hero.gameObject().addComponent<game::MyRotate>();
    r->RotationSpeed = {0, 0, 100};
    w.frames(4);
    EXPECT_NEAR(zAngle(*r), 2, 1e-3f) << "upright in the step, one frame's turn after it";
    hero.currentState = game::PlayerState::walk;
    // Each walking frame now turns by 2 in the step and 2 in the update: 2 + 2 × 4 = 10.
    w.frames(2);
    EXPECT_NEAR(zAngle(*r), 10, 1e-3f) << "frame and step both turn while walking";
}

TEST(MyRotateTest, OnlyMoveWithoutAControllerWarnsOnceAndSkipsTheStep) {
    TouchWorld w;
    auto* r = w.object("Fan").addComponent<game::MyRotate>();
    r->UpdateMode = game::UpdateModes::PhysicsStep;
    r->RotationSpeed = {0, 0, 100};
    w.frames(5);
    EXPECT_NEAR(zAngle(*r), 0, 1e-3f);
    EXPECT_EQ(w.log.count(engine::LogLevel::Warning, "MyRotate"), 1);
    // Lifts the need for a Move2, so the next step turns by its 2 degrees.
    r->OnlyMoveBool(false);
    w.frames(1);
    EXPECT_NEAR(zAngle(*r), 2, 1e-3f);
}

TEST(MyRotateTest, OrbitClosesInOnItsCircleAroundTheCentre) {
    TouchWorld w;
    engine::SceneObject& centre = w.object("Sun", {1, 1, 0});
    auto* r = w.object("Moon", {6, 1, 0}).addComponent<game::MyRotate>();
    // With the spin off, the position is what changes, and the checks see the orbit by itself.
    r->Rotating = false;
    r->OnlyMove = false;
    r->Orbit(true);
    r->OrbitCenterTransform = &centre;
    r->OrbitRotationAxis = {0, 0, 1};
    r->OrbitRotationSpeed = 90;
    w.frames(1);
    // The radius (3 along +x) turned by 1.8 degrees, and a fifth of the way there (10 × 0.02).
    const float a = 1.8f * engine::kDeg2Rad;
    // The moon starts 5 units out, while the default radius is 3. The target is about (3.9985,
    // 1.0942), and a fifth of the way there from (6, 1) is about (5.5997, 1.0188).
    Vec3 desired{1 + 3 * std::cos(a), 1 + 3 * std::sin(a), 0};
    Vec3 expected = Vec3{6, 1, 0} + (desired - Vec3{6, 1, 0}) * 0.2f;
    Vec3 p = r->transform().position();
    EXPECT_NEAR(p.x, expected.x, 1e-4f);
    EXPECT_NEAR(p.y, expected.y, 1e-4f);
    // Each frame closes only part of the gap to a point that keeps turning, so the distance
    // settles near 3 and not exactly on it; hence the wide tolerance.
    w.frames(200);
    EXPECT_NEAR(engine::distance(r->transform().position(), centre.transform().position()), 3,
                0.1f);
    EXPECT_GT(r->transform().position().y, 1.0f) << "it has gone round counter-clockwise";

    r->OrbitCenterTransform = nullptr;
    Vec3 before = r->transform().position();
    w.frames(3);
    EXPECT_EQ(r->transform().position(), before) << "no centre: no orbit";
    EXPECT_EQ(w.log.count(engine::LogLevel::Warning, "OrbitCenterTransform"), 1);
}

/// The player world; its headless render device holds the system cursor.
class CursorTest : public ::testing::Test {
public:
    CursorTest() {
        w.camera();
        hero = &w.hero({0, 0});
        engine::Canvas& canvas = w.canvas();
        engine::SceneObject& c = w.object("Aim", {}, &canvas.gameObject());
        c.setTag("Cursor");
        box = c.addComponent<engine::RectBox>();
        box->setSizeDelta({32, 32});
        image = c.addComponent<engine::UiImage>();
        // Starts hidden, so the image can only become visible through the cursor logic.
        image->setEnabled(false);
        cursor = w.object("Cursor Logic").addComponent<game::RotatingCursor>();
    }
    // Takes a world point and converts it to the screen position the mouse feed expects. The
    // button stays down until a test feeds its release.
    void hold(Vec2 world) {
        w.feed.moveMouse(player_test::PlayerWorld::screenOf(world));
        w.feed.mouseButton(engine::MouseButton::Left, true);
    }

    TouchWorld w;
    // This initializer reads w, so w has to stay declared above it.
    engine::RenderDevice* device = &w.world.game().renderDevice();
    game::Move2* hero = nullptr;
    engine::RectBox* box = nullptr;
    engine::UiImage* image = nullptr;
    game::RotatingCursor* cursor = nullptr;
};

TEST_F(CursorTest, FollowsTheMousePointingAwayFromTheHeroAndGivesTheCursorBackOnce) {
    w.frames(2);
    EXPECT_FALSE(image->enabled());
    hold({0, 3});  // straight above the hero
    w.frames(2);
    ASSERT_NE(hero->currentState, game::PlayerState::stay);
    EXPECT_TRUE(cursor->standsIn());
    EXPECT_TRUE(image->enabled());
    EXPECT_FALSE(device->cursorVisible());
    Vec2 screen = player_test::PlayerWorld::screenOf({0, 3});
    // Anchored positions count from the middle of the screen, hence the subtraction of 640 and
    // 360, half of its width and height.
    Vec2 anchored = box->anchoredPosition();
    EXPECT_NEAR(anchored.x, screen.x - 640, 0.01f)
        << "in the canvas's rectangle, centred on the screen";
    EXPECT_NEAR(anchored.y, screen.y - 360, 0.01f);
    EXPECT_NEAR(box->transform().eulerAngles().z, 0, 0.5f) << "a = 90: no turn";

    // The hero has been walking since the first press, so his current height is read again to put
    // the mouse exactly to his right. The turn is a - 90, and -90 reads as 270.
    hold({4, hero->transform().position().y});  // to the right: a = 0, turned by -90
    w.frames(1);
    EXPECT_NEAR(box->transform().eulerAngles().z, 270, 0.5f);

    // Set by hand so that the release has a lock to clear; otherwise the check for None could pass
    // without any work done.
    device->setCursorLock(engine::CursorLock::Confined);
    w.feed.mouseButton(engine::MouseButton::Left, false);
    w.frames(1);
    EXPECT_FALSE(cursor->standsIn());
    EXPECT_TRUE(device->cursorVisible());
    EXPECT_EQ(device->cursorLock(), engine::CursorLock::None);
    EXPECT_FALSE(image->enabled());

    // If the logic showed the system cursor in every idle frame, it would override whoever hid it.
    device->setCursorVisible(false);  // another component hides it
    w.frames(3);
    EXPECT_FALSE(device->cursorVisible()) << "given back only once per stretch of use";
}

TEST_F(CursorTest, AConversationStoppingTheHeroBringsTheCursorBackWithTheButtonHeld) {
    hold({0, 3});
    w.frames(2);
    ASSERT_TRUE(cursor->standsIn());
    ASSERT_TRUE(w.runtime.startConversation("Pelk/Walk"));
    int frames = 0;
    // The limit of five frames turns a cursor that never comes back into a failed check instead of
    // an endless loop.
    while (cursor->standsIn() && frames < 5) {
        w.frames(1);
        ++frames;
    }
    EXPECT_FALSE(cursor->standsIn());
    EXPECT_EQ(hero->currentState, game::PlayerState::stay);
    EXPECT_LE(frames, 2) << "back in the first frame after the state became stay";
    EXPECT_TRUE(device->cursorVisible());
}

// A missing tagged object and a tagged one without a canvas above it end the same way, with one
// error text and the component disabled.
TEST(CursorAlone, WithoutACanvasItReportsAndDisablesItself) {
    struct Case {
        const char* name;
        bool cursorObject;
    };
    const Case cases[] = {{"no Cursor object", false}, {"a Cursor outside any canvas", true}};
    for (const Case& c : cases) {
        TouchWorld w;
        // The hero is present so that the missing canvas is the only thing wrong in both rows.
        w.hero();
        if (c.cursorObject) {
            engine::SceneObject& o = w.object("Aim");
            o.setTag("Cursor");
            o.addComponent<engine::RectBox>();
        }
        auto* cursor = w.object("Cursor Logic").addComponent<game::RotatingCursor>();
        w.frames(2);
        EXPECT_TRUE(
            w.log.contains(engine::LogLevel::Error, "Cursor UI must be a child of a Canvas!"))
            << c.name;
        EXPECT_FALSE(cursor->enabled()) << c.name;
    }
}

}  // namespace
}  // namespace touch_test
