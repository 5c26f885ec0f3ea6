// Glitch: the transition step by step in both directions, the sound rule one step behind the
// scatter radius, the counter that runs while idle, the early end of a colour glitch, the
// random draws in their order, the sprite's own material and the twin it holds off.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/random.h"
#include "engine/render/material.h"
#include "engine/render/sorting_layers.h"
#include "game/effects/glitch.h"
#include "game/effects/passive_glitch.h"
#include "tests/game/effects/glitch_fixture.h"

namespace glitch_test {
namespace {

using engine::Vec3;

/// One physics step of a transition as seen after it.
struct StepTrace {
    // c is the scatter radius copyPosTwitch; minT and maxT are the transparency bounds. The radius
    // goes from 0 (shown) to 0.5 (gone) while the bounds go from 1 to 0.
    float c, minT, maxT;
    bool shown, active;
    size_t copies;
    bool sounding;
    // Also false when the object has no twin.
    bool twinEnabled;
};

// Sets up one ghost whose settings take the chance out of a transition, then compares its whole
// visible state step by step.
class GlitchTest : public GlitchWorld {
public:
    /// A Glitch with a sound source and a long glitch sound, then (unless asked not to) a
    /// PassiveGlitch after it on the object; a copy every active step, glitches that scale by 2.
    game::Glitch& ghost(bool withTwin = true) {
        // The position and the three different colour channels are easy to recognise when later
        // tests look for them in a copy or after a glitch.
        renderer = &sprite("Ghost", {1, 2, 0});
        renderer->color = {0.2f, 0.4f, 0.6f, 1};
        auto& o = renderer->gameObject();
        source = o.addComponent<engine::SoundSource>();
        // Components run in the order they are added, so the Glitch takes its turn before the twin
        // added below.
        auto& g = *o.addComponent<game::Glitch>();
        if (withTwin) twin = o.addComponent<game::PassiveGlitch>();
        // Ten seconds is far longer than these tests run at 0.02 s a step, so when the sound ends,
        // the sound rule has stopped it.
        g.glitch = clip(10);
        // The bounds move by speedBlink a step and the radius by half of it: 0.25 and 0.125, so a
        // full transition takes four steps.
        g.speedBlink = 0.25f;
        // A copy is due when the counter passes ten times the interval; with 0 that is every
        // active step.
        g.interval = 0;
        g.glitchFrequency = 1;
        // Equal limits make the random scale always 2.
        g.minRange = g.maxRange = 2;
        // Copies fade out over lifeTime, so with 100 s they all outlive the test and their number
        // only grows.
        g.lifeTime = 100;
        return g;
    }
    StepTrace trace(const game::Glitch& g) const {
        return {g.copyPosTwitch, g.minTransparency, g.maxTransparency, renderer->enabled(),
                g.isActive, copies("Ghost").size(), source->isPlaying(), twin && twin->enabled()};
    }
    // Runs one step before each comparison, so the first row is the state after the first step and
    // not the state at the call.
    void expectSteps(game::Glitch& g, const std::vector<StepTrace>& expected) {
        for (size_t i = 0; i < expected.size(); ++i) {
            steps(1);
            const StepTrace got = trace(g);
            const StepTrace& want = expected[i];
            SCOPED_TRACE("step " + std::to_string(i + 1));
            EXPECT_FLOAT_EQ(got.c, want.c);
            EXPECT_FLOAT_EQ(got.minT, want.minT);
            EXPECT_FLOAT_EQ(got.maxT, want.maxT);
            EXPECT_EQ(got.shown, want.shown);
            EXPECT_EQ(got.active, want.active);
            EXPECT_EQ(got.copies, want.copies);
            EXPECT_EQ(got.sounding, want.sounding);
            EXPECT_EQ(got.twinEnabled, want.twinEnabled);
        }
    }
    engine::SpriteRenderer* renderer = nullptr;
    engine::SoundSource* source = nullptr;
    game::PassiveGlitch* twin = nullptr;
};

TEST_F(GlitchTest, DisappearingHidesAtOnceGlitchesUntilGoneAndStopsTheSoundAStepLater) {
    game::Glitch& g = ghost();
    g.Poyavlenie(true);
    // The sound rule reads the radius before the step moves it. Step 2 reads 0.125 and starts the
    // sound; step 4 reads 0.375 and leaves it on, although the radius ends that step at 0.5.
    expectSteps(g, {
        // c, minT, maxT, shown, active, copies, sounding, twin
        {0.125f, 0.75f, 0.75f, false, true, 1, false, false},  // the sound rule read c = 0
        {0.25f, 0.5f, 0.5f, false, true, 2, true, false},
        {0.375f, 0.25f, 0.25f, false, true, 3, true, false},
        {0.5f, 0, 0, false, false, 3, true, false},  // gone: no glitch and no copy
        {0.5f, 0, 0, false, false, 3, false, false},  // the sound rule read c = 0.5
        {0.5f, 0, 0, false, false, 3, false, false},
    });
    EXPECT_EQ(g.transform().localScale(), (Vec3{1, 1, 1})) << "at rest once gone";
    EXPECT_EQ(twin->timeMilSec, 0) << "the twin behind the Glitch never ran";
}

TEST_F(GlitchTest, AppearingFromGoneShowsTheSpriteInTheFourthStepAndStopsTheSoundInTheFifth) {
    game::Glitch& g = ghost(false);
    g.Poyavlenie(true);
    // Three copies remain from the disappearance, so the counts below go on from 3.
    steps(6);  // gone, sound stopped
    g.Poyavlenie(false);
    // The same lag as on the way out: step 1 still reads 0.5 and stays silent, step 2 reads 0.375
    // and plays, step 5 reads 0 and stops. The sprite stays hidden until the radius is back at 0,
    // even while the transparency bounds are climbing.
    expectSteps(g, {
        {0.375f, 0.25f, 0.25f, false, true, 4, false, false},  // still hidden coming from gone
        {0.25f, 0.5f, 0.5f, false, true, 5, true, false},
        {0.125f, 0.75f, 0.75f, false, true, 6, true, false},
        {0, 1, 1, true, false, 6, true, false},
        {0, 1, 1, true, false, 6, false, false},
    });
}

// The two run in component order within a step. A twin after the Glitch is enabled by it in
// the fourth step and runs in that same step: at rest, its sound rule reads its own radius 0
// and stops the source they share a step before the Glitch would.
TEST_F(GlitchTest, ATwinAfterTheGlitchRunsInTheStepItIsEnabledIn) {
    game::Glitch& g = ghost();
    g.Poyavlenie(true);
    steps(6);
    // Once enabled, the twin may draw for a glitch of its own, so the seed is fixed to give the
    // same fourth step on every run.
    seed(3);
    g.Poyavlenie(false);
    // The counter moves only when the twin runs, which makes it a record of how many turns the
    // twin had.
    const int twinCounter = twin->timeMilSec;
    expectSteps(g, {
        {0.375f, 0.25f, 0.25f, false, true, 4, false, false},
        {0.25f, 0.5f, 0.5f, false, true, 5, true, false},
        {0.125f, 0.75f, 0.75f, false, true, 6, true, false},
        {0, 1, 1, true, false, 6, false, true},
    });
    EXPECT_EQ(twin->timeMilSec, twinCounter + 1) << "the twin ran once, in the fourth step";
    EXPECT_EQ(g.transform().localScale(), (Vec3{1, 1, 1}));
}

// A twin before the Glitch has already run (or been skipped) when the Glitch switches it.
TEST_F(GlitchTest, ATwinBeforeTheGlitchIsSwitchedForTheNextStep) {
    renderer = &sprite("Ghost");
    auto& o = renderer->gameObject();
    // Added before the Glitch, so within a step the twin has its turn first.
    twin = o.addComponent<game::PassiveGlitch>();
    twin->glitchChance = 1000000;  // no self-trigger in this test
    auto& g = *o.addComponent<game::Glitch>();
    g.speedBlink = 0.25f;
    steps(1);
    EXPECT_EQ(twin->timeMilSec, 1);
    g.Poyavlenie(true);
    steps(1);
    EXPECT_EQ(twin->timeMilSec, 2) << "it ran before the Glitch disabled it";
    EXPECT_FALSE(twin->enabled());
    // Makes six steps in all since the call: four to be gone and two at rest.
    steps(5);
    g.Poyavlenie(false);
    steps(4);
    EXPECT_TRUE(twin->enabled()) << "enabled in the fourth step, after its turn";
    EXPECT_EQ(twin->timeMilSec, 2);
    steps(1);
    EXPECT_EQ(twin->timeMilSec, 3);
}

TEST_F(GlitchTest, OnceStartedTheGoneAndShownStatesAreAppliedAgainEveryStep) {
    game::Glitch& g = ghost();
    g.Poyavlenie(false);
    steps(1);
    ASSERT_TRUE(twin->enabled());
    // The twin and a bound are disturbed by hand to show that the finished state is not set once
    // but put back by the next step.
    twin->setEnabled(false);
    g.minTransparency = 0.2f;
    steps(1);
    EXPECT_TRUE(twin->enabled()) << "shown: the twin is enabled again";
    EXPECT_FLOAT_EQ(g.minTransparency, 0.45f) << "the bounds climb back to 1";
    // The bound goes 0.45, 0.7, 0.95 and is then held at 1 instead of reaching 1.2.
    steps(4);
    EXPECT_FLOAT_EQ(g.minTransparency, 1);

    g.Poyavlenie(true);
    // Gone after four steps, with one more at rest before the renderer and twin are switched on by
    // hand.
    steps(5);
    renderer->setEnabled(true);
    twin->setEnabled(true);
    steps(1);
    EXPECT_FALSE(renderer->enabled()) << "gone: hidden again";
    EXPECT_FALSE(twin->enabled());
}

TEST_F(GlitchTest, TheCounterRunsWhileIdleSoTheFirstCopyMayComeAtOnce) {
    game::Glitch& g = ghost(false);  // no twin: its own copies would be counted too
    g.interval = 1;  // a copy when the counter passes 10
    // The radius now moves 0.005 a step and needs 100 steps to reach 0.5, so the 34 active steps
    // below all fall within the transition.
    g.speedBlink = 0.01f;
    steps(15);
    EXPECT_EQ(g.timeMilSec, 15);
    EXPECT_TRUE(copies("Ghost").empty()) << "idle: no copies";
    g.Poyavlenie(true);
    steps(1);
    EXPECT_EQ(copies("Ghost").size(), 1u) << "the counter was already past 10";
    // Making a copy resets the counter, so the long idle time gives one early copy and not a
    // burst.
    EXPECT_EQ(g.timeMilSec, 0);
    // Ten steps bring the counter to 10, which is not yet past the limit; the eleventh makes the
    // copy. The 22 steps further down make two more.
    steps(10);
    EXPECT_EQ(copies("Ghost").size(), 1u);
    steps(1);
    EXPECT_EQ(copies("Ghost").size(), 2u) << "then one every 11 steps";
    steps(22);
    EXPECT_EQ(copies("Ghost").size(), 4u);
}

// The counter reaches 228 and the next step sets it to 0, so it never shows 229.
TEST_F(GlitchTest, TheCounterWrapsAfter228) {
    game::Glitch& g = ghost();
    steps(228);
    EXPECT_EQ(g.timeMilSec, 228);
    steps(1);
    EXPECT_EQ(g.timeMilSec, 0);
}

TEST_F(GlitchTest, WithoutColourTheBaseColourStaysButOffsetAndScaleKeepTheLastGlitch) {
    game::Glitch& g = ghost();
    // A slow transition keeps the ghost between its two ends for the whole test; at either end the
    // offset and scale would be reset.
    g.speedBlink = 0.01f;
    g.minRange = 1.5f;
    g.maxRange = 3;
    g.Poyavlenie(true);
    steps(1);
    const engine::Vec2 offset = renderer->sharedMaterial->mainTextureOffset;
    const Vec3 scale = g.transform().localScale();
    EXPECT_NE(offset, (engine::Vec2{0, 0}));
    // A glitch writes a new scale for x and y and sets z to 0.
    EXPECT_EQ(scale.z, 0);
    // The chance draw is never below 0, so from here steps run without a new glitch and show what
    // the last one left behind.
    g.glitchFrequency = 0;  // no further glitch
    steps(3);
    EXPECT_EQ(renderer->color, (engine::Color{0.2f, 0.4f, 0.6f, 1}));
    EXPECT_EQ(renderer->sharedMaterial->mainTextureOffset, offset);
    EXPECT_EQ(g.transform().localScale(), scale);

    g.rgbColor = true;
    g.glitchFrequency = 1;
    steps(1);
    const engine::Color glitched = renderer->color;
    EXPECT_NE(glitched, (engine::Color{0.2f, 0.4f, 0.6f, 1}));
    // With rgbColor on, a step without a new glitch does not bring the base colour back either, so
    // the last random colour stays.
    g.glitchFrequency = 0;
    steps(1);
    EXPECT_EQ(renderer->color, glitched) << "a colour glitch ends the step before the base colour";
}

TEST_F(GlitchTest, RandomDrawsComeInOrderAndTheCopyTakesTheGlitchedLook) {
    game::Glitch& g = ghost();
    g.rgbColor = true;
    g.minRange = 0.5f;
    g.maxRange = 2;
    g.minTransparency = 0.2f;
    g.maxTransparency = 0.9f;
    // The transition flags are set directly further down, so with no movement per step the ranges
    // given to the random draws are exactly the numbers set here.
    g.speedBlink = 0;  // the radius and bounds hold
    g.copyPosTwitch = 0.3f;
    g.appearanceEffect = g.outEffect = true;
    // These settings differ from a new renderer's, so the checks on the copy show which ones it
    // takes over and that the mask setting is not among them.
    renderer->flipX = true;
    renderer->sortingOrder = 7;
    renderer->spriteSortPoint = engine::SpriteSortPoint::Pivot;
    renderer->maskInteraction = engine::MaskInteraction::VisibleInsideMask;
    g.transform().setEulerAngles({0, 0, 30});
    // Seeded right before the step, because the world's generator is shared and any draw in
    // between would shift the sequence.
    seed(77);
    steps(1);

    // A second generator with the same seed repeats the step's draws. They must be made in the
    // same order and with the same ranges, so a draw added, dropped or moved in Glitch fails here.
    engine::Random mirror(77);
    const float chance = mirror.value();
    ASSERT_LT(chance, 1.0f);
    // Declarators in one declaration are evaluated from left to right, which keeps x before y; as
    // arguments of one function call their order would not be fixed. The limit of 5 is the default
    // glitchMagnitude.
    const float ox = mirror.range(-5.0f, 5.0f), oy = mirror.range(-5.0f, 5.0f);
    const float r = mirror.value(), gr = mirror.value(), b = mirror.value();
    const float a = mirror.range(0.2f, 0.9f);
    // A single draw serves both x and y, so a glitch keeps the sprite's proportions.
    const float s = mirror.range(0.5f, 2.0f);
    const float u = mirror.range(-0.3f, 0.3f), v = mirror.range(-0.3f, 0.3f);

    engine::SpriteRenderer& sprite = *renderer;
    EXPECT_EQ(sprite.sharedMaterial->mainTextureOffset, (engine::Vec2{ox, oy}));
    EXPECT_EQ(sprite.color, (engine::Color{r, gr, b, a}));
    EXPECT_EQ(g.transform().localScale(), (Vec3{s, s, 0}));

    auto made = copies("Ghost");
    ASSERT_EQ(made.size(), 1u);
    engine::SpriteRenderer& copy = *made[0];
    // Having no parent, a copy stays where it was made when the object moves on.
    EXPECT_EQ(copy.gameObject().parent(), nullptr);
    EXPECT_EQ(copy.sharedMaterial, sprite.sharedMaterial) << "the same material object";
    // A step takes 0.02 / 100 = 0.0002 off the alpha, and two of them have run by now.
    EXPECT_NEAR(copy.color.a, a - 2 * 0.02f / 100, 1e-6f)
        << "the current colour, after the fade's first step and the frame's end";
    EXPECT_EQ(copy.color.r, r);
    EXPECT_EQ(copy.sprite, sprite.sprite);
    EXPECT_TRUE(copy.flipX);
    EXPECT_EQ(copy.sortingOrder, 7);
    EXPECT_EQ(copy.spriteSortPoint, engine::SpriteSortPoint::Pivot);
    EXPECT_EQ(copy.maskInteraction, engine::MaskInteraction::None) << "not part of a copy's look";
    const Vec3 at = copy.transform().position();
    // The scatter is subtracted from the object's position (1, 2, 0), hence the minus signs.
    EXPECT_FLOAT_EQ(at.x, 1 - u);
    EXPECT_FLOAT_EQ(at.y, 2 - v);
    EXPECT_EQ(at.z, 0);
    EXPECT_NEAR(copy.transform().eulerAngles().z, 30, 1e-3f);
    EXPECT_EQ(copy.transform().localScale(), (Vec3{s, s, 0})) << "the object's world scale";
}

// A scale with z at 0 cannot be inverted, so turning a world point into a local one could divide
// by zero. The results must stay finite, and x must still come back right.
TEST_F(GlitchTest, AFlatScaleLeavesTheObjectAndItsCopyUsable) {
    game::Glitch& g = ghost();
    g.minRange = g.maxRange = 1.5f;
    g.Poyavlenie(true);
    steps(1);
    ASSERT_EQ(g.transform().localScale(), (Vec3{1.5f, 1.5f, 0}));
    engine::SceneObject& child = object("Child", {}, &g.gameObject());
    child.transform().setPosition({2, 3, 4});
    const Vec3 local = child.transform().localPosition();
    EXPECT_TRUE(std::isfinite(local.x) && std::isfinite(local.y) && std::isfinite(local.z));
    // Only x is compared; under a parent of zero depth the child's z of 4 cannot be recovered.
    EXPECT_NEAR(child.transform().position().x, 2, 1e-4f);
    auto made = copies("Ghost");
    ASSERT_EQ(made.size(), 1u);
    const Vec3 back = made[0]->transform().inverseTransformPoint({1, 1, 1});
    EXPECT_TRUE(std::isfinite(back.x) && std::isfinite(back.y) && std::isfinite(back.z));
    engine::SpriteDraw draw;
    ASSERT_TRUE(made[0]->makeDraw(draw));
    const engine::Rect bounds = made[0]->bounds();
    EXPECT_TRUE(std::isfinite(bounds.width) && bounds.width > 0);
}

TEST_F(GlitchTest, TheJitterWritesTheSpritesOwnMaterialOnly) {
    auto shared = engine::Material::create("Shared");
    engine::SpriteRenderer& neighbour = sprite("Neighbour");
    neighbour.setSharedMaterial(shared);
    game::Glitch& g = ghost();
    renderer->setSharedMaterial(shared);
    // Both renderers hold the same material object at this point, so a jitter written straight
    // into it would move the neighbour too.
    g.Poyavlenie(true);
    steps(2);
    EXPECT_NE(renderer->sharedMaterial, shared) << "a private copy";
    EXPECT_NE(renderer->sharedMaterial->mainTextureOffset, (engine::Vec2{0, 0}));
    EXPECT_EQ(shared->mainTextureOffset, (engine::Vec2{0, 0})) << "the neighbour does not jitter";
    EXPECT_EQ(neighbour.sharedMaterial, shared);
    for (auto* copy : copies("Ghost")) EXPECT_EQ(copy->sharedMaterial, renderer->sharedMaterial);
    // Six steps in all, so the ghost is gone and at rest and its own material has its offset back
    // at zero.
    steps(4);
    EXPECT_EQ(renderer->sharedMaterial->mainTextureOffset, (engine::Vec2{0, 0})) << "at rest";
}

// Added in code, the Glitch does not get the renderer that loading a scene adds for it. Even the
// counter, which otherwise runs while idle, stays at 0, and nothing is logged.
TEST_F(GlitchTest, WithoutSpriteRendererNothingHappens) {
    engine::SceneObject& o = object("Bare");
    auto* g = o.addComponent<game::Glitch>();
    g->Poyavlenie(true);
    g->speedBlink = 0.25f;
    steps(3);
    EXPECT_EQ(g->timeMilSec, 0);
    EXPECT_EQ(g->copyPosTwitch, 0);
    EXPECT_EQ(log.count(engine::LogLevel::Warning) + log.count(engine::LogLevel::Error), 0);
}

TEST_F(GlitchTest, WithoutPassiveGlitchOrSoundSourceTheRestOfTheStepRuns) {
    // The helper adds a sprite renderer but neither a twin nor a sound source, so the transition
    // must reach its end, 4 times 0.125, without them.
    game::Glitch& g = on<game::Glitch>("Lonely");
    g.speedBlink = 0.25f;
    g.glitch = clip(1);
    g.Poyavlenie(true);
    steps(4);
    EXPECT_FLOAT_EQ(g.copyPosTwitch, 0.5f);
    EXPECT_FALSE(g.baseRenderer->enabled());
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 0);
}

TEST_F(GlitchTest, ASourceWithoutAGlitchClipIsStoppedAtTheEndsAndNothingIsLogged) {
    game::Glitch& g = ghost();
    g.glitch = nullptr;
    source->setClip(clip(10));
    source->play();
    // Starts halfway, because at radius 0 the sound rule would stop the source in the very first
    // step.
    g.copyPosTwitch = 0.25f;
    g.Poyavlenie(true);
    steps(1);
    EXPECT_TRUE(source->isPlaying()) << "mid-transition the source is left alone";
    steps(3);  // the radius reaches 0.5 in the second step, the sound rule reads it in the third
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 0);
}

}  // namespace
}  // namespace glitch_test
