// The door and floor types in scene data: fields as authored, required components added,
// operations callable by name, a fade's end bound to a floor change that unbinds itself, and the
// toggle's change event reaching its trigger.
#include <gtest/gtest.h>

#include "engine/render/material.h"
#include "engine/render/virtual_camera.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/world/dark.h"
#include "game/world/door.h"
#include "game/world/door_move.h"
#include "game/world/enter_trigger.h"
#include "game/world/map_teleport.h"
#include "game/world/npc_mover.h"
#include "game/world/npc_saver.h"
#include "game/world/reset_to_position.h"
#include "game/world/stair_move.h"
#include "game/world/teleport.h"
#include "game/world/teleport_scene.h"
#include "game/world/teleport_to.h"
#include "game/world/toggle_trigger.h"
#include "game/world/visiable_text.h"
#include "tests/game/doors/doors_fixture.h"

namespace doors_test {
namespace {

using engine::Value;
using engine::Vec2;
using engine::Vec3;

// Registers the sounds and the material under the very paths the scene text uses, before a test
// loads that text.
class SceneDataTest : public DoorsTest {
public:
    SceneDataTest() {
        world.assets.put("sounds/open.wav", clip("open", 0.1f));
        world.assets.put("sounds/close.wav", clip("close", 0.1f));
        world.assets.put("materials/overlay.material.json", engine::Material::create("Overlay"));
    }
    // The search includes inactive objects. The object has to exist, but a component it lacks
    // comes back as null, which the checks for added components rely on.
    template <typename T>
    T* component(const char* object) {
        return scene->find(object, true)->getComponent<T>();
    }
};

// Objects refer to each other by id, also ahead of their definition: the slider names 4 and 5
// before they appear. Room and Floor switch even refer to each other, the fade's end calling the
// switch and the switch holding the fade. References can thus only be resolved once all the
// objects exist.
constexpr const char* kScene = R"({"objects": [
  {"id": 1, "name": "Hero", "tag": "Player"},
  {"id": 2, "name": "Front door", "components": [
    {"type": "Door", "open": "sounds/open.wav", "close": "sounds/close.wav"}]},
  {"id": 3, "name": "Slider", "components": [
    {"type": "DoorMove", "Door": 4, "target": 5, "speed": 2.5, "open": "sounds/open.wav"}]},
  {"id": 4, "name": "Panel"},
  {"id": 5, "name": "Open mark", "position": [1, 0, 0]},
  {"id": 6, "name": "Entrance", "components": [
    {"type": "EnterTrigger", "verticalTransition": false,
     "onEnter": [{"target": 7, "method": "SetActive", "args": [true]}]}]},
  {"id": 7, "name": "Inside", "active": false},
  {"id": 8, "name": "Sign", "components": [{"type": "VisiableText", "targetSpriteRenderer": 9, "targetText": 10}]},
  {"id": 9, "name": "Picture", "components": [{"type": "SpriteRenderer"}]},
  {"id": 10, "name": "Label", "components": [{"type": "Text", "text": "Bar", "color": [1, 1, 1, 1]}]},
  {"id": 11, "name": "Room", "components": [{"type": "Dark", "Show": 9, "Hide": 10,
    "DarkTransEnd": [{"target": 12, "component": "MapTeleport", "method": "ChangeFloor"}]}]},
  {"id": 12, "name": "Floor switch", "components": [
    {"type": "MapTeleport", "DarkTrans": 11, "PositionFloor": [-30, 4], "parentObject": 13,
     "AnotherFloor": 14, "CheckTrans": 15}]},
  {"id": 13, "name": "Map"},
  {"id": 14, "name": "Upstairs"},
  {"id": 15, "name": "Check", "components": [{"type": "BoxCollider", "enabled": false}]},
  {"id": 16, "name": "Stairs", "components": [{"type": "StairMove", "Vertical": true, "scaleVer": 3, "scale": 1.5}]},
  {"id": 17, "name": "Tp", "components": [{"type": "TeleportScene", "thisFloor": 13, "anotherFloor": 14,
    "player": 1, "virtualCamera": 18, "trans": "materials/overlay.material.json"}]},
  {"id": 18, "name": "Follow cam", "components": [{"type": "VirtualCamera"}]},
  {"id": 19, "name": "Guard", "components": [{"type": "NPCSaver", "key": "guard"}]},
  {"id": 20, "name": "Switch", "components": [
    {"type": "Toggle", "isOn": false, "onValueChanged": [
      {"target": 20, "component": "ToggleTrigger", "method": "TriggerEvent", "passArgument": true}]},
    {"type": "ToggleTrigger", "onTrueEvent": [{"target": 7, "method": "SetActive", "args": [true]}],
     "onFalseEvent": [{"target": 7, "method": "SetActive", "args": [false]}]}]},
  {"id": 21, "name": "Ghost", "components": [{"type": "Teleport"}, {"type": "TeleportTo", "target": 5, "movableObject": 21},
    {"type": "ResetToPosition", "homePosition": [4, 5, 6]}]}
]})";

// Runs no frame after loading, so what it reads is the state left by the data and by creating the
// components.
TEST_F(SceneDataTest, FieldsReadAsAuthored) {
    world.loadJson(kScene);
    auto* door = component<game::Door>("Front door");
    // Compares with what the asset store returns for the same path, so the field must hold the
    // shared clip and not a second one.
    EXPECT_EQ(door->open, world.assets.load<engine::AudioClip>("sounds/open.wav"));
    EXPECT_EQ(door->close, world.assets.load<engine::AudioClip>("sounds/close.wav"));
    auto* slider = component<game::DoorMove>("Slider");
    EXPECT_EQ(slider->Door.get(), scene->find("Panel"));
    EXPECT_EQ(slider->target.get(), scene->find("Open mark"));
    EXPECT_EQ(slider->speed, 2.5f);
    EXPECT_FALSE(component<game::EnterTrigger>("Entrance")->verticalTransition);
    auto* stairs = component<game::StairMove>("Stairs");
    EXPECT_TRUE(stairs->Vertical);
    EXPECT_EQ(stairs->scaleVer, 3);
    EXPECT_EQ(stairs->scale, 1.5f);
    auto* tp = component<game::TeleportScene>("Tp");
    // The data gives the id of an object, but the field is typed as a component, so the reference
    // leads to that object's camera. DarkTrans below works the same way.
    EXPECT_EQ(tp->virtualCamera.get(), component<engine::VirtualCamera>("Follow cam"));
    EXPECT_EQ(tp->trans->name, "Overlay");
    auto* floor = component<game::MapTeleport>("Floor switch");
    EXPECT_EQ(floor->PositionFloor, Vec2(-30, 4));
    EXPECT_EQ(floor->DarkTrans.get(), component<game::Dark>("Room"));

    // The sign's data lists only VisiableText, so both the circle and its trigger setting come
    // with that type.
    EXPECT_NE(component<engine::CircleCollider>("Sign"), nullptr)
        << "VisiableText brings its circle";
    EXPECT_TRUE(component<engine::CircleCollider>("Sign")->isTrigger());
    // The label is authored with alpha 1. An alpha of 0 before the first frame means the text
    // can't flash up when the scene starts.
    EXPECT_EQ(component<engine::Text>("Label")->color.a, 0) << "hidden from creation";
    EXPECT_NE(component<game::NPCMover>("Guard"), nullptr) << "NPCSaver brings its mover";
    EXPECT_EQ(component<game::NPCSaver>("Guard")->effectiveKey(), "guard");
}

// Follows one chain: the fade ends, its event calls ChangeFloor, and that moves the map to
// PositionFloor, enables the check collider and removes its own call from the event. Without the
// removal, every later fade would change the floor again.
TEST_F(SceneDataTest, AFadesEndBoundToChangeFloorRunsItOnceAndUnbindsIt) {
    world.loadJson(kScene);
    steps(1);
    auto* dark = component<game::Dark>("Room");
    engine::SceneObject* map = scene->find("Map");
    // Nothing is left to fade, so the end event fires within this call and the results can be
    // checked without a step.
    dark->FadeInObject(scene->find("Picture"));  // already at alpha 1: ends at once
    EXPECT_EQ(map->transform().position(), Vec3(-30, 4, 0));
    EXPECT_TRUE(component<engine::BoxCollider>("Check")->enabled());
    EXPECT_TRUE(dark->DarkTransEnd.persistentCalls().empty());
    // Put back by hand so that a second floor change would show; it must stay at the origin
    // through the next fade.
    map->transform().setPosition({0, 0, 0});
    dark->FadeInObject(scene->find("Picture"));
    EXPECT_EQ(map->transform().position(), Vec3(0, 0, 0)) << "unbound";
}

// Calls the operations through the registry by plain text, the way events in scene data name their
// methods, and checks the effect of each call as well as its acceptance.
TEST_F(SceneDataTest, OperationsAreCallableByName) {
    world.loadJson(kScene);
    steps(1);
    auto& registry = world.registry();
    engine::SceneObject* ghost = scene->find("Ghost");
    // Reports the method's name when the registry turns the call down, since all the calls share
    // this one check.
    auto call = [&](engine::Component& c, const char* method, std::vector<Value> args = {}) {
        EXPECT_TRUE(registry.call(c, method, args)) << method;
    };
    // Both coordinates travel in one string split at the comma: "1.5,-2" gives x = 1.5 and y = -2,
    // with z at 0.
    call(*component<game::Teleport>("Ghost"), "TeleportXiYCherezZapatuyu",
         {Value(std::string("1.5,-2"))});
    EXPECT_EQ(ghost->transform().position(), Vec3(1.5f, -2, 0));
    // In the scene data the movable object is Ghost itself and the target is Open mark at (1, 0,
    // 0).
    call(*component<game::TeleportTo>("Ghost"), "MoveToTargetXY");
    EXPECT_EQ(ghost->transform().position(), Vec3(1, 0, 0));
    call(*component<game::ResetToPosition>("Ghost"), "ResetPosition");
    EXPECT_EQ(ghost->transform().position(), Vec3(4, 5, 6));

    auto* door = component<game::Door>("Front door");
    call(*door, "Open");
    EXPECT_EQ(door->state(), game::Door::status::open);
    // This call replaces the door's opening clip. Passing the closing sound makes the two fields
    // equal, which shows that the argument arrived.
    call(*door, "OpenSound",
         {Value(engine::AssetPtr(world.assets.load<engine::AudioClip>("sounds/close.wav")))});
    EXPECT_EQ(door->open, door->close);
    call(*door, "Close");
    EXPECT_EQ(door->state(), game::Door::status::close);

    auto* map = component<game::MapTeleport>("Floor switch");
    call(*map, "BaseTpMap", {Value(engine::Ref<engine::SceneObject>(ghost))});
    EXPECT_EQ(ghost->parent(), nullptr);
    auto* dark = component<game::Dark>("Room");
    // Inside is authored inactive, so it has to be searched for with inactive objects included,
    // and being active afterwards is the work of the fade.
    call(*dark, "FadeInObject",
         {Value(engine::Ref<engine::SceneObject>(scene->find("Inside", true)))});
    EXPECT_TRUE(scene->find("Inside", true)->activeSelf());
    // The hero keeps its offset from the floor it leaves: from (2, 3) it comes to (102, 3) once
    // the other floor stands at (100, 0, 0).
    engine::SceneObject* hero = scene->find("Hero");
    hero->transform().setPosition({2, 3, 0});
    scene->find("Upstairs")->transform().setPosition({100, 0, 0});
    call(*component<game::TeleportScene>("Tp"), "TeleportToOtherFloor");
    EXPECT_EQ(hero->transform().position(), Vec3(102, 3, 0));
}

// The toggle passes its state to TriggerEvent, which picks one of two events, and these switch
// Inside on or off.
TEST_F(SceneDataTest, TheTogglesStateReachesItsTriggerOnStartAndOnChange) {
    world.loadJson(kScene);
    engine::SceneObject* inside = scene->find("Inside", true);
    // Inside is authored inactive. It is switched on here so that the "off" sent at the start has
    // something visible to change.
    inside->setActive(true);
    steps(1);
    EXPECT_FALSE(inside->activeSelf()) << "the toggle is off when the trigger starts";
    // The change event runs inside setIsOn(), so the result is checked without a step in between.
    component<engine::Toggle>("Switch")->setIsOn(true);
    EXPECT_TRUE(inside->activeSelf());
    component<engine::Toggle>("Switch")->setIsOn(false);
    EXPECT_FALSE(inside->activeSelf());
}

// Scene data names types by these strings, so a renamed or forgotten one would break the scenes
// using it. MyAnimationDoor, NpcVisibleFix and NPCSimpleAI don't occur in the scene above and are
// covered by this lookup alone.
TEST_F(SceneDataTest, EveryTypeIsRegistered) {
    for (const char* type :
         {"Dark", "Door", "DoorMove", "MyAnimationDoor", "EnterTrigger", "NpcVisibleFix",
          "VisiableText", "ToggleTrigger", "MapTeleport", "TeleportScene", "StairMove", "NPCSaver",
          "Teleport", "TeleportTo", "ResetToPosition", "NPCSimpleAI"})
        EXPECT_NE(world.registry().find(type), nullptr) << type;
}

}  // namespace
}  // namespace doors_test
