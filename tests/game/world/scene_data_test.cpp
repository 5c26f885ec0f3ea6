// The world types in scene data: fields and path point lists read as authored (events, absent
// and empty commands), registered methods callable by name, and bad data refused by name.
#include <gtest/gtest.h>

#include "game/world/char_route_to_object.h"
#include "game/world/my_anim_move_script.h"
#include "game/world/npc_mover.h"
#include "game/world/timeline_mover.h"
#include "tests/game/world/world_fixture.h"

namespace world_test {
namespace {

using engine::Vec3;
using SceneDataTest = WorldTest;

// Loads one small scene that holds the world components and checks what the loader made of it,
// then calls registered methods through the registry and feeds it broken data. Objects refer to
// one another by id, and the tests look them up by name after loading. The first two tests share
// this scene, so a changed value here has to be matched in their expectations. The last test
// builds its own one-component scenes from a table.
constexpr const char* kScene = R"({"objects": [
  {"id": 1, "name": "Npc", "components": [{"type": "NPCMover", "Hero": 2, "MovementSpeed": 2, "Loop": true,
    "_moving": false, "PathElements": [{"PathElementPosition": [1, 0], "Wait": 0.5, "Command": "",
      "onUse": [{"target": 3, "component": "Recorder", "method": "Hit", "args": ["used"]}]}]}]},
  {"id": 2, "name": "Body", "parent": 1, "tag": "NPC", "components": [
    {"type": "CharMove", "moveSpeed": 3, "up": true, "alwaysAnimate": true, "controlNpc": false},
    {"type": "CharRouteToObject", "target": 3}]},
  {"id": 3, "name": "Rec", "components": [{"type": "Recorder"}]},
  {"id": 4, "name": "Path", "components": [{"type": "TimelineMover", "Hero": 2, "MovementSpeeds": 4,
    "InstaMove": true, "Loop": true, "PathElements": [
      {"PathElementPosition": [0, 2, 1], "StopHere": true, "ContinueDialogueAfterThis": true, "Wait": 1}]}]},
  {"id": 5, "name": "Walk", "components": [{"type": "MyAnimMoveScript", "Hero": 2, "MovementSpeed": 0.5,
    "MoveThisToChar": true, "PathElements": [
      {"SmoothMove": true, "AllowInConversation": true, "Delay": 2, "Command": null},
      {"Command": ""}]}]}
]})";

TEST_F(SceneDataTest, WorldComponentsReadTheirFieldsAndPathPointLists) {
    // No step runs before the first checks, so they see the values as loaded and not as changed by
    // a running component.
    world.loadJson(kScene);
    auto* npc = scene->find("Npc")->getComponent<game::NPCMover>();
    ASSERT_NE(npc, nullptr);
    // Id 2 is defined after the object that names it, so references have to be resolved once all
    // the objects exist.
    EXPECT_EQ(npc->Hero.get(), scene->find("Body"));
    EXPECT_EQ(npc->MovementSpeed, 2.0f);
    EXPECT_TRUE(npc->Loop);
    EXPECT_FALSE(npc->_moving);
    ASSERT_EQ(npc->PathElements.size(), 1u);
    // The scene gives two numbers, [1, 0]; the absent z is read as 0.
    EXPECT_EQ(npc->PathElements[0].PathElementPosition, Vec3(1, 0, 0));
    EXPECT_EQ(npc->PathElements[0].Wait, 0.5f);
    // Invoking the event by hand tests its target, component, method and argument together: the
    // recorder must receive "used".
    npc->PathElements[0].onUse.invoke();
    EXPECT_EQ(scene->find("Rec")->getComponent<Recorder>()->calls, std::vector<std::string>{"used"});

    auto* body = scene->find("Body")->getComponent<game::CharMove>();
    EXPECT_EQ(body->moveSpeed, 3.0f);
    EXPECT_TRUE(body->up);
    EXPECT_TRUE(body->alwaysAnimate);
    EXPECT_EQ(scene->find("Body")->getComponent<game::CharRouteToObject>()->target.get(), scene->find("Rec"));

    auto* path = scene->find("Path")->getComponent<game::TimelineMover>();
    EXPECT_EQ(path->MovementSpeeds, 4.0f);
    EXPECT_TRUE(path->InstaMove);
    ASSERT_EQ(path->PathElements.size(), 1u);
    EXPECT_TRUE(path->PathElements[0].StopHere);
    EXPECT_TRUE(path->PathElements[0].ContinueDialogueAfterThis);
    EXPECT_EQ(path->PathElements[0].PathElementPosition, Vec3(0, 2, 1));
    // The speed in use is separate from the configured field and is filled when the mover starts,
    // hence the step before reading it.
    steps(1);
    EXPECT_EQ(path->movementSpeed(), 4.0f) << "the configured speed is taken into use at start";

    auto* walk = scene->find("Walk")->getComponent<game::MyAnimMoveScript>();
    ASSERT_EQ(walk->PathElements.size(), 2u);
    // The two points keep null and "" apart: the first yields no value, the second a value that is
    // empty. Merging them in the reader would lose that difference.
    EXPECT_FALSE(walk->PathElements[0].Command.has_value()) << "null: no command";
    ASSERT_TRUE(walk->PathElements[1].Command.has_value()) << "an empty text is kept";
    EXPECT_EQ(*walk->PathElements[1].Command, "");
    EXPECT_TRUE(walk->PathElements[0].AllowInConversation);
    EXPECT_EQ(walk->PathElements[0].Delay, 2.0f);
    EXPECT_TRUE(walk->MoveThisToChar);
}

TEST_F(SceneDataTest, OperationsAreCallableByName) {
    world.loadJson(kScene);
    // The mover takes its configured speed of 4 at start. Starting it first keeps that from
    // replacing the 2.5 set by the call below.
    steps(1);
    auto& registry = world.registry();
    auto* path = scene->find("Path")->getComponent<game::TimelineMover>();
    // The return value tells that the call was carried out, and the following check that the
    // argument reached the method.
    EXPECT_TRUE(registry.call(*path, "ChangeSpeed", std::vector<engine::Value>{engine::Value(2.5f)}));
    EXPECT_EQ(path->movementSpeed(), 2.5f);
    EXPECT_TRUE(registry.call(*path, "StartIndexPos", std::vector<engine::Value>{engine::Value(0)}));
    EXPECT_TRUE(path->_moving);
    auto* body = scene->find("Body")->getComponent<game::CharMove>();
    EXPECT_TRUE(registry.call(*body, "Timelinemove", std::vector<engine::Value>{engine::Value(true)}));
    EXPECT_TRUE(body->_timeLine);
    auto* route = scene->find("Body")->getComponent<game::CharRouteToObject>();
    // Here the result of the call alone is checked; what the facing becomes for a named side is
    // tested with the route component.
    EXPECT_TRUE(registry.call(*route, "LookAt", std::vector<engine::Value>{engine::Value(std::string("left"))}));
    // An object argument travels as a reference wrapped in a value. The scene set the target to
    // Rec, so finding Npc afterwards shows the change.
    EXPECT_TRUE(registry.call(*route, "Target", std::vector<engine::Value>{engine::Value(engine::Ref<engine::SceneObject>(scene->find("Npc")))}));
    EXPECT_EQ(route->target.get(), scene->find("Npc"));
}

TEST_F(SceneDataTest, BadPathDataIsRefusedNamingTheField) {
    struct Case {
        const char* component;
        const char* field;
        const char* value;
        const char* error;
    };
    // Values are raw JSON. The rows cover a misspelled member, a number where a bool is needed, a
    // number where text or null is needed, and text where a number is needed. So 1 is not accepted
    // as true, and 5 is not turned into "5".
    const Case cases[] = {
        {"NPCMover", "PathElements", R"([{"Wiat": 1}])", "unknown member 'Wiat'"},
        {"TimelineMover", "PathElements", R"([{"StopHere": 1}])", "StopHere"},
        {"MyAnimMoveScript", "PathElements", R"([{"Command": 5}])", "Command"},
        {"CharMove", "moveSpeed", R"("fast")", "moveSpeed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.component);
        // The value is pasted in without quotes, so text brings its own. The last row becomes a
        // component reading {"type": "CharMove", "moveSpeed": "fast"}.
        std::string text = std::string(R"({"objects": [{"id": 1, "name": "Broken", "components": [{"type": ")") +
                           c.component + R"(", ")" + c.field + "\": " + c.value + "}]}]}";
        engine::LoadResult r = world.loadJson(text, false);
        EXPECT_FALSE(r.ok);
        // The message must name the object as well as the faulty field, so that an author can find
        // the place in a large scene.
        EXPECT_NE(r.error.find("Broken"), std::string::npos) << r.error;
        EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
    }
}

}  // namespace
}  // namespace world_test
