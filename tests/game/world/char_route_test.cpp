// CharRouteToObject: facing a target on the 10th and 11th step of each 11-step cycle while
// standing, named sides, and the remembered facing.
#include <gtest/gtest.h>

#include <cmath>

#include "game/world/char_route_to_object.h"
#include "tests/game/world/world_fixture.h"

namespace world_test {
namespace {

using engine::Vec2;

// Steps a small world and reads back the facing that the route component writes into the animator
// of one Npc. The fixture places that Npc at (2, 0) and adds the animator before the route. The
// tests then count physics steps from the start, so a step added early in a test shifts the later
// ones within the 11-step cycle. Facing lives in the animator's moveX and moveY, which lets a test
// plant a marker value and see whether the component overwrites it.
class CharRouteTest : public WorldTest {
protected:
    CharRouteTest() {
        npc = &object("Npc", {2, 0, 0});
        npc->addComponent<engine::AnimationController>()->setAsset(characterController());
        route = npc->addComponent<game::CharRouteToObject>();
    }
    engine::SceneObject* npc = nullptr;
    game::CharRouteToObject* route = nullptr;
};

TEST_F(CharRouteTest, FacesTheTargetOnTheTenthAndEleventhStepWhileStanding) {
    // From (2, 0) to (2.5, 0.5) the angle differs by about 0.2 radian and the length by about
    // 0.55. Both are under the limits of one radian and one unit, so the facing is not clipped.
    engine::SceneObject& target = object("Target", {2.5f, 0.5f, 7});
    route->Target(&target);
    steps(9);
    EXPECT_EQ(facing(*npc), Vec2(0, 0));
    steps(1);
    // Close in angle and length: the facing is exactly the vector to the target (its z dropped).
    EXPECT_NEAR(facing(*npc).x, 0.5f, 1e-5f);
    EXPECT_NEAR(facing(*npc).y, 0.5f, 1e-5f);
    // 9 is a marker: reading 0.5 afterwards proves a second write rather than a value left from
    // the 10th step.
    animator(*npc).setFloat("moveX", 9);
    steps(1);
    EXPECT_NEAR(facing(*npc).x, 0.5f, 1e-5f) << "written again on the 11th step";

    animator(*npc).setFloat("moveX", 9);
    animator(*npc).setBool("moving", true);
    // Eleven steps span one whole cycle, so both turning steps fall inside it.
    steps(11);
    EXPECT_EQ(facing(*npc).x, 9.0f) << "a walking character is not turned";
    animator(*npc).setBool("moving", false);
    route->TargetNull();
    steps(11);
    EXPECT_EQ(facing(*npc).x, 9.0f) << "no target, no facing updates";
}

TEST_F(CharRouteTest, AFarTargetTurnsTheFacingByAtMostOneRadianAndOneUnit) {
    npc->transform().setPosition({1, 0, 0});
    engine::SceneObject& target = object("Target", {0, 5, 0});
    route->Target(&target);
    steps(10);
    // (1, 0) turned 1 radian toward (0, 5), its length raised by 1: 2 * (cos 1, sin 1).
    Vec2 c{2 * std::cos(1.0f), 2 * std::sin(1.0f)};
    // The turn is applied to the position seen from the world origin, so the Npc's own (1, 0) is
    // subtracted: 1.081 - 1 = 0.081 in x and 1.683 in y.
    EXPECT_NEAR(route->targetPos.x, c.x - 1, 1e-5f);
    EXPECT_NEAR(route->targetPos.y, c.y, 1e-5f);
    EXPECT_NEAR(facing(*npc).x, c.x - 1, 1e-5f);
}

TEST_F(CharRouteTest, LookAtFacesNamedSidesExactlyAsWritten) {
    struct Case {
        const char* angle;
        bool moving;
        bool withTarget;
        Vec2 facing;
    };
    // Names are case-sensitive, and an unknown one writes (0, 0) instead of leaving the facing
    // alone. The last two rows keep 0.5: a moving character or one with a target ignores the call.
    const Case cases[] = {
        {"up", false, false, {0, 1}},      {"down", false, false, {0, -1}},
        {"left", false, false, {-1, 0}},   {"right", false, false, {1, 0}},
        {"Up", false, false, {0, 0}},      {"north", false, false, {0, 0}},
        {"up", true, false, {0.5f, 0.5f}}, {"up", false, true, {0.5f, 0.5f}},
    };
    engine::SceneObject& target = object("Target", {9, 9, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.angle) + (c.moving ? " moving" : "") +
                     (c.withTarget ? " target" : ""));
        animator(*npc).setFloat("moveX", 0.5f);
        animator(*npc).setFloat("moveY", 0.5f);
        animator(*npc).setBool("moving", c.moving);
        route->target = c.withTarget ? &target : nullptr;
        route->LookAt(c.angle);
        EXPECT_EQ(facing(*npc), c.facing);
    }
}

TEST_F(CharRouteTest, SaveTurnKeepsTheFirstFacingAndReturnAngleRestoresItOnce) {
    animator(*npc).setFloat("moveX", -1);
    route->SaveTurn();
    animator(*npc).setFloat("moveX", 1);
    route->SaveTurn();
    // Changes the second axis too, so the restore has to bring back both values of the first saved
    // facing.
    animator(*npc).setFloat("moveY", 1);
    route->ReturnAngle();
    EXPECT_EQ(facing(*npc), Vec2(-1, 0));
    animator(*npc).setFloat("moveX", 1);
    route->ReturnAngle();
    EXPECT_EQ(facing(*npc), Vec2(1, 0)) << "nothing held any more";
}

}  // namespace
}  // namespace world_test
