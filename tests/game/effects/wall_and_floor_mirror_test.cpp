// The wall mirror and the floor reflection (their copies as made, placement, the wall mirror's
// fade and animation, the floor copy following only the sprite, bodies they cannot copy,
// disables and destroyed zones) and the mirror mask switch.
#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "game/effects/mirror_fix.h"
#include "game/effects/mirror_reflex.h"
#include "game/effects/ymirror.h"
#include "tests/game/effects/shadow_reflection_fixture.h"

namespace effects_test {
namespace {

using engine::Vec3;

// Places characters in trigger zones and checks the reflections those zones make and keep up to
// date. Entering a zone makes a copy named after the body, later steps update it, and leaving the
// zone or destroying the zone removes it. The wall's copy stands free in the scene and follows
// place, animation and fade, while the floor's copy hangs under the body and after its making
// takes over just the sprite. The mask zone makes no copy and switches the body's own sprite.
// Entries and exits are noticed during a step, so steps are run before results are read.
constexpr Vec3 kOutside{100, 0, 0};

using MirrorTest = ShadowReflectionTest;

// The body's settings are chosen to differ from what the copy must have, such as order 8 against
// 1, so a value copied by mistake shows. With the mirror at y = 1 and the hero at -1, the copy
// stands at -1 + 2 * 2 = 3.
TEST_F(MirrorTest, TheWallMirrorsCopyAsMade) {
    zone<game::MirrorReFLEX>("Mirror", {0, 1, 0});
    Character h = hero({2, -1, 0});
    h.sprite->flipX = false;
    h.sprite->flipY = true;
    h.sprite->sortingOrder = 8;
    h.sprite->color = {0.1f, 0.2f, 0.3f, 0.4f};
    h.sprite->spriteSortPoint = engine::SpriteSortPoint::Pivot;
    h.sprite->maskInteraction = engine::MaskInteraction::VisibleOutsideMask;
    steps(1);

    EXPECT_EQ(count("HeroReflex"), 1) << "the hero's sensor makes none";
    engine::SceneObject* copy = live("HeroReflex");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->parent(), nullptr) << "at the scene's top level";
    auto* r = copy->getComponent<engine::SpriteRenderer>();
    ASSERT_NE(r, nullptr);
    // The copy shares the body's material itself, not an equal one, hence the comparison of
    // pointers.
    EXPECT_EQ(r->sharedMaterial.get(), h.sprite->sharedMaterial.get());
    EXPECT_EQ(r->sprite, h.sprite->sprite);
    EXPECT_TRUE(r->flipX) << "always on";
    EXPECT_TRUE(r->flipY);
    EXPECT_EQ(r->sortingLayerId, h.sprite->sortingLayerId);
    EXPECT_EQ(r->sortingOrder, 1);
    EXPECT_EQ(r->spriteSortPoint, engine::SpriteSortPoint::Center);
    EXPECT_EQ(r->maskInteraction, engine::MaskInteraction::VisibleInsideMask);
    EXPECT_EQ(r->color, engine::Color::white()) << "its own colour, not the body's";
    auto* a = copy->getComponent<engine::AnimationController>();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->asset(), h.animator->asset());
    // Placed by the entry step's update: C.y + 2 |C.y - M.y|.
    EXPECT_EQ(copy->transform().position(), (Vec3{2, 3, 0}));
    // The distance is taken without its sign: 2 + 2 * 1 = 4, where a true reflection about y = 1
    // would give 0.
    place(h, {2, 2, 0});
    steps(1);
    EXPECT_EQ(copy->transform().position(), (Vec3{2, 4, 0})) << "above the line: farther above";
}

// Alpha is 1 - distance / maxDistance - alfaBase, with alfaBase first held to 0..1 and written
// back. At (0, -2) that is 1 - 0.5 - 0.8 = -0.3, and the result itself is not cut at 0. At (0, -1)
// the distance is 1 of 4, which leaves 0.75 before alfaBase is taken off.
TEST_F(MirrorTest, TheWallMirrorsFade) {
    struct Case {
        const char* name;
        float alfaBase;
        bool onlyY;
        Vec3 at;
        float alpha;
        float storedBase;
    };
    // The mirror at the origin, maxDistance 4: the copy of a body at (0, -1) stands at (0, 1).
    const Case cases[] = {
        {"alfaBase 0.8 at half the distance: not limited", 0.8f, true, {0, -2, 0}, -0.3f, 0.8f},
        {"alfaBase 1.7 stored as 1", 1.7f, false, {0, -1, 0}, 0.75f - 1, 1},
        {"alfaBase -0.3 stored as 0", -0.3f, false, {0, -1, 0}, 0.75f, 0},
        {"distance to the copy's place", 0, false, {0, -1, 0}, 0.75f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new scene, so no earlier zone or copy can be found by name. The
        // fixture's scene pointer must be taken again, because object and zone build through it.
        world.engine.unloadScene();
        scene = &world.scene();
        auto& m = zone<game::MirrorReFLEX>("Mirror", {});
        m.alfaFromDistance = true;
        m.alfaFromDistanceOnlyY = c.onlyY;
        m.maxDistance = 4;
        m.alfaBase = c.alfaBase;
        npc("Tom", c.at);
        steps(1);
        auto* r = partOf<engine::SpriteRenderer>("TomReflex");
        ASSERT_NE(r, nullptr);
        EXPECT_FLOAT_EQ(r->color.a, c.alpha);
        EXPECT_EQ(r->color.r, 1) << "its own red, green and blue";
        EXPECT_EQ(m.alfaBase, c.storedBase);
    }
}

// A normalised time of 2.25 means two full loops and a quarter; the copy must show 2.25, not 0.25.
// Both movement parameters arrive with their signs turned, and Dash reaches the hero's copy but
// not the NPC's.
TEST_F(MirrorTest, TheWallMirrorsCopyFollowsTheAnimationUnwrapped) {
    zone<game::MirrorReFLEX>("Mirror", {});
    // The default zone reaches 20 units from its centre, so x = 100 is well outside and the
    // animators can be set up before any copy exists.
    Character h = hero(kOutside);
    Character n = npc("Tom", kOutside);
    for (Character* c : {&h, &n}) {
        // Stops the clip, so that the time stays at 2.25 over the three steps and can be compared
        // directly.
        c->animator->setSpeed(0);
        c->animator->play("Wave", 0, 2.25f);
        c->animator->setFloat("moveX", -1);
        c->animator->setFloat("moveY", 0.5f);
        c->animator->setBool("Dash", true);
    }
    steps(1);
    place(h, {1, -1, 0});
    place(n, {-1, -1, 0});
    steps(2);
    for (const char* name : {"HeroReflex", "TomReflex"}) {
        SCOPED_TRACE(name);
        auto* a = partOf<engine::AnimationController>(name);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->currentStateName(), "Wave");
        EXPECT_FLOAT_EQ(a->currentStateNormalisedTime(), 2.25f);
        EXPECT_EQ(a->getFloat("moveX"), 1);
        EXPECT_EQ(a->getFloat("moveY"), -0.5f);
        EXPECT_EQ(a->getBool("Dash"), std::string(name) == "HeroReflex");
    }
}

TEST_F(MirrorTest, BodiesTheZonesCannotCopyGetNoObject) {
    zone<game::MirrorReFLEX>("Wall", {});
    zone<game::Ymirror>("Floor", {});
    const size_t before = walkInIncompleteNpcs();
    EXPECT_EQ(count("NoAnimatorReflexFloor"), 1) << "the floor copy needs only a sprite";
    // The total also catches an empty object left behind by a zone that found a component missing.
    // Of the four pairs of zone and body, one yields a copy.
    EXPECT_EQ(scene->objects().size(), before + 1);
}

// At its making the floor copy takes the hero's flipX, but not its order, colour or depth: order 5
// becomes -1 and z 0.5 becomes 0. It stands 0.09 above the hero, so y = 2 gives 2.09.
TEST_F(MirrorTest, TheFloorReflectionAsMade) {
    engine::SceneObject& p = object("Primer");
    auto* primer = p.addComponent<engine::SpriteRenderer>();
    // Kept to compare identity later: the copy must use this very material, and the primer must
    // not be given another in the process.
    const engine::Material* material = primer->sharedMaterial.get();
    auto& floor = zone<game::Ymirror>("Floor", {});
    floor.primer = primer;
    Character h = hero({1, 2, 0.5f});
    h.sprite->flipX = true;
    h.sprite->sortingOrder = 5;
    h.sprite->color = {0.5f, 0.5f, 0.5f, 0.5f};
    steps(1);

    EXPECT_EQ(count("HeroReflexFloor"), 1);
    engine::SceneObject* copy = live("HeroReflexFloor");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->parent(), h.object);
    Vec3 at = copy->transform().position();
    EXPECT_NEAR(at.x, 1, 1e-6f);
    EXPECT_NEAR(at.y, 2.09f, 1e-6f);
    EXPECT_NEAR(at.z, 0, 1e-6f);
    auto* r = copy->getComponent<engine::SpriteRenderer>();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->sharedMaterial.get(), material) << "the primer's one material";
    EXPECT_EQ(primer->sharedMaterial.get(), material);
    EXPECT_TRUE(r->flipX);
    EXPECT_TRUE(r->flipY) << "always on";
    EXPECT_EQ(r->sortingOrder, -1);
    EXPECT_EQ(r->spriteSortPoint, engine::SpriteSortPoint::Center);
    EXPECT_EQ(r->maskInteraction, engine::MaskInteraction::VisibleInsideMask);
    EXPECT_EQ(r->color, engine::Color::white());
    EXPECT_EQ(copy->getComponent<engine::AnimationController>(), nullptr);
}

// The primer is optional: without it the copy is still made, and its material stays null.
TEST_F(MirrorTest, AFloorReflectionWithoutPrimerHasNoMaterial) {
    zone<game::Ymirror>("Floor", {});
    npc("Tom", {1, 0, 0});
    steps(1);
    auto* r = partOf<engine::SpriteRenderer>("TomReflexFloor");
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->sharedMaterial, nullptr);
}

// The zone writes the sprite during a step, so a change made between steps is not seen until the
// next one. Flip and order are set when the copy is made and then left alone. Position needs no
// update from the zone, since a child moves with its parent: y = 1 gives 1.09.
TEST_F(MirrorTest, TheFloorReflectionFollowsOnlyTheSpriteFromTheNextStep) {
    zone<game::Ymirror>("Floor", {});
    Character h = hero({1, 0, 0});
    steps(1);
    auto* r = partOf<engine::SpriteRenderer>("HeroReflexFloor");
    ASSERT_NE(r, nullptr);
    auto next = testSprite("walk 1");
    h.sprite->sprite = next;  // as the hero's animation would, after this frame's step
    h.sprite->flipX = true;
    h.sprite->sortingOrder = 9;
    EXPECT_NE(r->sprite, next);
    steps(1);
    EXPECT_EQ(r->sprite, next);
    EXPECT_FALSE(r->flipX) << "a flip of the hero does not reach the copy";
    EXPECT_EQ(r->sortingOrder, -1);
    place(h, {3, 1, 0});
    steps(1);
    Vec3 at = live("HeroReflexFloor")->transform().position();
    EXPECT_NEAR(at.x, 3, 1e-5f) << "it moves with the hero as its child";
    EXPECT_NEAR(at.y, 1.09f, 1e-5f);
}

// Disabling the zones stops neither the updates nor the exits. The wall's copy still moves to (2,
// 1), from -1 + 2 * 1, and both zones are still disabled when Tom leaves and the copies go.
TEST_F(MirrorTest, ExitsDestroyTheCopiesDisablesChangeNothing) {
    auto& wall = zone<game::MirrorReFLEX>("Wall", {});
    auto& floor = zone<game::Ymirror>("Floor", {});
    Character n = npc("Tom", {1, -1, 0});
    steps(1);
    wall.setEnabled(false);
    floor.setEnabled(false);
    place(n, {2, -1, 0});
    steps(2);
    EXPECT_EQ(count("TomReflex"), 1);
    EXPECT_EQ(count("TomReflexFloor"), 1);
    EXPECT_EQ(live("TomReflex")->transform().position(), (Vec3{2, 1, 0}))
        << "a disabled zone still hears its bodies";
    place(n, kOutside);
    steps(1);
    EXPECT_EQ(count("TomReflex"), 0);
    EXPECT_EQ(count("TomReflexFloor"), 0);
    // The lists must be emptied along with the copies, or they would keep entries for bodies that
    // have left.
    EXPECT_TRUE(wall.reflexObjects.empty());
    EXPECT_TRUE(floor.reflexObjects.empty());
}

// No copy is a child of its zone: the wall's stand at the top level and the floor's under the
// bodies. Destroying the zone object does not reach them through the hierarchy, so the zone has to
// remove them itself, and the bodies must stay.
TEST_F(MirrorTest, AZoneDestroyedWithBodiesInsideTakesItsCopies) {
    auto& wall = zone<game::MirrorReFLEX>("Wall", {});
    auto& floor = zone<game::Ymirror>("Floor", {});
    npc("Tom", {1, -1, 0});
    hero({-1, -1, 0});
    steps(1);
    ASSERT_EQ(count("TomReflex") + count("HeroReflex"), 2);
    wall.gameObject().destroy();
    floor.gameObject().destroy();
    steps(1);
    for (const char* name : {"TomReflex", "HeroReflex", "TomReflexFloor", "HeroReflexFloor"})
        EXPECT_EQ(count(name), 0) << name;
    EXPECT_EQ(count("Tom"), 1);
    EXPECT_EQ(count("Hero"), 1);
}

TEST_F(MirrorTest, ASecondEntryMakesNoSecondCopy) {
    auto& wall = zone<game::MirrorReFLEX>("Wall", {});
    auto& floor = zone<game::Ymirror>("Floor", {});
    Character n = npc("Tom", {1, -1, 0});
    steps(1);
    // Reports the same body again by hand while it is still inside, as a repeated entry would.
    wall.onTriggerEnter(*n.body);
    floor.onTriggerEnter(*n.body);
    steps(1);
    EXPECT_EQ(count("TomReflex"), 1);
    EXPECT_EQ(count("TomReflexFloor"), 1);
}

// Any collider of a tagged body switches its sprite on entry and back on exit, without counting
// how many are inside. chars follows the last body to enter, whatever its tag.
TEST_F(MirrorTest, TheMaskSwitchTakesEveryColliderOfHeroesAndNpcs) {
    auto& fix = zone<game::MirrorFix>("Fix", {}, {4, 4});
    Character h = hero(kOutside);
    Character crate = character("Crate", "Untagged", kOutside);
    steps(1);
    // The hero's sensor alone: it switches too.
    h.body->setEnabled(false);
    place(h, {0, 0, 0});
    steps(1);
    EXPECT_EQ(h.sprite->maskInteraction, engine::MaskInteraction::VisibleOutsideMask);
    EXPECT_EQ(fix.chars.get(), h.sprite);
    // Both colliders inside; one leaves and the interaction is already off.
    h.body->setEnabled(true);
    steps(1);
    // Switching a collider off counts as leaving. The solid box is still inside, yet this one exit
    // resets the sprite.
    h.sensor->setEnabled(false);
    steps(1);
    EXPECT_EQ(h.sprite->maskInteraction, engine::MaskInteraction::None);

    place(crate, {1, 0, 0});
    steps(1);
    EXPECT_EQ(crate.sprite->maskInteraction, engine::MaskInteraction::None) << "other tags: no";
    EXPECT_EQ(fix.chars.get(), crate.sprite) << "but it is the last body";

    Character bare = npc("Bare", kOutside);
    scene->destroy(*bare.sprite);
    // Lets the removal of the renderer finish while Bare is still outside, so that it enters
    // without one.
    steps(1);
    place(bare, {-1, 0, 0});
    steps(1);
    EXPECT_EQ(fix.chars.get(), nullptr) << "a body without a sprite renderer";
}

}  // namespace
}  // namespace effects_test
