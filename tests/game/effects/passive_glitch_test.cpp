// PassiveGlitch: the rest pose by size, the self-trigger's two tests (the second winning),
// a copy every active step, the sprite left alone with baseSprite, the sound's fixed ends.
#include <gtest/gtest.h>

#include "game/effects/passive_glitch.h"
#include "tests/game/effects/glitch_fixture.h"

namespace glitch_test {
namespace {

using engine::Vec3;

// The tests set the glitch's state by hand and choose seeds for its random draws, so a single step
// has a known result. `renderer` points to the sprite made last, and tests that loop destroy that
// sprite before making the next one.
class PassiveGlitchTest : public GlitchWorld {
public:
    game::PassiveGlitch& passive(const std::string& name = "Statue") {
        // Replaces the stored renderer, so a second call loses the way to the first sprite.
        renderer = &sprite(name, {0, 0, 0});
        return *renderer->gameObject().addComponent<game::PassiveGlitch>();
    }
    /// Puts it in the gone state: disappearing, radius at size / 2, not active (only the
    /// self-trigger draws in a step).
    static void gone(game::PassiveGlitch& p) {
        p.outEffect = true;
        p.copyPosTwitch = p.size / 2;
        p.speedBlink = 0;
    }
    engine::SpriteRenderer* renderer = nullptr;
};

TEST_F(PassiveGlitchTest, ItRestsAtOnceAtItsSize) {
    struct Case {
        float size;
        Vec3 rest;
    } cases[] = {{1, {1, 1, 1}}, {2, {2, 2, 2}}, {0.5f, {0.5f, 0.5f, 0.5f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        game::PassiveGlitch& p = passive();
        p.size = c.size;
        p.glitchChance = 5;  // no reappearance trigger, so only a disappearance could move it
        // The first step brings the counter to 1, and a draw of 4 does not match it. No
        // disappearance starts, and the resting scale can be read after one step.
        seed(seedFor(5, 4));  // and the first draw is not the counter (1)
        steps(1);
        EXPECT_EQ(p.transform().localScale(), c.rest);
        EXPECT_FALSE(p.isActive);
        EXPECT_TRUE(renderer->enabled());
        EXPECT_EQ(renderer->sharedMaterial->mainTextureOffset, (engine::Vec2{0, 0}));
        renderer->gameObject().destroy();
    }
}

// In the gone state a step draws only r: what r does to the direction, by r and the counter.
TEST_F(PassiveGlitchTest, TheSelfTriggerDisappearsOnTheCounterAndAppearsHighTheSecondTestWinning) {
    struct Case {
        const char* name;
        int glitchChance;
        bool startOut;
        int counterInStep;
        int r;
        bool outAfter;
    } cases[] = {
        {"r equal to the counter starts a disappearance", 20, false, 7, 7, true},
        {"r above 18 of 20 starts an appearance", 20, true, 7, 19, false},
        {"both: the appearance wins", 20, true, 19, 19, false},
        {"neither: the direction holds (out)", 20, true, 7, 3, true},
        {"neither: the direction holds (in)", 20, false, 7, 3, false},
        {"206 of 228 is not high enough", 228, true, 7, 206, true},
        {"207 of 228 appears", 228, true, 7, 207, false},
        {"227 of 228 appears", 228, true, 7, 227, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game::PassiveGlitch& p = passive();
        p.glitchChance = c.glitchChance;
        if (c.startOut) gone(p);
        // The step adds 1 before it compares, so the counter is set one short of the value that r
        // should meet.
        p.timeMilSec = c.counterInStep - 1;
        seed(seedFor(c.glitchChance, c.r));
        steps(1);
        ASSERT_EQ(p.timeMilSec, c.counterInStep);
        // Had the effect been active, other draws could have come into play and the chosen seed
        // would no longer fix r.
        ASSERT_FALSE(p.isActive) << "nothing but r was drawn";
        EXPECT_EQ(p.outEffect, c.outAfter);
        renderer->gameObject().destroy();
    }
}

TEST_F(PassiveGlitchTest, WhileActiveItLeavesACopyEveryStep) {
    game::PassiveGlitch& p = passive();
    p.glitchChance = 5;  // keeps disappearing
    // A slow blink keeps the radius short of its end for all ten steps, and the long life keeps
    // the first copies from fading out before they are counted.
    p.speedBlink = 0.01f;
    p.lifeTime = 100;
    p.outEffect = true;
    steps(1);
    ASSERT_TRUE(p.isActive);
    EXPECT_EQ(copies("Statue").size(), 1u);
    steps(9);
    EXPECT_EQ(copies("Statue").size(), 10u);
    EXPECT_FALSE(renderer->enabled()) << "hidden while disappearing";
}

TEST_F(PassiveGlitchTest, WithBaseSpriteTheSpriteIsNeverHiddenOrShown) {
    for (bool baseSprite : {false, true}) {
        SCOPED_TRACE(baseSprite);
        game::PassiveGlitch& p = passive();
        p.baseSprite = baseSprite;
        p.glitchChance = 5;
        p.speedBlink = 0.25f;
        p.outEffect = true;
        steps(1);
        EXPECT_EQ(renderer->enabled(), baseSprite) << "disappearing";
        // Five steps in all take the radius to its end at 0.5, so the sprite is checked both on
        // the way out and once it is gone.
        steps(4);
        EXPECT_EQ(renderer->enabled(), baseSprite) << "gone";
        renderer->gameObject().destroy();
        steps(1);

        game::PassiveGlitch& resting = passive();
        resting.baseSprite = baseSprite;
        resting.glitchChance = 5;
        // Hidden by hand first, so that being shown at rest is a visible change. With `baseSprite`
        // on it must stay hidden, because the component leaves the flag alone both ways.
        renderer->setEnabled(false);
        seed(seedFor(5, 4));
        steps(1);
        EXPECT_EQ(renderer->enabled(), !baseSprite) << "shown at rest unless baseSprite";
        renderer->gameObject().destroy();
        steps(1);
    }
}

// Size 2: fully gone at radius 1. The sound's ends stay 0 and 0.5: it stops as the radius
// passes 0.5 and, once gone at 1, plays on.
TEST_F(PassiveGlitchTest, AtSizeTwoItGoesToRadiusOneAndTheSoundPlaysOnWhileGone) {
    game::PassiveGlitch& p = passive();
    auto* source = renderer->gameObject().addComponent<engine::SoundSource>();
    p.glitch = clip(10);
    p.size = 2;
    p.glitchChance = 5;
    p.speedBlink = 0.25f;
    p.outEffect = true;
    // The radius grows by 0.125 a step and is held at 1, half of the size.
    const float radius[] = {0.125f, 0.25f, 0.375f, 0.5f, 0.625f, 0.75f, 0.875f, 1, 1, 1};
    // The sound starts in step 2, stops in step 5 when the radius first passes 0.5, and is started
    // again in step 6, as the effect is still under way.
    const bool sounding[] = {false, true, true, true, false, true, true, true, true, true};
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE("step " + std::to_string(i + 1));
        steps(1);
        EXPECT_FLOAT_EQ(p.copyPosTwitch, radius[i]);
        EXPECT_EQ(source->isPlaying(), sounding[i]);
    }
    EXPECT_FALSE(p.isActive);
    steps(20);
    EXPECT_TRUE(source->isPlaying()) << "still glitching audibly while gone";
}

TEST_F(PassiveGlitchTest, ACopyMadeAtAlphaZeroIsDestroyedAtOnce) {
    struct Case {
        float transparency;
        size_t liveAfterFrame;
    } cases[] = {{0, 0}, {1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.transparency);
        game::PassiveGlitch& p = passive("Flicker");
        p.glitchChance = 5;
        p.outEffect = true;
        p.speedBlink = 0;
        // With no blink speed the radius stays at 0.2, between its ends of 0 and 0.5, so the
        // effect is active and leaves one copy in the step.
        p.copyPosTwitch = 0.2f;
        // Equal ends take the chance out of the copy's alpha.
        p.minTransparency = p.maxTransparency = c.transparency;
        p.lifeTime = 100;
        size_t made = 0, doomed = 0;
        // A copy that is destroyed at once is gone by the end of the step, so it has to be counted
        // from inside the step. The probe writes to `made` and `doomed` by reference, so it is
        // destroyed, and one more step run, while they still exist.
        auto& watcher = probe([&] {
            for (auto& o : scene->objects())
                if (o->alive() && o->name() == "Flicker trail part") {
                    ++made;
                    doomed += o->destroyRequested() ? 1 : 0;
                }
        });
        steps(1);
        EXPECT_EQ(made, 1u);
        EXPECT_EQ(doomed, c.liveAfterFrame ? 0u : 1u) << "destroyed by its first fade step";
        EXPECT_EQ(copies("Flicker").size(), c.liveAfterFrame);
        renderer->gameObject().destroy();
        watcher.gameObject().destroy();
        steps(1);
    }
}

TEST_F(PassiveGlitchTest, DisabledItDoesNothing) {
    game::PassiveGlitch& p = passive();
    p.outEffect = true;
    // Switched off before the first step, so the counter and the radius must still hold their
    // starting zeros although a disappearance was asked for.
    p.setEnabled(false);
    steps(5);
    EXPECT_EQ(p.timeMilSec, 0);
    EXPECT_EQ(p.copyPosTwitch, 0);
    EXPECT_TRUE(renderer->enabled());
}

}  // namespace
}  // namespace glitch_test
