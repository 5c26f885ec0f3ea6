// TimelineMover's hero effects: the gravity jump's passes on the player, the hand-over to an NPC
// body, the drawn hop of a sprite copy and the delayed sprite swap.
#include <gtest/gtest.h>

#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "game/world/timeline_mover.h"
#include "tests/game/world/world_fixture.h"

namespace world_test {
namespace {

using engine::Vec3;

// Drives the mover's jump, hop and sprite-swap effects on different kinds of hero and watches the
// body or renderer step by step. Heroes come either from the shared world helpers, with a body, or
// from a drawn object without one. The mover is created after its hero and stepped once, so it has
// started before an effect is called. Effects then run over later steps, and the tests count those
// steps to check duration, height and clean-up.
std::shared_ptr<engine::Sprite> sprite(const std::string& name) {
    // One texture serves all the sprites made here, so they are told apart by pointer or name and
    // not by image.
    static auto texture = engine::Texture::create(4, 4);
    return engine::Sprite::create(texture, engine::Rect{0, 0, 4, 4}, engine::pivots::center, 100.0f,
                                  name);
}

class HeroEffectsTest : public WorldTest {
protected:
    /// A started mover whose hero is `target`.
    game::TimelineMover& moverFor(engine::SceneObject& target) {
        mover = object("Path").addComponent<game::TimelineMover>();
        mover->Hero = &target;
        steps(1);
        return *mover;
    }
    /// A hero with a sprite renderer (sprite, material, sorting) and no body.
    engine::SpriteRenderer& drawnHero() {
        // The position is away from the origin so that a hop which moved the hero, or reset it,
        // would show.
        engine::SceneObject& o = object("Hero", {1, 2, 0});
        auto* r = o.addComponent<engine::SpriteRenderer>();
        r->sprite = sprite("hero");
        // Material, order and sort point are set by hand so that the hop's copy can be compared
        // with them.
        r->setSharedMaterial(engine::Material::create("Glow"));
        r->sortingOrder = 7;
        r->spriteSortPoint = engine::SpriteSortPoint::Pivot;
        r->color = {1, 0, 0, 1};
        return *r;
    }

    game::TimelineMover* mover = nullptr;
};

TEST_F(HeroEffectsTest, PlayerJumpPassesRunWhileBelowTheJumpTimeOnTheWayDown) {
    struct Case {
        float jumpTime;
        int risePasses;
        int fallPasses;
    };
    // Single precision: after 0.3's four rises t is about -1e-8 below the last 0.1 step.
    const Case cases[] = {{0, 0, 0}, {0.1f, 1, 1}, {0.3f, 4, 4}, {1, 10, 10}};
    game::Move2& player = hero({0, 0, 0});
    moverFor(player.gameObject());
    auto* rb = player.gameObject().getComponent<engine::Body2D>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.jumpTime);
        // Set beforehand so that the clearing done by the jump can be seen.
        player._timelineMove = true;
        mover->JumpChar(c.jumpTime);
        EXPECT_FALSE(player._timelineMove) << "cleared and not restored";
        std::vector<float> passes;
        // Gravity is read before each step, so a pass lasting one step is counted once. Zero
        // gravity marks the end of the jump, and the limit of 100 stops a jump that never ends.
        for (float g = rb->gravityScale(); g != 0 && passes.size() < 100; g = rb->gravityScale()) {
            passes.push_back(g);
            steps(1);
        }
        int rises = 0, falls = 0;
        // Negative gravity lifts the body and positive gravity pulls it down, so the sign tells
        // the two halves apart.
        for (float g : passes) (g < 0 ? rises : falls) += 1;
        EXPECT_EQ(rises, c.risePasses);
        EXPECT_EQ(falls, c.fallPasses);
        if (!passes.empty()) {
            EXPECT_FLOAT_EQ(passes.front(), -20 * c.jumpTime);
        }
        EXPECT_EQ(rb->bodyType(), engine::BodyType::Dynamic) << "the body type is not touched";
        // Further steps show that no late pass starts once gravity is back to zero.
        steps(5);
        EXPECT_EQ(rb->gravityScale(), 0.0f);
        EXPECT_FALSE(player._timelineMove);
    }
}

TEST_F(HeroEffectsTest, JumpCharHandsAnNPCToItsBodyAndIgnoresOtherTags) {
    engine::SceneObject& npc = object("Npc");
    game::CharMove& body = character(npc);
    moverFor(npc).JumpChar(0.2f);
    EXPECT_TRUE(body._timeLine);
    EXPECT_EQ(npc.getComponent<engine::Body2D>()->bodyType(), engine::BodyType::Dynamic);
    // The player's rule would give -20 * 0.2 = -4 here, so -0.6 shows that the other path was
    // taken.
    EXPECT_FLOAT_EQ(npc.getComponent<engine::Body2D>()->gravityScale(), -0.6f)
        << "the NPC body's own jump";

    engine::SceneObject& prop = object("Prop");
    auto* rb = prop.addComponent<engine::Body2D>();
    // A non-zero scale acts as a marker: a jump pass, or the reset at its end, would replace it.
    rb->setGravityScale(0.5f);
    mover->Hero = &prop;
    mover->JumpChar(1);
    steps(3);
    EXPECT_EQ(rb->gravityScale(), 0.5f);
}

TEST_F(HeroEffectsTest, PlayJumpRaisesACopyOfTheSpriteWhileTheHeroIsHidden) {
    engine::SpriteRenderer& own = drawnHero();
    moverFor(own.gameObject()).PlayJump(2);  // one second
    engine::SceneObject* copy = scene->find("JumpSprite");
    ASSERT_NE(copy, nullptr);
    // Being a child of the hero, the copy has a local y that is the height of the hop itself.
    EXPECT_EQ(copy->parent(), &own.gameObject());
    auto* drawn = copy->getComponent<engine::SpriteRenderer>();
    EXPECT_EQ(drawn->sprite, own.sprite);
    EXPECT_EQ(drawn->sharedMaterial, own.sharedMaterial);
    EXPECT_EQ(drawn->sortingOrder, 7);
    EXPECT_EQ(drawn->spriteSortPoint, engine::SpriteSortPoint::Pivot);
    // Just the renderer is switched off; the object stays active, and with it the copy below it.
    EXPECT_FALSE(own.enabled());

    steps(25);  // half the duration: the peak
    EXPECT_NEAR(copy->transform().localPosition().y, 2.0f, 1e-3f);
    EXPECT_EQ(own.transform().position(), Vec3(1, 2, 0)) << "the hero itself does not move";
    steps(24);
    // After 49 of 50 steps the time is 0.98, and height * 4 * t * (1 - t) gives 2 * 4 * 0.98 *
    // 0.02 = 0.157.
    EXPECT_NEAR(copy->transform().localPosition().y, 2 * 4 * 0.98f * 0.02f, 1e-3f);
    EXPECT_FALSE(own.enabled());
    steps(2);
    EXPECT_EQ(scene->find("JumpSprite"), nullptr);
    EXPECT_TRUE(own.enabled());
}

TEST_F(HeroEffectsTest, PlayJumpOfHeightZeroEndsInTheSameFrame) {
    engine::SpriteRenderer& own = drawnHero();
    moverFor(own.gameObject()).PlayJump(0);
    EXPECT_TRUE(own.enabled());
    engine::SceneObject* copy = nullptr;
    // Goes through the object list itself to reach a copy that is already marked for removal but
    // still there until the frame ends.
    for (auto& o : scene->objects())
        if (o->name() == "JumpSprite") copy = o.get();
    ASSERT_NE(copy, nullptr) << "the copy was made";
    EXPECT_TRUE(copy->destroyRequested()) << "and is removed at the end of the frame";
    steps(1);
    EXPECT_EQ(scene->find("JumpSprite", true), nullptr);
}

TEST_F(HeroEffectsTest, PlayJumpWithoutASpriteRendererOnlyWarns) {
    engine::SceneObject& bare = object("Hero");
    moverFor(bare).PlayJump(1);
    // The expected text is Russian for "no SpriteRenderer".
    EXPECT_EQ(log.count(engine::LogLevel::Warning, "нет SpriteRenderer"), 1);
    EXPECT_EQ(scene->find("JumpSprite", true), nullptr);
    mover->Hero = nullptr;
    mover->PlayJump(1);
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 1) << "no hero: nothing at all";
}

TEST_F(HeroEffectsTest, AHopCutShortByDeactivatingTheMoverShowsTheHeroAgain) {
    engine::SpriteRenderer& own = drawnHero();
    moverFor(own.gameObject()).PlayJump(2);
    steps(10);
    // Ten of the hop's fifty steps have run, so it is cut while the hero is hidden. The renderer
    // must be back on at once, before another step; the copy may go with the next one.
    mover->gameObject().setActive(false);
    EXPECT_TRUE(own.enabled());
    steps(1);
    EXPECT_EQ(scene->find("JumpSprite", true), nullptr);
}

TEST_F(HeroEffectsTest, SetHeroSpriteSwapsAfterATenthOfASecond) {
    engine::SpriteRenderer& own = drawnHero();
    auto next = sprite("next");
    moverFor(own.gameObject()).SetHeroSprite(next);
    // At 0.02 s per step the delay ends around the fifth step, so the test looks after the fourth
    // and the sixth and leaves the exact boundary open.
    steps(4);
    EXPECT_EQ(own.sprite->name(), "hero");
    steps(2);
    EXPECT_EQ(own.sprite, next);

    engine::SceneObject& bare = object("Bare");
    mover->Hero = &bare;
    mover->SetHeroSprite(sprite("other"));
    // Twice the delay has passed: the swap skips a hero without a renderer and does not add one.
    steps(10);
    EXPECT_EQ(bare.getComponent<engine::SpriteRenderer>(), nullptr);
}

}  // namespace
}  // namespace world_test
