// The general mirror: its container, the copied hierarchy with its renderers, libraries and
// resolvers, the mirrored placement (the body's part at the root's origin, roots of world scale
// 1), the fade, the animation with its wrapped time, exits, and disables with bodies inside.
#include "game/effects/gpt_reflex.h"

#include <gtest/gtest.h>

#include "tests/game/effects/shadow_reflection_fixture.h"

namespace effects_test {
namespace {

using engine::Vec3;

// Tests start bodies here when the entry itself matters: a later place() into the zone is then a
// fresh entry, and a place() back here an exit.
constexpr Vec3 kOutside{100, 0, 0};

class GptReflexTest : public ShadowReflectionTest {
public:
    game::GPTReflex& mirror(Vec3 at = {}) { return zone<game::GPTReflex>("Mirror", at); }

    /// A hero with a "Head" part (sprite, resolver) holding a "Hat" part (sprite, library).
    Character layeredHero(Vec3 at) {
        // The parts get world positions, so the head placed at + 0.5 ends up with the local offset
        // (0, 0.5, 0) that the hierarchy test expects of its copy.
        Character h = hero(at);
        engine::SceneObject& head = object("Head", at + Vec3{0, 0.5f, 0}, h.object);
        auto* headSprite = head.addComponent<engine::SpriteRenderer>();
        headSprite->sprite = testSprite("head");
        headSprite->sortingOrder = 4;
        // Four different channels, none of them left at a plain white, so a dropped or swapped
        // channel shows up in the colour comparison.
        headSprite->color = {1, 0.5f, 0.25f, 0.75f};
        // The resolver sits on the head and the library on the hat, so the mirror has to search
        // the hierarchy for each of them; looking at the body's own object would find neither.
        head.addComponent<engine::SpriteResolver>()->setCategoryAndLabel("Head", "Front");
        engine::SceneObject& hat = object("Hat", at + Vec3{0, 0.75f, 0}, &head);
        hat.addComponent<engine::SpriteRenderer>()->sprite = testSprite("hat");
        hat.transform().setLocalScale({1, 2, 1});
        auto* library = hat.addComponent<engine::SpriteLibrary>();
        library->setAsset(std::make_shared<engine::SpriteLibraryAsset>());
        return h;
    }
};

TEST_F(GptReflexTest, TheContainerIsMadeOnCreationUnderTheZone) {
    // The zone stands away from the world origin so that a local position of zero can be told from
    // a world position of zero. No step has run: the container must exist as soon as the zone
    // does.
    auto& m = mirror({1, 2, 0});
    engine::SceneObject* container = m.reflexContainer.get();
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->name(), "Mirror_Reflexes");
    EXPECT_EQ(container->parent(), &m.gameObject());
    EXPECT_EQ(container->transform().localPosition(), Vec3{});
    EXPECT_EQ(container->transform().localScale(), (Vec3{1, 1, 1}));
}

TEST_F(GptReflexTest, EntryCopiesTheWholeSpriteHierarchy) {
    auto& m = mirror();
    Character h = layeredHero({1, -2, 0});
    // With 3 here and 4 on the head, the copies must come out at 2 and 3. The order is taken one
    // below each source, which keeps the parts' order among themselves.
    h.sprite->sortingOrder = 3;
    h.sprite->flipY = false;
    steps(1);

    EXPECT_EQ(count("Hero_Reflex"), 1) << "one copy although the hero's sensor entered too";
    EXPECT_EQ(m.reflexObjects.size(), 1);
    ASSERT_TRUE(m.reflexObjects.contains(*h.body));
    game::GPTReflex::ReflexData& record = *m.reflexObjects.find(*h.body);
    engine::SceneObject* root = record.root.get();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->parent(), m.reflexContainer.get());
    // The copy has an extra level: the root carries the mirrored placement and the animator, and
    // its single child stands for the body. Part offsets below that child can therefore equal the
    // source's local values.
    ASSERT_EQ(root->transform().childCount(), 1);
    engine::SceneObject& body = root->transform().child(0)->gameObject();
    EXPECT_EQ(body.name(), "Hero");
    ASSERT_EQ(body.transform().childCount(), 1);
    engine::SceneObject& head = body.transform().child(0)->gameObject();
    EXPECT_EQ(head.name(), "Head");
    EXPECT_EQ(head.transform().localPosition(), (Vec3{0, 0.5f, 0}));
    ASSERT_EQ(head.transform().childCount(), 1);
    engine::SceneObject& hat = head.transform().child(0)->gameObject();
    EXPECT_EQ(hat.transform().localScale(), (Vec3{1, 2, 1}));

    ASSERT_EQ(record.spritePairs.size(), 3u) << "body, head and hat, in hierarchy order";
    EXPECT_EQ(record.spritePairs[0].first.get(), h.sprite);
    EXPECT_EQ(&record.spritePairs[1].second->gameObject(), &head);
    // Each pair joins a source renderer to its copy. The vertical flip is inverted, not set to
    // true, so a source that is already flipped gives an unflipped copy.
    for (auto& [source, copy] : record.spritePairs) {
        SCOPED_TRACE(source->gameObject().name());
        EXPECT_EQ(copy->sprite, source->sprite);
        EXPECT_EQ(copy->flipY, !source->flipY);
        EXPECT_EQ(copy->sortingOrder, source->sortingOrder - 1);
        EXPECT_EQ(copy->sharedMaterial.get(), source->sharedMaterial.get()) << "shared, not copied";
        EXPECT_EQ(copy->color, source->color);
        EXPECT_EQ(copy->maskInteraction, engine::MaskInteraction::VisibleInsideMask);
    }
    // The record holds one resolver and one library for the whole hierarchy, each on the copied
    // part that matches the source part it was found on.
    ASSERT_NE(record.dstResolver.get(), nullptr);
    EXPECT_EQ(record.dstResolver->category(), "Head");
    EXPECT_EQ(record.dstResolver->label(), "Front");
    EXPECT_EQ(&record.dstResolver->gameObject(), &head);
    ASSERT_NE(record.dstLib.get(), nullptr);
    EXPECT_EQ(&record.dstLib->gameObject(), &hat);
    EXPECT_EQ(record.srcLib.get(), h.object->getComponentInChildren<engine::SpriteLibrary>());
    ASSERT_NE(record.reflexAnimator.get(), nullptr);
    // The animator goes on the root although the source's belongs to the hero. Both use the same
    // controller asset, so state and parameter names match when they are carried over.
    EXPECT_EQ(&record.reflexAnimator->gameObject(), root);
    EXPECT_EQ(record.reflexAnimator->asset(), h.animator->asset());
    EXPECT_EQ(record.sourceAnimator.get(), h.animator);
}

TEST_F(GptReflexTest, TheCopyIsMirroredAcrossTheZonesXAxisWithTheBodyAtTheRootsOrigin) {
    mirror({0, 5, 0});
    Character h = layeredHero({2, 3, 0});
    steps(1);
    engine::SceneObject* root = live("Hero_Reflex");
    ASSERT_NE(root, nullptr);
    engine::SceneObject& body = root->transform().child(0)->gameObject();
    // The zone's y is 5 and the hero's is 3, so the mirrored height is 2 * 5 - 3 = 7, while x
    // stays at 2.
    Vec3 p = body.transform().position();
    EXPECT_NEAR(p.x, 2, 1e-5f);
    EXPECT_NEAR(p.y, 7, 1e-5f) << "mirrored across y = 5, not shifted by the hero's position";
    // The head's offset is added unmirrored: 7 + 0.5 = 7.5, where a full geometric reflection
    // would give 6.5.
    Vec3 headAt = body.transform().child(0)->position();
    EXPECT_NEAR(headAt.y, 7.5f, 1e-5f) << "parts below keep their local placement";

    // Each step follows the body; rotation and scale of the body part still follow.
    place(h, {3, 1, 0});
    // The `body` reference from the first step is used again below, so the update has to move the
    // existing copy and not rebuild it. The new height is 2 * 5 - 1 = 9.
    h.object->transform().setLocalScale({2, 1, 1});
    steps(1);
    p = body.transform().position();
    EXPECT_NEAR(p.x, 3, 1e-5f);
    EXPECT_NEAR(p.y, 9, 1e-5f);
    EXPECT_EQ(body.transform().localScale(), (Vec3{2, 1, 1}));
}

TEST_F(GptReflexTest, AScaledZoneKeepsTheBodysSize) {
    auto& m = mirror({0, 5, 0});
    // The root hangs below the zone through the container and would inherit this factor of 3, so
    // its own local scale has to cancel it.
    m.transform().setLocalScale({3, 1, 1});
    Character h = hero({1, 3, 0});
    h.object->transform().setLocalScale({0.5f, 0.5f, 1});
    steps(2);
    engine::SceneObject* root = live("Hero_Reflex");
    ASSERT_NE(root, nullptr);
    Vec3 rs = root->transform().lossyScale();
    EXPECT_NEAR(rs.x, 1, 1e-6f);
    EXPECT_NEAR(rs.y, 1, 1e-6f);
    // Without that cancelling the body's half width would show as 3 * 0.5 = 1.5.
    Vec3 bs = root->transform().child(0)->lossyScale();
    EXPECT_NEAR(bs.x, 0.5f, 1e-6f) << "the reflection is as wide as the body";
    EXPECT_NEAR(bs.y, 0.5f, 1e-6f);
    // The position is checked in world space for the same reason: x has to be 1, not a local
    // offset stretched to 3.
    Vec3 p = root->transform().position();
    EXPECT_NEAR(p.x, 1, 1e-5f);
    EXPECT_NEAR(p.y, 7, 1e-5f);
}

TEST_F(GptReflexTest, TheFade) {
    struct Case {
        const char* name;
        float maxDistance;
        float alfaBase;
        bool onlyY;
        Vec3 at;
        float alpha;
    };
    // The expected values fit alpha = 1 - distance / maxDistance - alfaBase, with alfaBase limited
    // from below at 0 and the result too. First row: 1 - 2/4 - 0.3 = 0.2; third: 1 - 0.5 - 0.9 is
    // negative, so 0. Along y the root at (3, 1) counts as distance 1, giving 0.75; the full
    // distance of about 3.16 would give about 0.21. Last row: 0.01 / 0.0001 = 100, so 0.
    const Case cases[] = {
        // The root stands at the mirrored place, (0, 2) for a body at (0, -2).
        {"alfaBase 0.3 at half the distance", 4, 0.3f, false, {0, -2, 0}, 0.2f},
        {"alfaBase clamped when used", 4, -0.5f, false, {0, -2, 0}, 0.5f},
        {"alpha clamped", 4, 0.9f, false, {0, -2, 0}, 0},
        {"along y only", 4, 0, true, {3, -1, 0}, 0.75f},
        {"a zone of distance 0 counts 0.0001", 0, 0, false, {0, -0.01f, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a scene without the previous zone and body. The `scene` pointer must be
        // fetched again before mirror() and npc() build in it.
        world.engine.unloadScene();
        scene = &world.scene();
        auto& m = mirror();
        m.alfaFromDistance = true;
        m.alfaFromDistanceOnlyY = c.onlyY;
        m.maxDistance = c.maxDistance;
        m.alfaBase = c.alfaBase;
        Character n = npc("Tom", c.at);
        n.sprite->color = {0.5f, 0.25f, 1, 1};
        steps(1);
        auto& pair = m.reflexObjects.find(*n.body)->spritePairs.at(0);
        EXPECT_NEAR(pair.second->color.a, c.alpha, 1e-6f);
        EXPECT_EQ(pair.second->color.r, 0.5f);
        EXPECT_EQ(pair.second->color.b, 1);
        // The limit applies to the value in use; the field keeps -0.5 in the second case, so a
        // configured setting survives the update.
        EXPECT_EQ(m.alfaBase, c.alfaBase) << "not stored back";
    }
}

TEST_F(GptReflexTest, WithoutTheFadeTheCopiesKeepTheEntryColour) {
    auto& m = mirror();
    Character n = npc("Tom", {0, -1, 0});
    n.sprite->color = {1, 1, 1, 0.6f};
    steps(1);
    // Changed after the entry, to separate what is read once from what is read each step: with the
    // fade off the colour belongs to the first group, flipX to the second.
    n.sprite->color = {1, 0, 0, 1};
    n.sprite->flipX = true;
    steps(1);
    auto& pair = m.reflexObjects.find(*n.body)->spritePairs.at(0);
    EXPECT_EQ(pair.second->color, (engine::Color{1, 1, 1, 0.6f}));
    EXPECT_TRUE(pair.second->flipX) << "the rest follows each step";
}

TEST_F(GptReflexTest, TheCopyFollowsTheAnimationAtTheWrappedTime) {
    auto& m = mirror();
    Character h = hero(kOutside);
    Character n = npc("Tom", kOutside);
    for (Character* c : {&h, &n}) {
        // Speed 0 holds the normalised time at exactly 2.25 through all the steps, so the copy's
        // time can be compared with a fixed number.
        c->animator->setSpeed(0);
        // 2.25 means two full loops and a quarter; the copy is expected at the fraction, 0.25.
        c->animator->play("Wave", 0, 2.25f);
        c->animator->setFloat("moveX", 0.6f);
        c->animator->setFloat("moveY", -0.8f);
        c->animator->setBool("moving", true);
        // Both characters have the flag set, so a false value on the NPC's copy shows that it was
        // not carried over, and not that it was unset at the source.
        c->animator->setBool("Dash", true);
    }
    steps(1);
    place(h, {1, -1, 0});
    place(n, {-1, -1, 0});
    steps(2);
    for (Character* c : {&h, &n}) {
        SCOPED_TRACE(c->object->name());
        engine::AnimationController* copy = m.reflexObjects.find(*c->body)->reflexAnimator.get();
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->currentStateName(), "Wave");
        EXPECT_FLOAT_EQ(copy->currentStateNormalisedTime(), 0.25f);
        // Both movement parameters change sign on the copy, x as well as y, while the booleans are
        // passed on as they are.
        EXPECT_EQ(copy->getFloat("moveX"), -0.6f);
        EXPECT_EQ(copy->getFloat("moveY"), 0.8f);
        EXPECT_TRUE(copy->getBool("moving"));
        EXPECT_EQ(copy->getBool("Dash"), c == &h) << "only from the hero";
        EXPECT_EQ(copy->speed(), 0);
    }
}

TEST_F(GptReflexTest, ExitDestroysTheCopy) {
    auto& m = mirror();
    Character h = hero({1, -1, 0});
    steps(1);
    ASSERT_EQ(count("Hero_Reflex"), 1);
    place(h, kOutside);
    steps(1);
    EXPECT_EQ(count("Hero_Reflex"), 0);
    // The copy's child is also named "Hero", so a part left behind after the exit would raise this
    // count to 2.
    EXPECT_EQ(count("Hero"), 1) << "only the hero itself is left";
    EXPECT_TRUE(m.reflexObjects.empty());
}

TEST_F(GptReflexTest, DisableWithTwoInsideLeavesNoCopyAndNoContainer) {
    auto& m = mirror();
    Character h = hero({1, -1, 0});
    // A second body makes the disable clear a map of several records, so stopping after the first
    // would be noticed.
    npc("Tom", {-1, -1, 0});
    steps(1);
    m.setEnabled(false);
    // Destroyed objects leave at the end of the frame, so the counts are right only after a step.
    steps(1);
    EXPECT_EQ(count("Hero_Reflex"), 0);
    EXPECT_EQ(count("Tom_Reflex"), 0);
    EXPECT_EQ(count("Mirror_Reflexes"), 0);
    EXPECT_TRUE(m.reflexObjects.empty());

    // A body entering the disabled zone gets a copy under a new container.
    Character late = npc("Ann", kOutside);
    steps(1);
    place(late, {0, -2, 0});
    steps(1);
    EXPECT_EQ(count("Ann_Reflex"), 1);
    EXPECT_EQ(count("Mirror_Reflexes"), 1);
    EXPECT_EQ(live("Ann_Reflex")->parent(), live("Mirror_Reflexes"));

    // On enable the container stays one; those inside at the disable get none until re-entry.
    m.setEnabled(true);
    // Enabling does not look for bodies already inside. The hero has stayed in the zone all along,
    // so no new entry arrives for it.
    steps(2);
    EXPECT_EQ(count("Mirror_Reflexes"), 1);
    EXPECT_EQ(count("Hero_Reflex"), 0);
    place(h, kOutside);
    // The exit needs a step of its own; moving out and back between two steps would not be seen as
    // an entry.
    steps(1);
    place(h, {1, -1, 0});
    steps(1);
    EXPECT_EQ(count("Hero_Reflex"), 1);
}

TEST_F(GptReflexTest, EnableAfterADisableMakesTheContainerAgain) {
    auto& m = mirror();
    steps(1);
    m.setEnabled(false);
    m.setEnabled(true);  // in the same frame: the old container is only marked for destruction
    steps(1);
    EXPECT_EQ(count("Mirror_Reflexes"), 1);
    // The count shows that one container is left; this checks that the zone's reference follows
    // the new one and was not cleared together with the old.
    EXPECT_NE(m.reflexContainer.get(), nullptr);
}

TEST_F(GptReflexTest, APartDestroyedSinceTheEntryIsSkipped) {
    auto& m = mirror();
    Character h = layeredHero({1, -1, 0});
    steps(1);
    auto& record = *m.reflexObjects.find(*h.body);
    // Pair 1 loses its copy while its source lives on, and the copied hat below it goes too. With
    // the source hat destroyed as well, pair 2 has neither end, and the update must pass over
    // both.
    record.spritePairs.at(1).second->gameObject().destroy();
    engine::SceneObject* hat = h.object->transform().child(0)->child(0) ? &h.object->transform().child(0)->child(0)->gameObject() : nullptr;
    ASSERT_NE(hat, nullptr);
    hat->destroy();
    steps(2);
    EXPECT_EQ(count("Hero_Reflex"), 1);
    EXPECT_EQ(record.spritePairs.at(0).second->sprite, h.sprite->sprite) << "the others still follow";
}

TEST_F(GptReflexTest, APartBeingDestroyedIsNotCopied) {
    mirror();
    Character h = layeredHero(kOutside);
    steps(1);
    h.object->transform().child(0)->gameObject().destroy();  // the head, gone at the frame's end
    // Moved before the next step, so the entry is handled while the head still exists and is
    // merely marked for destruction.
    place(h, {1, -1, 0});
    steps(1);
    engine::SceneObject* root = live("Hero_Reflex");
    ASSERT_NE(root, nullptr);
    // Skipping the head also leaves out the hat below it, so the body's copy has no children.
    EXPECT_EQ(root->transform().child(0)->childCount(), 0);
}

}  // namespace
}  // namespace effects_test
