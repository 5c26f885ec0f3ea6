// The shadow and reflection types in scene data: fields as authored, the defaults of fields a
// scene leaves out, wrong values refused naming the field, and zones built from data at work.
#include <gtest/gtest.h>

#include "game/effects/gpt_reflex.h"
#include "game/effects/mirror_fix.h"
#include "game/effects/mirror_reflex.h"
#include "game/effects/my_shadow_try.h"
#include "game/effects/my_shadow_try_fix.h"
#include "game/effects/ymirror.h"
#include "tests/game/effects/shadow_reflection_fixture.h"

namespace effects_test {
namespace {

// The tests build their scenes from text and not through the fixture's helpers, then look
// components up by object name and type. `component` reads straight through the object it finds,
// so the name has to exist in the loaded scene.
class EffectsSceneDataTest : public ShadowReflectionTest {
public:
    template <typename T>
    T* component(const char* object) {
        return scene->find(object, true)->getComponent<T>();
    }
};

// The boxes reach 5 units from their centres, so the lamp, the mirror at y = 20 and the puddle at
// x = 20 do not overlap, and the walker at x = 40 starts outside all of them. The old lamp and the
// wall mirror have no collider, since they are there to have their fields read. References name
// both an object id and a component type.
constexpr const char* kScene = R"({"objects": [
  {"id": 1, "name": "Primer", "components": [{"type": "SpriteRenderer"}]},
  {"id": 2, "name": "Lamp", "components": [
    {"type": "BoxCollider", "isTrigger": true, "size": [10, 10]},
    {"type": "MyShadowTryFix", "alfaFromDistance": true, "alfaFromDistanceOnlyY": true,
     "maxDistance": 6, "alfaBase": 0.2, "primer": {"object": 1, "type": "SpriteRenderer"},
     "wallShadowXOffset": 0.25}]},
  {"id": 3, "name": "Old lamp", "components": [
    {"type": "MyShadowTry", "maxDistance": 3, "alfaBase": 1.5}]},
  {"id": 4, "name": "Mirror", "position": [0, 20, 0], "components": [
    {"type": "BoxCollider", "isTrigger": true, "size": [10, 10]},
    {"type": "GPTReflex", "alfaFromDistance": true, "alfaBase": 0.3}]},
  {"id": 5, "name": "Wall mirror", "components": [
    {"type": "MirrorReFLEX", "alfaFromDistance": true, "alfaFromDistanceOnlyY": true,
     "maxDistance": 2, "alfaBase": 0.1}]},
  {"id": 6, "name": "Puddle", "position": [20, 0, 0], "components": [
    {"type": "BoxCollider", "isTrigger": true, "size": [10, 10]},
    {"type": "Ymirror", "primer": {"object": 1, "type": "SpriteRenderer"}},
    {"type": "MirrorFix"}]},
  {"id": 7, "name": "Walker", "tag": "NPC", "position": [40, 0, 0], "components": [
    {"type": "Body2D", "bodyType": "Kinematic"}, {"type": "BoxCollider", "size": [0.4, 0.4]},
    {"type": "SpriteRenderer"}]}
]})";

TEST_F(EffectsSceneDataTest, FieldsReadAsAuthoredAndDefaultsHold) {
    // No step is run, so the values are those the loader set, before a zone can change them.
    world.loadJson(kScene);
    auto* primer = component<engine::SpriteRenderer>("Primer");
    auto* lamp = component<game::MyShadowTryFix>("Lamp");
    ASSERT_NE(lamp, nullptr);
    EXPECT_TRUE(lamp->alfaFromDistance);
    EXPECT_TRUE(lamp->alfaFromDistanceOnlyY);
    EXPECT_EQ(lamp->maxDistance, 6);
    EXPECT_EQ(lamp->alfaBase, 0.2f);
    EXPECT_EQ(lamp->primer.get(), primer);
    // The scene gives the x offset alone, so the other two must keep their defaults of 0.5 and
    // -0.2. This shows that setting one offset does not disturb its neighbours.
    EXPECT_EQ(lamp->wallShadowOffset, 0.5f);
    EXPECT_EQ(lamp->wallShadowXOffset, 0.25f);
    EXPECT_EQ(lamp->wallShadowYOffset, -0.2f);

    auto* old = component<game::MyShadowTry>("Old lamp");
    ASSERT_NE(old, nullptr);
    EXPECT_EQ(old->maxDistance, 3);
    EXPECT_FALSE(old->alfaFromDistance);
    EXPECT_EQ(old->primer.get(), nullptr);

    auto* mirror = component<game::GPTReflex>("Mirror");
    ASSERT_NE(mirror, nullptr);
    EXPECT_EQ(mirror->maxDistance, 5) << "the default";
    EXPECT_EQ(mirror->alfaBase, 0.3f);
    // Present without a step having run, so the container does not wait for the first character to
    // enter.
    EXPECT_NE(mirror->reflexContainer.get(), nullptr) << "made when the scene is created";

    auto* wall = component<game::MirrorReFLEX>("Wall mirror");
    ASSERT_NE(wall, nullptr);
    EXPECT_TRUE(wall->alfaFromDistanceOnlyY);
    EXPECT_EQ(wall->maxDistance, 2);
    EXPECT_EQ(component<game::Ymirror>("Puddle")->primer.get(), primer);
    EXPECT_NE(component<game::MirrorFix>("Puddle"), nullptr);
}

TEST_F(EffectsSceneDataTest, ZonesFromSceneDataWork) {
    world.loadJson(kScene);
    engine::SceneObject* walker = scene->find("Walker");
    auto* sprite = walker->getComponent<engine::SpriteRenderer>();
    // One step outside every zone comes first, so that the move which follows is an entry from
    // outside and not a start inside.
    steps(1);
    walker->transform().setPosition({20, 1, 0});
    steps(1);
    ASSERT_NE(live("WalkerReflexFloor"), nullptr);
    // The same material object as the primer's, which shows that the reference in the scene text
    // was turned into a working link and used for the copy.
    EXPECT_EQ(partOf<engine::SpriteRenderer>("WalkerReflexFloor")->sharedMaterial.get(),
              component<engine::SpriteRenderer>("Primer")->sharedMaterial.get());
    EXPECT_EQ(sprite->maskInteraction, engine::MaskInteraction::VisibleOutsideMask);

    // At y = 18 the walker is inside the mirror's box, which spans 15 to 25, and out of the
    // puddle's. One step must therefore undo the puddle's work and start the mirror's.
    walker->transform().setPosition({0, 18, 0});
    steps(1);
    EXPECT_EQ(live("WalkerReflexFloor"), nullptr);
    EXPECT_EQ(sprite->maskInteraction, engine::MaskInteraction::None);
    EXPECT_NE(live("Walker_Reflex"), nullptr) << "the mirror copies bodies without a controller";
    // The walker is straight above the lamp but 13 units beyond the edge of its box, so it must
    // have no shadow there.
    EXPECT_EQ(live("WalkerReflexShadow"), nullptr);
}

TEST_F(EffectsSceneDataTest, WrongValuesAreRefusedNamingTheField) {
    struct Case {
        const char* component;
        const char* field;
        const char* value;
    };
    // The rows cover text for a number, a number for a flag, a list for a number and text for a
    // reference. The last is a proper number in the text, but 1e60 is beyond what a float can
    // hold, about 3.4e38.
    for (Case c : {Case{"MyShadowTryFix", "maxDistance", "\"far\""},
                   Case{"MyShadowTry", "alfaFromDistance", "3"},
                   Case{"GPTReflex", "alfaBase", "[1]"}, Case{"Ymirror", "primer", "\"x\""},
                   Case{"MirrorReFLEX", "maxDistance", "1e60"}}) {
        SCOPED_TRACE(c.component);
        world.engine.unloadScene();
        scene = &world.scene();
        // Puts one bad field on one component, such as {"type": "GPTReflex", "alfaBase": [1]}, so
        // that the refusal can come from nothing else.
        std::string text = std::string(R"({"objects": [{"id": 1, "name": "Zone", "components": [{"type": ")") +
                           c.component + "\", \"" + c.field + "\": " + c.value + "}]}]}";
        engine::LoadResult result = world.loadJson(text, false);
        EXPECT_FALSE(result.ok);
        // The message must hold the field's name, so that whoever wrote the scene can find the
        // wrong entry.
        EXPECT_NE(result.error.find(c.field), std::string::npos) << result.error;
    }
}

}  // namespace
}  // namespace effects_test
