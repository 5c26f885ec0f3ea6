/*
 * Drives trigger overlaps step by step and compares the enter, stay and exit hooks that the
 * objects hear with expected strings. The large table builds a fresh zone and hero per case, lets
 * a script act before each step and then reads the recorded log; the tests after it look at single
 * rules such as identity, sleep and layers. Unless something ends the overlap at once, a new pair
 * gets its enter and first stay on the same step, so stays count the steps spent overlapping.
 */
#include <functional>

#include "physics_fixture.h"

namespace physics_test {
namespace {

using engine::BodyType;
using engine::Vec2;

/// A static 2 × 2 trigger zone at the origin and a kinematic hero with a circle of radius
/// 0.25 waiting at x = -3; both record what they are told.
struct ZoneAndHero {
    // These point into the current scene, so build() has to run again after freshScene(); the
    // table loop makes a new ZoneAndHero per case for that reason.
    engine::BoxCollider* zone = nullptr;
    engine::SceneObject* hero = nullptr;
    engine::Body2D* body = nullptr;
    engine::CircleCollider* circle = nullptr;

    void build(PhysicsTest& t) {
        zone = t.zone("Zone", {0, 0}, {2, 2});
        t.record(zone->gameObject());
        hero = &t.object("Hero", {-3, 0});
        body = hero->addComponent<engine::Body2D>();
        body->setBodyType(BodyType::Kinematic);
        circle = hero->addComponent<engine::CircleCollider>();
        circle->setRadius(0.25f);
        t.record(*hero);
    }
    // Teleports the hero through its transform. With radius 0.25 against a zone half-width of 1,
    // it overlaps while |x| is below 1.25.
    void place(float x) { hero->transform().setPosition({x, 0, 0}); }
};

struct Case {
    const char* name;
    int frames;
    /// Called before each frame's step with the frame number.
    std::function<void(PhysicsTest&, ZoneAndHero&, int)> act;
    std::string zoneHears;
    std::string heroHears;
    /// Extra set-up after the standard one.
    std::function<void(PhysicsTest&, ZoneAndHero&)> setup = nullptr;
};

TEST_F(PhysicsTest, TriggerEnterStayExitSequences) {
    const std::string stay10 = repeat("stay", 10);
    const Case cases[] = {
        {"moves in, stays ten steps, moves out", 12,
         [](PhysicsTest&, ZoneAndHero& z, int f) {
             // Overlaps on steps 0 to 9, which gives one enter and ten stays; the exit comes on
             // step 10 itself, and step 11 adds nothing.
             if (f == 0) z.place(0);
             if (f == 10) z.place(3);
         },
         "enter " + stay10 + " exit", "enter " + stay10 + " exit"},
        {"crosses the zone by velocity", 16,
         [](PhysicsTest&, ZoneAndHero& z, int f) {
             if (f == 0) {
                 // With steps of 0.02 s the hero moves 0.2 at a time: -1.2 after the first step
                 // and on to 1.2 makes 13 overlapping positions, and 1.4 is outside. Hence 13
                 // stays and an exit on the 14th step of 16.
                 z.place(-1.4f);
                 z.body->setVelocity({10, 0});
             }
         },
         "enter " + repeat("stay", 13) + " exit", "enter " + repeat("stay", 13) + " exit"},
        {"a dynamic body crosses the zone (Box2D's sensor contacts)", 16,
         [](PhysicsTest&, ZoneAndHero& z, int f) {
             if (f == 0) {
                 z.place(-1.4f);
                 z.body->setVelocity({10, 0});
             }
         },
         "enter " + repeat("stay", 13) + " exit", "enter " + repeat("stay", 13) + " exit",
         [](PhysicsTest&, ZoneAndHero& z) {
             z.body->setBodyType(BodyType::Dynamic);
             z.body->setGravityScale(0);
         }},
        {"a zone riding a kinematic body meets a kinematic hero", 12,
         [](PhysicsTest&, ZoneAndHero& z, int f) {
             if (f == 0) z.place(0);
             if (f == 10) z.place(3);
         },
         "enter " + stay10 + " exit", "enter " + stay10 + " exit",
         [](PhysicsTest&, ZoneAndHero& z) {
             // Both sides now ride kinematic bodies; Box2D makes contacts only where a body is
             // dynamic, so such a pair depends on the separate trigger pass.
             z.zone->gameObject().addComponent<engine::Body2D>()->setBodyType(BodyType::Kinematic);
         }},
        {"hero turns dynamic while inside: the pair carries on", 6,
         [](PhysicsTest&, ZoneAndHero& z, int f) {
             if (f == 0) z.place(0);
             if (f == 2) {
                 // Gravity goes off before the body turns dynamic, so it stays at the centre.
                 // Tracking passes from one mechanism to the other at this step and back at step
                 // 4, and neither change may show as an exit and a new enter.
                 z.body->setGravityScale(0);
                 z.body->setBodyType(BodyType::Dynamic);
             }
             if (f == 4) z.body->setBodyType(BodyType::Kinematic);
         },
         "enter " + repeat("stay", 6), "enter " + repeat("stay", 6)},
        {"zone disabled while overlapped: exit at once", 6,
         [](PhysicsTest& t, ZoneAndHero& z, int f) {
             if (f == 0) z.place(0);
             if (f == 3) {
                 // Three steps have run by now, hence three stays. The hooks are read before the
                 // next step, which shows that setEnabled(false) sends the exit to both sides
                 // within the call.
                 z.zone->setEnabled(false);
                 EXPECT_EQ(t.hooksOf("Zone"), "enter stay stay stay exit");
                 EXPECT_EQ(t.hooksOf("Hero"), "enter stay stay stay exit");
             }
         },
         "enter stay stay stay exit", "enter stay stay stay exit"},
        {"zone enabled again while overlapped: a new entry", 6,
         [](PhysicsTest&, ZoneAndHero& z, int f) {
             if (f == 0) z.place(0);
             // Off before step 3 and on again before step 4, with the hero still inside. The old
             // pair does not resume: steps 4 and 5 bring a new enter and two stays.
             if (f == 3) z.zone->setEnabled(false);
             if (f == 4) z.zone->setEnabled(true);
         },
         "enter stay stay stay exit enter stay stay", "enter stay stay stay exit enter stay stay"},
        {"hero collider disabled while overlapped", 6,
         [](PhysicsTest& t, ZoneAndHero& z, int f) {
             if (f == 0) z.place(0);
             if (f == 3) {
                 z.circle->setEnabled(false);
                 EXPECT_EQ(t.hooksOf("Zone"), "enter stay stay stay exit");
                 EXPECT_EQ(t.hooksOf("Hero"), "enter stay stay stay exit");
             }
         },
         "enter stay stay stay exit", "enter stay stay stay exit"},
        {"hero destroyed while overlapped", 6,
         [](PhysicsTest&, ZoneAndHero& z, int f) {
             if (f == 0) z.place(0);
             // Only the zone hears the exit; the hero's own recorder goes with the hero and ends
             // on its third stay.
             if (f == 3) z.hero->destroy();
         },
         "enter stay stay stay exit", "enter stay stay stay"},
        {"hero deactivated while overlapped: exit at once", 6,
         [](PhysicsTest& t, ZoneAndHero& z, int f) {
             if (f == 0) z.place(0);
             if (f == 3) {
                 z.hero->setActive(false);
                 // The log is read before a step runs, so the exit to the zone was sent inside
                 // setActive(false); the inactive hero hears none.
                 EXPECT_EQ(t.log.back(), "Zone:exit:Hero/CircleCollider");
             }
         },
         "enter stay stay stay exit", "enter stay stay stay"},
        {"zone resized while overlapped: no exit and enter", 8,
         [](PhysicsTest&, ZoneAndHero& z, int f) {
             if (f == 0) z.place(0);
             // The hero sits at the centre and overlaps under both sizes, so a change of shape
             // must not count as leaving.
             z.zone->setSize(f % 2 ? Vec2{3, 3} : Vec2{2, 2});
         },
         "enter " + repeat("stay", 8), "enter " + repeat("stay", 8)},
        {"hero resized while overlapped: no exit and enter", 8,
         [](PhysicsTest&, ZoneAndHero& z, int f) {
             if (f == 0) z.place(0);
             z.circle->setRadius(f % 2 ? 0.4f : 0.25f);
         },
         "enter " + repeat("stay", 8), "enter " + repeat("stay", 8)},
        {"dynamic hero resized while overlapped: no exit and enter", 8,
         [](PhysicsTest&, ZoneAndHero& z, int f) {
             if (f == 0) z.place(0);
             z.circle->setRadius(f % 2 ? 0.4f : 0.25f);
         },
         "enter " + repeat("stay", 8), "enter " + repeat("stay", 8),
         [](PhysicsTest&, ZoneAndHero& z) {
             z.body->setBodyType(BodyType::Dynamic);
             z.body->setGravityScale(0);
         }},
        {"a static-typed body counts as a body", 3,
         [](PhysicsTest&, ZoneAndHero& z, int f) {
             // One side needs a body for a pair to form, and a static one is enough; the next case
             // takes the body away and hears nothing.
             if (f == 0) z.place(0);
         },
         "enter stay stay stay", "enter stay stay stay",
         [](PhysicsTest&, ZoneAndHero& z) { z.body->setBodyType(BodyType::Static); }},
        {"two bare colliders never pair", 3,
         [](PhysicsTest&, ZoneAndHero& z, int f) {
             // Setup has destroyed the body, so z.body must not be used from here on; the circle
             // stays and overlaps the bare zone without a hook.
             if (f == 0) z.place(0);
         },
         "", "", [](PhysicsTest& t, ZoneAndHero& z) { t.scene->destroy(*z.body); }},
        {"solid and sensor of one character are two pairs", 4,
         [](PhysicsTest&, ZoneAndHero& z, int f) {
             // The circle and the small box each pair with the zone. Step 0 gives enter and stay
             // for one pair, then for the other, steps 1 and 2 give two stays each, and step 3
             // gives two exits: six stays in all.
             if (f == 0) z.place(0);
             if (f == 3) z.place(3);
         },
         "enter stay enter stay stay stay stay stay exit exit",
         "enter stay enter stay stay stay stay stay exit exit",
         [](PhysicsTest&, ZoneAndHero& z) {
             auto* sensor = z.hero->addComponent<engine::BoxCollider>();
             sensor->setSize({0.3f, 0.3f});
             sensor->setTrigger(true);
         }},
        {"a disabled component still hears", 3,
         [](PhysicsTest&, ZoneAndHero& z, int f) {
             if (f == 0) z.place(0);
         },
         "enter stay stay stay", "enter stay stay stay",
         [](PhysicsTest&, ZoneAndHero& z) {
             // A component's enabled flag does not gate its trigger hooks, unlike the collider's
             // flag in the cases above.
             z.zone->gameObject().getComponent<Recorder>()->setEnabled(false);
         }},
        {"a trigger on a kinematic body meets a bare solid collider", 4,
         [](PhysicsTest&, ZoneAndHero& z, int f) {
             if (f == 0) z.place(0);
             if (f == 2) z.place(3);
         },
         "enter stay stay exit", "enter stay stay exit",
         [](PhysicsTest&, ZoneAndHero& z) {
             z.zone->setTrigger(false);
             z.circle->setTrigger(true);
         }},
        {"a trigger appearing after steps without any", 5,
         [](PhysicsTest&, ZoneAndHero& z, int f) {
             if (f == 0) z.place(0);
             // Steps 0 and 1 overlap as two solids and log nothing. Turning the zone into a
             // trigger makes the overlap already there count as an entry on step 2.
             if (f == 2) z.zone->setTrigger(true);
         },
         "enter stay stay stay", "enter stay stay stay",
         [](PhysicsTest&, ZoneAndHero& z) { z.zone->setTrigger(false); }},
        {"zone changed to solid: the pair ends", 4,
         [](PhysicsTest&, ZoneAndHero& z, int f) {
             if (f == 0) z.place(0);
             // The shapes still overlap, but two solid colliders make no trigger pair, so the exit
             // comes although nothing moved.
             if (f == 2) z.zone->setTrigger(false);
         },
         "enter stay stay exit", "enter stay stay exit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshScene();
        ZoneAndHero z;
        z.build(*this);
        if (c.setup) c.setup(*this, z);
        step();  // the hero waits outside for a first step
        for (int f = 0; f < c.frames; ++f) {
            c.act(*this, z, f);
            step();
        }
        EXPECT_EQ(hooksOf("Zone"), c.zoneHears);
        EXPECT_EQ(hooksOf("Hero"), c.heroHears);
    }
}

TEST_F(PhysicsTest, SolidAndSensorPairsNameTheirOwnCollider) {
    ZoneAndHero z;
    z.build(*this);
    auto* sensor = z.hero->addComponent<engine::BoxCollider>();
    sensor->setTrigger(true);
    sensor->setSize({0.3f, 0.3f});
    z.place(0);
    step();
    // Log lines read receiver:hook:other object/other collider, which tells the two pairs apart; a
    // count of 1 also rules out a double enter.
    EXPECT_EQ(std::count(log.begin(), log.end(), "Zone:enter:Hero/CircleCollider"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Zone:enter:Hero/BoxCollider"), 1);
}

TEST_F(PhysicsTest, BodyObjectHearsForCollidersOnChildren) {
    zone("Zone", {0, 0}, {2, 2});
    engine::SceneObject& hero = object("Hero", {-3, 0});
    hero.addComponent<engine::Body2D>()->setBodyType(BodyType::Kinematic);
    // The child is placed at x = -3 in world terms, 0.5 below the hero. Moving the hero to (0,
    // 0.5) therefore carries the feet to (0, 0) inside the zone, though the hero has no collider
    // of its own.
    engine::SceneObject& feet = object("Feet", {-3, -0.5f}, &hero);
    feet.addComponent<engine::CircleCollider>()->setRadius(0.2f);
    record(hero);
    record(feet);
    step();
    hero.transform().setPosition({0, 0.5f, 0});
    step(2);
    EXPECT_EQ(hooksOf("Hero"), "enter stay stay");
    EXPECT_EQ(hooksOf("Feet"), "enter stay stay");
}

/// Keeps the collider it was told about on entry and checks the exit names the same one.
class IdentityCheck : public engine::Component {
public:
    void onTriggerEnter(engine::Collider& other) override {
        entered = &other;
        tagOnEnter = other.gameObject().tag();
    }
    void onTriggerExit(engine::Collider& other) override {
        exitedSame = &other == entered;
        tagOnExit = other.gameObject().tag();
    }
    engine::Collider* entered = nullptr;
    bool exitedSame = false;
    std::string tagOnEnter, tagOnExit;
};

TEST_F(PhysicsTest, ExitOfADestroyedColliderKeepsItsIdentityAndTag) {
    struct Case {
        const char* name;
        bool destroyInFrame;  // destroyed after the step (end of frame) or before it
    };
    for (Case c : {Case{"destroyed before a step", false}, Case{"destroyed after a step", true}}) {
        SCOPED_TRACE(c.name);
        freshScene();
        auto* check = zone("Zone", {0, 0}, {2, 2})->gameObject().addComponent<IdentityCheck>();
        engine::Body2D* hero = boxBody("Hero", {0, 0}, BodyType::Kinematic, {0.5f, 0.5f});
        hero->gameObject().setTag("Player");
        step();
        ASSERT_NE(check->entered, nullptr);
        if (c.destroyInFrame) {
            // Destroyed from a frame hook, after this frame's step: the exit comes with the
            // deferred destruction at the end of the frame.
            struct Destroyer : engine::Component {
                engine::Ref<engine::SceneObject> target;
                void onFrame() override {
                    // step(2) runs this hook a second time once the hero is gone, so the reference
                    // is tested before use.
                    if (target) target->destroy();
                }
            };
            auto* d = object("Destroyer").addComponent<Destroyer>();
            d->target = &hero->gameObject();
            step(2);
        } else {
            hero->gameObject().destroy();
            step();
        }
        EXPECT_TRUE(check->exitedSame);
        EXPECT_EQ(check->tagOnExit, "Player");
    }
}

/// Disables its own collider when something enters.
class SelfDisablingZone : public engine::Component {
public:
    void onTriggerEnter(engine::Collider&) override {
        getComponent<engine::BoxCollider>()->setEnabled(false);
    }
};

TEST_F(PhysicsTest, ZoneDisablingItselfOnEntryGetsExitAndNoStay) {
    engine::BoxCollider* box = zone("Zone", {0, 0}, {2, 2});
    box->gameObject().addComponent<SelfDisablingZone>();
    record(box->gameObject());
    boxBody("Hero", {0, 0}, BodyType::Kinematic, {0.5f, 0.5f});
    step(3);
    // The recorder hears enter before exit although the collider goes off inside the enter hook,
    // and the stay that would follow on the same step is dropped.
    EXPECT_EQ(hooksOf("Zone"), "enter exit");
}

TEST_F(PhysicsTest, SleepingKinematicBodyInAStaticZoneKeepsStaying) {
    engine::BoxCollider* box = zone("Zone", {0, 0}, {2, 2});
    record(box->gameObject());
    engine::Body2D* hero = boxBody("Hero", {0, 0}, BodyType::Kinematic, {0.5f, 0.5f});
    step(100);  // long enough for Box2D to put the resting body to sleep
    EXPECT_TRUE(hero->isSleeping());
    // A hundred stays for a hundred steps: falling asleep must not cost the pair a single one.
    EXPECT_EQ(hooksOf("Zone"), "enter " + repeat("stay", 100));
}

TEST_F(PhysicsTest, LayerMatrixFiltersTriggerPairs) {
    physics.settings();  // the world copies the settings when the scene is made
    world->collisionMatrix().setCollides(0, 5, false);
    engine::BoxCollider* box = zone("Zone", {0, 0}, {2, 2});
    record(box->gameObject());
    engine::Body2D* hero = boxBody("Hero", {0, 0}, BodyType::Kinematic, {0.5f, 0.5f});
    hero->gameObject().setLayer(5);
    step(2);
    EXPECT_EQ(hooksOf("Zone"), "");
    // The hero has not moved; the change of layer alone lets the pair through, and the next step
    // reports it as a fresh entry.
    hero->gameObject().setLayer(1);
    step();
    EXPECT_EQ(hooksOf("Zone"), "enter stay");
}

}  // namespace
}  // namespace physics_test

namespace physics_test {
namespace {

TEST_F(PhysicsTest, DynamicAndKinematicBodiesMeetZonesOnTheSameSteps) {
    // Box2D tracks the dynamic body's pair, the trigger pass the kinematic one's; both must
    // report on the same steps, whether the body moves in by velocity or is teleported.
    struct Case {
        const char* name;
        bool teleport;
    };
    for (Case c : {Case{"by velocity", false}, Case{"by teleport", true}}) {
        SCOPED_TRACE(c.name);
        freshScene();
        std::vector<std::string> heard[2];
        const BodyType types[2] = {BodyType::Dynamic, BodyType::Kinematic};
        engine::Body2D* bodies[2];
        for (int i = 0; i < 2; ++i) {
            // Lanes 10 units apart in y keep the two pairs from touching each other.
            float y = i * 10.0f;
            engine::BoxCollider* box = zone(i ? "ZoneK" : "ZoneD", {0, y}, {2, 2});
            box->gameObject().addComponent<Recorder>(&heard[i]);
            bodies[i] = boxBody(i ? "HeroK" : "HeroD", {-1.6f, y}, types[i], {0.5f, 0.5f});
            bodies[i]->setGravityScale(0);
        }
        step();
        for (int f = 0; f < 20; ++f) {
            for (int i = 0; i < 2; ++i) {
                // By velocity, 0.02 s steps take the hero from -1.6 to -1.2 and so into the zone
                // on frame 1. By teleport, it is inside for frames 3, 4 and 5 and outside again
                // from frame 6.
                if (!c.teleport && f == 0) bodies[i]->setVelocity({10, 0});
                if (c.teleport && f == 3) bodies[i]->setPosition({0, i * 10.0f});
                if (c.teleport && f == 6) bodies[i]->setPosition({5, i * 10.0f});
                // Pushed before the step, so the hooks that follow a mark belong to that frame.
                heard[i].push_back("|");
            }
            step();
        }
        // Frame by frame, the hooks each zone heard ("|" marks a frame).
        auto hooks = [](const std::vector<std::string>& lines) {
            std::string out;
            for (const std::string& l : lines) {
                size_t colon = l.find(':');
                // Keeps the text between the two colons: in ZoneD:enter:HeroD/BoxCollider they sit
                // at 5 and 11, which leaves the 5 letters of enter. The object names differ
                // between the two logs and would spoil the comparison; a mark has no colon and is
                // kept whole.
                out += (colon == std::string::npos
                            ? l
                            : l.substr(colon + 1, l.find(':', colon + 1) - colon - 1)) +
                       " ";
            }
            return out;
        };
        EXPECT_EQ(hooks(heard[0]), hooks(heard[1]));
        // Two silent logs would be equal as well, so an enter and an exit have to be present.
        EXPECT_NE(hooks(heard[0]).find("enter"), std::string::npos);
        EXPECT_NE(hooks(heard[0]).find("exit"), std::string::npos);
    }
}

}  // namespace
}  // namespace physics_test
