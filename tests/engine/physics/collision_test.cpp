/*
 * Checks when collision enter and exit are reported, what each side is told, and which objects
 * hear it. Most tests drop a crate on a static floor through FloorAndCrate and run frames until it
 * has landed. The order of notifications is read from the fixture's log with hooksOf(), where
 * "hit" and "part" stand for collision enter and exit, while LastCollision keeps the details of a
 * contact.
 */
#include "physics_fixture.h"

namespace physics_test {
namespace {

using engine::BodyType;
using engine::Vec2;

/// Keeps the last collision it was told about.
class LastCollision : public engine::Component {
public:
    void onCollisionEnter(const engine::Collision& c) override {
        // Copied, because the tests read it long after the hook has returned. An exit leaves it
        // untouched and records just the other collider.
        last = c;
        ++enters;
    }
    void onCollisionExit(const engine::Collision& c) override {
        exitOther = c.collider;
        ++exits;
    }
    engine::Collision last;
    engine::Collider* exitOther = nullptr;
    int enters = 0, exits = 0;
};

/// A static floor at y = 0 (top edge) and a box dropped onto it.
struct FloorAndCrate {
    engine::BoxCollider* floor = nullptr;
    engine::Body2D* crate = nullptr;
    engine::BoxCollider* crateBox = nullptr;
    // The crate is 1 x 1, so it rests with its centre at y = 0.5, and the default drop leaves a
    // gap of 0.5. In a test that calls freshScene(), build() must come after it, as the objects
    // are created in the current scene.
    void build(PhysicsTest& t, float dropFrom = 1) {
        floor = t.object("Floor", {0, -0.5f}).addComponent<engine::BoxCollider>();
        floor->setSize({20, 1});
        crate = t.boxBody("Crate", {0, dropFrom}, BodyType::Dynamic);
        crateBox = crate->gameObject().getComponent<engine::BoxCollider>();
        t.record(floor->gameObject());
        t.record(crate->gameObject());
    }
};

TEST_F(PhysicsTest, CollisionEnterAndExitSequences) {
    struct Case {
        const char* name;
        // Runs before the step of each frame and receives the frame number.
        std::function<void(PhysicsTest&, FloorAndCrate&, int)> act;
        int frames;
        std::string crateHears;
    };
    const Case cases[] = {
        {"lands and rests: one enter", [](auto&, auto&, int) {}, 60, "hit"},
        {"lifted away: exit",
         [](PhysicsTest&, FloorAndCrate& f, int i) {
             // Frame 50 is one second in, after the landing. Two steps remain, enough to report
             // the exit but too few for the crate to fall back from y = 5.
             if (i == 50) f.crate->setPosition({0, 5});
         },
         52, "hit part"},
        {"floor resized while touching: no exit and enter",
         [](PhysicsTest&, FloorAndCrate& f, int i) {
             // The width alternates between 21 and 20 in each frame from 41 on, so the floor's
             // shape changes again and again under the resting crate.
             if (i > 40) f.floor->setSize({20.0f + static_cast<float>(i % 2), 1});
         },
         60, "hit"},
        {"crate collider disabled while touching: exit at once",
         [](PhysicsTest& t, FloorAndCrate& f, int i) {
             if (i == 50) {
                 f.crateBox->setEnabled(false);
                 // Checked before the next step: disabling the collider must notify both sides
                 // during the call itself. The final comparison then shows that no second exit
                 // follows.
                 EXPECT_EQ(t.hooksOf("Floor"), "hit part");
                 EXPECT_EQ(t.hooksOf("Crate"), "hit part");
             }
         },
         52, "hit part"},
        {"crate turned into a trigger: the contact ends",
         [](PhysicsTest&, FloorAndCrate& f, int i) {
             if (i == 50) {
                 f.crateBox->setTrigger(true);
                 // The crate's bottom is now at -0.2, a clear overlap rather than a mere touch.
                 // The next step reports part, enter and stay, and the last one another stay.
                 f.crate->setPosition({0, 0.3f});  // well inside the floor
             }
         },
         52, "hit part enter stay stay"},
        {"layers that do not collide: falls through",
         [](PhysicsTest& t, FloorAndCrate& f, int i) {
             if (i == 0) {
                 // Set before the first step, so the pair never gets a chance to touch.
                 t.world->collisionMatrix().setCollides(0, 4, false);
                 f.crate->gameObject().setLayer(4);
             }
         },
         60, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freshScene();
        FloorAndCrate f;
        f.build(*this);
        for (int i = 0; i < c.frames; ++i) {
            c.act(*this, f, i);
            step();
        }
        EXPECT_EQ(hooksOf("Crate"), c.crateHears);
        // Both sides hear every collision notification.
        std::string floorHears = hooksOf("Floor");
        EXPECT_EQ(floorHears, c.crateHears);
    }
}

TEST_F(PhysicsTest, CollisionTellsEachSideFromItsOwnPointOfView) {
    FloorAndCrate f;
    f.build(*this, 0.6f);
    auto* crateSide = f.crate->gameObject().addComponent<LastCollision>();
    auto* floorSide = f.floor->gameObject().addComponent<LastCollision>();
    // The gap is 0.1 and the crate covers at least 0.06 a frame, so ten steps are plenty for the
    // impact.
    f.crate->setVelocity({0, -3});
    step(10);
    ASSERT_EQ(crateSide->enters, 1);
    // In a notification, collider and body belong to the other side, while otherCollider and
    // otherBody are the receiver's own. The floor has no body, hence the null below.
    EXPECT_EQ(crateSide->last.collider, f.floor);
    EXPECT_EQ(crateSide->last.otherCollider, f.crateBox);
    EXPECT_EQ(crateSide->last.body, nullptr);
    EXPECT_EQ(crateSide->last.otherBody, f.crate);
    EXPECT_NEAR(crateSide->last.normal.y, 1.0f, 1e-5f);  // pushes the crate up
    EXPECT_NEAR(floorSide->last.normal.y, -1.0f, 1e-5f);
    // Strictly below -3 because gravity adds to the starting speed before the impact. The sign
    // shows that the crate is told its own velocity relative to the floor.
    EXPECT_LT(crateSide->last.relativeVelocity.y, -3.0f);
    EXPECT_GT(crateSide->last.contactCount, 0);
    EXPECT_NEAR(crateSide->last.point.y, 0.0f, 0.05f);
    f.crate->setPosition({0, 4});
    step();
    EXPECT_EQ(crateSide->exits, 1);
    EXPECT_EQ(crateSide->exitOther, f.floor);
}

TEST_F(PhysicsTest, CollisionOfAChildColliderReachesTheBodyObjectToo) {
    auto* floor = object("Floor", {0, -0.5f}).addComponent<engine::BoxCollider>();
    floor->setSize({20, 1});
    engine::SceneObject& hero = object("Hero", {0, 1});
    hero.addComponent<engine::Body2D>();
    // The body sits on Hero and the sole collider on Feet, 0.4 above the floor. One landing must
    // give each object exactly one enter.
    engine::SceneObject& feet = object("Feet", {0, 0.6f}, &hero);
    feet.addComponent<engine::CircleCollider>()->setRadius(0.2f);
    record(hero);
    record(feet);
    step(60);
    EXPECT_EQ(hooksOf("Hero"), "hit");
    EXPECT_EQ(hooksOf("Feet"), "hit");
}

}  // namespace
}  // namespace physics_test
