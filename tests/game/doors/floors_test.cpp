// Floor changes: NPCs moved with their containers onto another floor, map roots moved, the hero
// teleported to the same spot on another floor with the camera and the overlay, and the small
// teleports called from scene data.
#include <gtest/gtest.h>

#include "engine/render/material.h"
#include "engine/render/virtual_camera.h"
#include "game/world/map_teleport.h"
#include "game/world/npc_mover.h"
#include "game/world/npc_simple_ai.h"
#include "game/world/reset_to_position.h"
#include "game/world/teleport_scene.h"
#include "game/world/teleport_to.h"
#include "tests/game/doors/doors_fixture.h"

namespace doors_test {
namespace {

using engine::LogLevel;
using engine::Vec2;
using engine::Vec3;

// The hierarchy is floor, container, body: the container carries the NPCMover, and the body is
// what the trigger meets. A floor change moves the container to the other floor, and the body
// follows as its child.
class FloorsTest : public DoorsTest {
public:
    /// Floor 1 at the origin, floor 2 at (50, 10); a container on floor 1 at local (2, 0, 0.5)
    /// patrolling between its local points (0, 0) and (2, 0), its character faded on floor 1.
    void makeNpc() {
        floor1 = &object("Floor 1", {0, 0, 0});
        floor2 = &object("Floor 2", {50, 10, 0});
        // Floor 1 stands at the origin, so world and local positions agree here. The z of 0.5 is
        // there to show that a floor change resets it to 0.
        container = &object("Guard", {2, 0, 0.5f}, floor1);
        body = &object("Guard body", {2, 0, 0}, container);
        charMove = &character(*body);
        charMove->right = true;
        // Grey and nearly transparent, so that the reset to white on arrival can be seen.
        body->getComponent<engine::SpriteRenderer>()->color = {0.3f, 0.3f, 0.3f, 0.2f};
        mover = container->addComponent<game::NPCMover>();
        mover->Hero = body;
        mover->Loop = true;
        mover->MovementSpeed = 2;
        for (Vec3 p : {Vec3{0, 0, 0}, Vec3{2, 0, 0}}) {
            game::NPCPath point;
            point.PathElementPosition = p;
            mover->PathElements.push_back(point);
        }
    }

    engine::SceneObject *floor1 = nullptr, *floor2 = nullptr, *container = nullptr, *body = nullptr;
    game::CharMove* charMove = nullptr;
    game::NPCMover* mover = nullptr;
};

TEST_F(FloorsTest, AnNPCWalkingIntoTheTriggerMovesToTheOtherFloorWithItsPatrol) {
    makeNpc();
    // The path points count from the container at x = 2, so the body walks between 2 and 4. The
    // zone starts at 3.3, and the body's box reaches 0.2 ahead of it, so they meet when the body
    // is near 3.1.
    auto& tp = zone<game::MapTeleport>("Stairwell", {3.4f, 0, 0}, {0.2f, 2});
    tp.AnotherFloor = floor2;
    steps(8);
    ASSERT_TRUE(charMove->Once);
    // The container stands still while the body walks inside it, so this position still holds when
    // the trigger fires some steps later.
    Vec3 before = container->transform().localPosition();
    // Stops at the first step on the new floor, before the patrol can change what is checked next.
    // The limit of 100 turns a missed trigger into a failed assertion instead of an endless loop.
    for (int i = 0; i < 100 && container->parent() == floor1; ++i) steps(1);
    ASSERT_EQ(container->parent(), floor2);
    EXPECT_EQ(container->transform().localPosition(), Vec3(before.x, before.y, 0))
        << "the same place on the new floor";
    EXPECT_EQ(body->getComponent<engine::SpriteRenderer>()->color, engine::Color::white());
    EXPECT_TRUE(mover->_moving);
    EXPECT_TRUE(charMove->enabled());
    EXPECT_FALSE(charMove->Once) << "the body was disabled and enabled: its facing comes anew";
    const float x = body->transform().position().x;
    // Floor 2 at 50 plus the container at 2 plus the way walked inside it puts the body at about
    // 53.
    EXPECT_GT(x, 50) << "the child rides along";
    steps(10);
    EXPECT_TRUE(charMove->Once);
    EXPECT_NE(body->transform().position().x, x) << "the patrol goes on";
}

TEST_F(FloorsTest, AStoppedPatrolRunsAfterAFloorChange) {
    makeNpc();
    // Far beyond the patrol's end at x = 4, so the body gets there only when the test places it.
    auto& tp = zone<game::MapTeleport>("Stairwell", {10, 0, 0});
    tp.AnotherFloor = floor2;
    steps(3);
    mover->_moving = false;  // walked there by a cut-scene, say
    place(*body, {10, 0, 0});
    steps(1);
    EXPECT_EQ(container->parent(), floor2);
    EXPECT_TRUE(mover->_moving);
}

TEST_F(FloorsTest, MapTeleportIgnoresOthers) {
    makeNpc();
    auto& tp = zone<game::MapTeleport>("Stairwell", {10, 0, 0});
    tp.AnotherFloor = floor2;
    // Tagged NPC and given a parent, so the only thing it lacks is an NPCMover on that parent.
    engine::SceneObject& loose = object("Loose NPC", {-10, 0, 0}, floor1);
    character(loose);
    game::Move2& m = hero({-10, 5, 0});
    steps(3);
    place(loose, {10, 0, 0});
    // Half a unit above the loose NPC: both overlap the zone, which reaches up to y = 0.5, while
    // their 0.4 boxes stay 0.1 apart and do not push each other.
    place(m, {10, 0.5f, 0});
    steps(1);
    EXPECT_EQ(loose.parent(), floor1) << "its parent has no NPCMover";
    EXPECT_EQ(m.gameObject().parent(), nullptr) << "not tagged NPC";
}

// The root goes from (10, 5) to the teleport at the origin. GG stood at (2, 1) from the root and
// keeps that offset, ending at (2, 1) in the world with no parent.
TEST_F(FloorsTest, BaseTpMapCarriesAnObjectToWhereTheRootGoesAndLeavesItThere) {
    engine::SceneObject& root = object("Map", {10, 5, 0});
    engine::SceneObject& gg = object("GG", {12, 6, 0});
    auto& tp = zone<game::MapTeleport>("Teleport", {0, 0, 0});
    tp.parentObject = &root;
    tp.BaseTpMap(&gg);
    EXPECT_EQ(root.transform().position(), Vec3(0, 0, 0));
    EXPECT_EQ(gg.parent(), nullptr);
    EXPECT_EQ(gg.transform().position(), Vec3(2, 1, 0));
    tp.BaseTpMap(nullptr);
    EXPECT_EQ(log.count(LogLevel::Warning, "BaseTpMap needs an object to carry"), 1);
}

// PositionFloor has only x and y, and the root's z of 3 becomes 0.
TEST_F(FloorsTest, ChangeFloorMovesTheRootAndEnablesTheCheck) {
    engine::SceneObject& root = object("Map", {10, 5, 3});
    auto& tp = zone<game::MapTeleport>("Teleport", {0, 0, 0});
    auto* check = object("Check").addComponent<engine::BoxCollider>();
    check->setEnabled(false);
    tp.parentObject = &root;
    tp.CheckTrans = check;
    tp.PositionFloor = {-40, 2};
    tp.ChangeFloor();
    EXPECT_EQ(root.transform().position(), Vec3(-40, 2, 0));
    EXPECT_TRUE(check->enabled());
}

// The floors lie (100, 30) apart, so each teleport shifts the hero by that much. The hero starts
// outside the zone, and the camera starts with a tilt and the overlay grey, so that resetting them
// shows.
class TeleportSceneTest : public DoorsTest {
public:
    TeleportSceneTest() {
        m = &hero({-5, 0, 0}, HeroColliders::both);
        floor1 = &object("Floor 1", {10, 0, 0});
        floor2 = &object("Floor 2", {110, 30, 0});
        engine::SceneObject& cam = object("Follow camera", {13, 2, -10});
        cam.transform().setEulerAngles({0, 0, 30});
        camera = cam.addComponent<engine::VirtualCamera>();
        overlay = engine::Material::create("Overlay");
        overlay->color = {0.5f, 0.5f, 0.5f, 0};
        tp = &zone<game::TeleportScene>("Stairs down", {12, 1, 0});
        tp->thisFloor = floor1;
        tp->anotherFloor = floor2;
        tp->player = &m->gameObject();
        tp->virtualCamera = camera;
        tp->trans = overlay;
        steps(2);
    }
    game::Move2* m = nullptr;
    engine::SceneObject *floor1 = nullptr, *floor2 = nullptr;
    engine::VirtualCamera* camera = nullptr;
    std::shared_ptr<engine::Material> overlay;
    game::TeleportScene* tp = nullptr;
};

TEST_F(TeleportSceneTest, TheBodyArrivingMovesTheHeroAndTheCameraAndClearsTheOverlay) {
    place(*m, {12, 1, 0});
    steps(1);
    // The hero stood at (2, 1) from floor 1, and floor 2 at (110, 30) plus that offset gives (112,
    // 31). The hero has two colliders, and a second teleport in the same step would have put it at
    // x = 212.
    EXPECT_EQ(m->transform().position(), Vec3(112, 31, 0));
    // The camera was (1, 1) ahead of the hero and is again; its z of -10 is kept.
    EXPECT_EQ(camera->transform().position(), Vec3(113, 32, -10)) << "the camera keeps its offset";
    EXPECT_EQ(camera->transform().rotation().z, 0) << "and has no rotation";
    EXPECT_NEAR(overlay->color.a, 0.92f, 1e-6f)
        << "white, then the first pass with the physics step";
    EXPECT_EQ(overlay->color.r, 1);
    world.frames(1, 0.05f);
    // Another 4 x 0.05 = 0.2 off. The 20 steps after it are more than the nine still needed to
    // reach 0.
    EXPECT_NEAR(overlay->color.a, 0.72f, 1e-6f);
    steps(20);
    EXPECT_EQ(overlay->color, (engine::Color{1, 1, 1, 0}));
}

// No frames run here, so every move checked must happen within the call itself. Parts are taken
// away one by one, and the hero's position carries over from call to call.
TEST_F(TeleportSceneTest, FromSceneDataAndWithoutOptionalParts) {
    m->transform().setPosition({14, -1, 0});
    tp->trans = nullptr;
    tp->TeleportToOtherFloor();
    EXPECT_EQ(m->transform().position(), Vec3(114, 29, 0));
    EXPECT_EQ(overlay->color.a, 0) << "no overlay without trans";

    tp->virtualCamera = nullptr;
    tp->TeleportToOtherFloor();
    // The offset is always taken from floor 1, even for a hero already on floor 2: (114, 29) minus
    // (10, 0) is (104, 29), and adding (110, 30) gives (214, 59). The missing camera does not stop
    // the move.
    EXPECT_EQ(m->transform().position(), Vec3(214, 59, 0)) << "floor 1 coordinates read again";
    EXPECT_EQ(log.count(LogLevel::Warning, "no virtualCamera set"), 1);

    tp->thisFloor = nullptr;
    tp->TeleportToOtherFloor();
    EXPECT_EQ(m->transform().position(), Vec3(214, 59, 0));
    EXPECT_EQ(log.count(LogLevel::Warning, "thisFloor not set; nobody moves"), 1);
}

// The hero starts right inside the zone and stays for three steps. A teleport would have taken it
// from x = 12 to 112.
TEST_F(TeleportSceneTest, TheHerosSensorAloneDoesNotTeleport) {
    world.engine.unloadScene();
    scene = &world.scene();
    game::Move2& sensorOnly = hero({12, 1, 0}, HeroColliders::sensor);
    auto& z = zone<game::TeleportScene>("Stairs down", {12, 1, 0});
    z.thisFloor = &object("A", {});
    z.anotherFloor = &object("B", {100, 0, 0});
    z.player = &sensorOnly.gameObject();
    steps(3);
    EXPECT_EQ(sensorOnly.transform().position().x, 12);
}

TEST_F(DoorsTest, TeleportToTakesTheTargetsXYOrBoth) {
    engine::SceneObject& target = object("Target", {3, 4, 5});
    engine::SceneObject& movable = object("Movable", {1, 2, 9});
    auto* t = object("Mover").addComponent<game::TeleportTo>();
    // Member pointers let the three operations share one check, first without and then with a
    // target.
    struct Case {
        void (game::TeleportTo::*op)();
        Vec3 result;
    };
    const Case cases[] = {{&game::TeleportTo::MoveToTargetX, {3, 2, 9}},
                          {&game::TeleportTo::MoveToTargetY, {1, 4, 9}},
                          {&game::TeleportTo::MoveToTargetXY, {3, 4, 9}}};
    for (const Case& c : cases) {
        // Each operation moves the object, so it is put back before the next. Its z of 9 differs
        // from the target's 5 to show that z is never taken over.
        movable.transform().setPosition({1, 2, 9});
        t->target = nullptr;
        t->movableObject = &movable;
        (t->*c.op)();
        EXPECT_EQ(movable.transform().position(), Vec3(1, 2, 9)) << "no target: nothing";
        t->target = &target;
        (t->*c.op)();
        EXPECT_EQ(movable.transform().position(), c.result);
    }
}

// The parent is away from the origin on purpose: a local assignment would end at (11, 12, 3) in
// the world.
TEST_F(DoorsTest, ResetToPositionSetsTheWorldPosition) {
    engine::SceneObject& parent = object("Parent", {10, 10, 0});
    engine::SceneObject& o = object("Ball", {12, 10, 0}, &parent);
    auto* r = o.addComponent<game::ResetToPosition>();
    r->homePosition = {1, 2, 3};
    r->ResetPosition();
    EXPECT_EQ(o.transform().position(), Vec3(1, 2, 3));
}

// CanMove works by writing the mover's speed: 0 to stop and a fixed 1 to start. The speed of 3 set
// at first does not come back after a stop.
TEST_F(DoorsTest, NPCSimpleAIStartsAndStopsItsPatrol) {
    engine::SceneObject& npc = object("Npc");
    auto* mover = npc.addComponent<game::NPCMover>();
    mover->MovementSpeed = 3;
    auto* ai = npc.addComponent<game::NPCSimpleAI>();
    ai->CanMove(true);
    EXPECT_EQ(mover->MovementSpeed, 3) << "no path: nothing changes";
    EXPECT_EQ(log.count(LogLevel::Warning, "NPCSimpleAI on 'Npc': no path set"), 1);
    ai->path = mover;
    ai->CanMove(false);
    EXPECT_EQ(mover->MovementSpeed, 0);
    ai->CanMove(true);
    EXPECT_EQ(mover->MovementSpeed, 1);
}

}  // namespace
}  // namespace doors_test
