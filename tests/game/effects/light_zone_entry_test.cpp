// Light zones making and dropping shadow copies: which colliders count, the copies as made,
// second entries, zones of several shapes, exits, disables and characters that cannot be copied.
#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "game/effects/my_shadow_try.h"
#include "game/effects/my_shadow_try_fix.h"
#include "tests/game/effects/shadow_reflection_fixture.h"

namespace effects_test {
namespace {

using engine::Vec3;

constexpr Vec3 kOutside{100, 0, 0};

class LightZoneEntryTest : public ShadowReflectionTest {
public:
    // Zones take the material of their shadow copies from this renderer, so it has to exist before
    // lightZone() is called.
    LightZoneEntryTest() {
        engine::SceneObject& p = object("Primer");
        primer = p.addComponent<engine::SpriteRenderer>();
        // Remembered before any zone runs, so a test can tell the shared material from a
        // per-renderer instance made later.
        primerMaterial = primer->sharedMaterial.get();
    }
    game::MyShadowTryFix& lightZone(Vec3 at = {}) {
        auto& z = zone<game::MyShadowTryFix>("Light", at);
        // The distance used as divisor in the fade and stretch sums of the tests below.
        z.maxDistance = 6;
        z.primer = primer;
        return z;
    }

    // Both pointers refer to the scene the constructor filled and are no longer usable after
    // unloadScene(). That is why the test that reloads the scene per case makes its zones with
    // zone() directly and not through lightZone().
    engine::SpriteRenderer* primer = nullptr;
    const engine::Material* primerMaterial = nullptr;
};

TEST_F(LightZoneEntryTest, TheHeroGetsOnePairKeyedByItsSolidCollider) {
    auto& light = lightZone();
    Character h = hero({1, 2, 0});
    // The renderer's values are set before the first step, because the zone reads them from the
    // entry on.
    h.sprite->flipX = true;
    h.sprite->sortingOrder = 7;
    h.sprite->setSortingLayerName("Default");
    steps(2);

    EXPECT_EQ(count("HeroReflexShadow"), 1);
    EXPECT_EQ(count("HeroReflexWall"), 1);
    EXPECT_EQ(light.reflexObjects.size(), 1);
    EXPECT_EQ(light.reflexObjectsWall.size(), 1);
    EXPECT_TRUE(light.reflexObjects.contains(*h.body));
    // The hero brings two colliders into the zone. The sensor is a trigger and is passed over, so
    // it neither makes a second pair nor becomes a key.
    EXPECT_FALSE(light.reflexObjects.contains(*h.sensor));

    engine::SceneObject* floor = live("HeroReflexShadow");
    engine::SceneObject* wall = live("HeroReflexWall");
    ASSERT_TRUE(floor && wall);
    // The copies are children of the character, not of the zone. They move and disappear with it,
    // and they inherit its scale, which the zone has to allow for.
    EXPECT_EQ(floor->parent(), h.object);
    EXPECT_EQ(wall->parent(), h.object);
    EXPECT_EQ(light.reflexObjects.find(*h.body)->shadow.get(), floor);
    EXPECT_EQ(light.reflexObjectsWall.find(*h.body)->get(), wall);

    struct Expect {
        const char* name;
        engine::MaskInteraction mask;
        int order;
    };
    // The two copies use opposite mask modes, so a wall mask shows the wall shadow where it hides
    // the floor shadow. With the character at order 7, the floor copy is expected at 1, behind it,
    // and the wall copy at 13, in front.
    for (Expect e : {Expect{"HeroReflexShadow", engine::MaskInteraction::VisibleOutsideMask, 1},
                     Expect{"HeroReflexWall", engine::MaskInteraction::VisibleInsideMask, 13}}) {
        SCOPED_TRACE(e.name);
        auto* copy = partOf<engine::SpriteRenderer>(e.name);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->sharedMaterial.get(), primerMaterial) << "the primer's own material";
        EXPECT_EQ(copy->color, engine::Color::clear()) << "black, transparent without the fade";
        EXPECT_EQ(copy->maskInteraction, e.mask);
        EXPECT_EQ(copy->sprite, h.sprite->sprite);
        EXPECT_TRUE(copy->flipX);
        EXPECT_FALSE(copy->flipY);
        EXPECT_EQ(copy->sortingLayerName(), "Default");
        EXPECT_EQ(copy->sortingOrder, e.order);
        EXPECT_EQ(copy->spriteSortPoint, engine::SpriteSortPoint::Pivot);
        auto* animator = partOf<engine::AnimationController>(e.name);
        ASSERT_NE(animator, nullptr);
        EXPECT_EQ(animator->asset(), h.animator->asset());
    }
    // Reading the material through a call that makes an instance would replace it on the primer
    // itself; the copies have to share it instead.
    EXPECT_EQ(primer->sharedMaterial.get(), primerMaterial) << "the primer was not copied";
}

TEST_F(LightZoneEntryTest, CopiesArePlacedOnTheEntryStepAndKeepTheirWorldScale) {
    auto& light = lightZone();
    light.maxDistance = 6;
    Character n = npc("Tom", kOutside);
    // A parent scale other than 1 is needed here: with 1, local and world scale would be equal and
    // a mix-up would pass unseen.
    n.object->transform().setLocalScale({2, 2, 1});
    steps(1);
    place(n, {0, 3, 0});
    steps(1);  // entry and the first update in the same step

    engine::SceneObject* floor = live("TomReflexShadow");
    engine::SceneObject* wall = live("TomReflexWall");
    ASSERT_TRUE(floor && wall);
    Vec3 f = floor->transform().position();
    EXPECT_NEAR(f.x, 0, 1e-5f);
    EXPECT_NEAR(f.y, 3.05f, 1e-5f) << "0.05 above the character";
    EXPECT_NEAR(f.z, 0, 1e-5f);
    // The floor shadow is stretched by the first update: L = 2 - 1.9 (1 - 3.05 / 6).
    const float length = 2 - 1.9f * (1 - 3.05f / 6);
    // In numbers: 3.05 / 6 = 0.5083, so the length is 2 - 1.9 * 0.4917 = 1.0658. It is a local
    // scale, compared without the parent's factor of 2.
    EXPECT_NEAR(floor->transform().localScale().y, length, 1e-5f);
    EXPECT_NEAR(floor->transform().localScale().x, 1, 1e-6f);
    // The wall shadow's scale is the one it was made with: world scale 1 under a parent of 2.
    Vec3 ws = wall->transform().lossyScale();
    // Under the parent's scale of 2 this requires a local scale of 0.5, and the first update must
    // leave it alone, unlike the floor shadow's.
    EXPECT_NEAR(ws.x, 1, 1e-6f);
    EXPECT_NEAR(ws.y, 1, 1e-6f);
    // At the floor shadow's tip, slid toward the character by 0.5 x 3 / 6, then 0.2 down.
    const float tip = 3.05f + 0.5f * length;
    Vec3 w = wall->transform().position();
    EXPECT_NEAR(w.x, 0, 1e-4f);
    // The tip is at 3.05 + 0.5329 = 3.5829. A quarter of the way back to the character's 3 gives
    // 3.4372, and 0.2 down gives 3.2372.
    EXPECT_NEAR(w.y, tip + (3 - tip) * 0.25f - 0.2f, 1e-4f);
}

TEST_F(LightZoneEntryTest, OnlySolidCollidersOfHeroesAndNpcsCount) {
    lightZone();
    // The crate is solid but has the wrong tag, and the ghost has the right tag but is a trigger.
    // Each fails exactly one of the two conditions, so each condition is tested by itself.
    character("Crate", "Untagged", {1, 0, 0});
    Character sensorOnly = character("Ghost", "NPC", {2, 0, 0});
    sensorOnly.body->setTrigger(true);
    npc("Tom", {3, 0, 0});
    steps(2);
    EXPECT_EQ(count("CrateReflexShadow"), 0);
    EXPECT_EQ(count("GhostReflexShadow"), 0) << "a trigger collider is ignored";
    EXPECT_EQ(count("TomReflexShadow"), 1);
    EXPECT_EQ(count("TomReflexWall"), 1);
}

TEST_F(LightZoneEntryTest, CharactersWithoutRendererOrControllerGetNoObjects) {
    auto& light = lightZone();
    const size_t before = walkInIncompleteNpcs();
    // The total object count also catches nameless or half-built objects that a count by name
    // would miss, such as a floor copy made before the missing component was noticed.
    EXPECT_EQ(scene->objects().size(), before) << "checked before anything is made";
    EXPECT_TRUE(light.reflexObjects.empty());
}

TEST_F(LightZoneEntryTest, ASecondEntryOfAHeldColliderGivesNothing) {
    auto& light = lightZone();
    Character n = npc("Tom", {1, 0, 0});
    steps(1);
    engine::SceneObject* first = live("TomReflexShadow");
    // Called directly, past the physics, because the collider is already held and would not enter
    // again by itself. The entry must be ignored: replacing the pair would change the pointer
    // compared below.
    light.onTriggerEnter(*n.body);  // as a second shape of the zone would deliver it
    steps(1);
    EXPECT_EQ(count("TomReflexShadow"), 1);
    EXPECT_EQ(live("TomReflexShadow"), first);
    EXPECT_EQ(light.reflexObjects.size(), 1);
}

TEST_F(LightZoneEntryTest, TheFirstExitFromAZoneOfSeveralShapesRemovesTheCopies) {
    auto& light = lightZone();
    // A second shape beside the first, on the same zone object.
    auto* second = light.gameObject().addComponent<engine::BoxCollider>();
    second->setTrigger(true);
    second->setSize({4, 4});
    // Four wide around x = 22, this shape covers 20 to 24. The character's centre at 19.9 is just
    // outside it, and its collider's width makes it overlap both shapes.
    second->setOffset({22, 0});
    Character n = npc("Tom", {19.9f, 0, 0});  // in both shapes
    steps(2);
    ASSERT_EQ(count("TomReflexShadow"), 1);
    place(n, {22, 0, 0});  // out of the first shape, still in the second
    steps(1);
    // The zone keeps one entry per collider and does not count shapes, so the first exit drops the
    // copies even though the second shape still holds the character.
    EXPECT_EQ(count("TomReflexShadow"), 0);
    EXPECT_EQ(count("TomReflexWall"), 0);
    EXPECT_TRUE(light.reflexObjects.empty());
    steps(3);
    EXPECT_EQ(count("TomReflexShadow"), 0) << "staying inside the other shape gives nothing";
    place(n, {0, 0, 0});  // a new entry into the first shape
    // This one step brings both the entry into the first shape and the exit from the second. The
    // copies remain only if the exit is handled first, since an exit removes the collider's entry
    // whichever shape it comes from.
    steps(1);
    EXPECT_EQ(count("TomReflexShadow"), 1);
}

TEST_F(LightZoneEntryTest, DisableDropsEveryCopyAndClearsTheBlobs) {
    auto& light = lightZone();
    // With the fade on, the zone writes to the blobs, so there is something for the disable to
    // clear.
    light.alfaFromDistance = true;
    Character a = npc("Ann", {1, 0, 0}, true);
    Character b = npc("Bob", {2, 0, 0}, true);
    steps(2);
    ASSERT_EQ(count("AnnReflexShadow") + count("BobReflexShadow"), 2);
    light.setEnabled(false);
    // The maps and the blobs are checked before any step: clearing them is part of the disable
    // call, while the copies themselves leave the scene at the frame's end.
    EXPECT_TRUE(light.reflexObjects.empty());
    EXPECT_TRUE(light.reflexObjectsWall.empty());
    EXPECT_EQ(a.blob->color, engine::Color::clear());
    EXPECT_EQ(b.blob->color, engine::Color::clear());
    steps(2);
    for (const char* name : {"AnnReflexShadow", "AnnReflexWall", "BobReflexShadow", "BobReflexWall"})
        EXPECT_EQ(count(name), 0) << name;

    // Those inside get copies again only on a new entry, even once the zone is back on.
    light.setEnabled(true);
    steps(2);
    // Enabling does not go through the characters already inside, so Ann needs a real exit and
    // entry; Bob, who has not moved, still has nothing at the end.
    EXPECT_EQ(count("AnnReflexShadow"), 0);
    place(a, kOutside);
    steps(1);
    place(a, {1, 0, 0});
    steps(1);
    EXPECT_EQ(count("AnnReflexShadow"), 1);
    EXPECT_EQ(count("BobReflexShadow"), 0);
}

TEST_F(LightZoneEntryTest, ADisabledZoneStillGivesEnteringCharactersCopies) {
    auto& light = lightZone();
    // Being disabled stops the zone's updates but not its trigger callbacks, so the later entry
    // still makes a pair.
    light.setEnabled(false);
    Character n = npc("Tom", kOutside);
    steps(1);
    place(n, {1, 0, 0});
    steps(1);
    EXPECT_EQ(count("TomReflexShadow"), 1);
    EXPECT_EQ(count("TomReflexWall"), 1);
}

TEST_F(LightZoneEntryTest, ExitKeepsOrClearsTheBlobByForm) {
    struct Case {
        const char* name;
        bool earlierForm;
    };
    for (Case c : {Case{"main form keeps the blob", false}, Case{"earlier form clears it", true}}) {
        SCOPED_TRACE(c.name);
        // Each form runs in a fresh scene, and the `scene` pointer has to be renewed before the
        // zone and character are made in it.
        world.engine.unloadScene();
        scene = &world.scene();
        // The cast gives both arms of the conditional one type, a reference to the shared base, so
        // the rest of the case drives either form through the same fields.
        game::ShadowZone& light = c.earlierForm
                                      ? static_cast<game::ShadowZone&>(zone<game::MyShadowTry>("Light", {}))
                                      : zone<game::MyShadowTryFix>("Light", {});
        light.maxDistance = 6;
        light.alfaFromDistance = true;
        Character n = npc("Tom", {0, 3, 0}, true);
        steps(2);
        const engine::Color last = n.blob->color;
        const int order = n.blob->sortingOrder;
        // Guards the checks below: had the fade not changed the blob, a kept colour would prove
        // nothing.
        ASSERT_NE(last, (engine::Color{0.2f, 0.3f, 0.4f, 0.5f})) << "the fade reached the blob";
        place(n, kOutside);
        steps(1);
        EXPECT_EQ(count("TomReflexShadow"), 0);
        EXPECT_EQ(count("TomReflexWall"), 0);
        EXPECT_EQ(n.blob->sortingOrder, order);
        // The earlier form sets just the alpha to 0 and keeps the last red, green and blue; a
        // disable instead resets all channels to clear.
        if (c.earlierForm)
            EXPECT_EQ(n.blob->color, (engine::Color{last.r, last.g, last.b, 0}));
        else
            EXPECT_EQ(n.blob->color, last);
    }
}

TEST_F(LightZoneEntryTest, ACharacterDestroyedInsideTakesItsCopies) {
    auto& light = lightZone();
    Character n = npc("Tom", {1, 0, 0});
    npc("Ann", {2, 0, 0});
    steps(2);
    // The copies go as children of the character, but the zone's maps are not part of that
    // hierarchy and depend on the exit to lose their entries.
    n.object->destroy();
    steps(2);
    EXPECT_EQ(count("TomReflexShadow"), 0);
    EXPECT_EQ(count("TomReflexWall"), 0);
    EXPECT_EQ(light.reflexObjects.size(), 1) << "its exit removed its entries";
    // The disable goes through the remaining entries; one left over for the destroyed character
    // would be reached here.
    light.setEnabled(false);
    steps(1);
    EXPECT_EQ(count("AnnReflexShadow"), 0);
}

TEST_F(LightZoneEntryTest, CopiesTakeTheCharactersSpriteLibrary) {
    lightZone();
    Character n = npc("Tom", kOutside);
    auto* library = n.object->addComponent<engine::SpriteLibrary>();
    auto asset = std::make_shared<engine::SpriteLibraryAsset>();
    asset->categories.push_back({"Body", {{"Front", {"sheet.png", "front", nullptr}}}});
    library->setAsset(asset);
    // The override is stored in the character's library component and not in the shared asset, so
    // handing the asset to the copy would give it "Front" but not "Side".
    library->addOverride({"sheet.png", "side", nullptr}, "Body", "Side");
    steps(1);
    place(n, {1, 0, 0});
    steps(1);
    for (const char* name : {"TomReflexShadow", "TomReflexWall"}) {
        SCOPED_TRACE(name);
        auto* copy = partOf<engine::SpriteLibrary>(name);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->asset(), library->asset());
        const engine::SpriteFrameRef* side = copy->sprite("Body", "Side");
        ASSERT_NE(side, nullptr) << "the character's own entries are copied";
        EXPECT_EQ(side->frame, "side");
        auto* resolver = partOf<engine::SpriteResolver>(name);
        // The copy gets a resolver next to its library, so the library's entries can be picked on
        // the shadow as well.
        ASSERT_NE(resolver, nullptr);
        EXPECT_EQ(resolver->category(), "");
    }
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 0);
}

}  // namespace
}  // namespace effects_test
