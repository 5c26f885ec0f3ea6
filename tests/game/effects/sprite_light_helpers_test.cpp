// The small helpers: the blinking light on game time, the cover fades that run side by side,
// the animation parameters copied across, and the sort by height.
#include <gtest/gtest.h>

#include "engine/animation/animation_controller.h"
#include "engine/animation/controller_loader.h"
#include "engine/render/light_2d.h"
#include "game/effects/hide_show.h"
#include "game/effects/light_blink.h"
#include "game/effects/sorting_order_by_y.h"
#include "game/effects/sprite_to_another.h"
#include "tests/game/effects/glitch_fixture.h"

namespace glitch_test {
namespace {

using engine::Color;

// Drives small per-frame components in a test world and compares what they write with worked
// values. A test builds an object, sets the component's fields, runs frames of a chosen length and
// reads the light, sprite or animator beside it. Frame length matters for the swings and fades,
// which advance by it, while the parameter copier and the height sorter repeat their whole work on
// each frame. The light and sorting tables share one world between their cases, so a case destroys
// its object and runs one more frame before the next begins.
class SpriteLightHelpersTest : public GlitchWorld {};

// The first frame shows the starting intensity and later frames move it by game time; at
// blinkingSpeed 1 a swing lasts one second. From 22 to 1, a frame of 0.25 s covers a quarter of
// 21, so 22 falls to 16.75, reaches 1 at the fifth frame and is back at 22 at the ninth.
TEST_F(SpriteLightHelpersTest, TheLightSwingsBetweenItsIntensitiesOnGameTime) {
    struct Case {
        const char* name;
        float maxIntensity, minIntensity, blinkingSpeed;
        std::vector<float> timeScales;  // per frame of 0.25 s
        std::vector<float> intensities;  // after each frame
    } cases[] = {
        {"defaults: down in the first second, up in the next", 22, 1, 1,
         {1, 1, 1, 1, 1, 1, 1, 1, 1},
         {22, 16.75f, 11.5f, 6.25f, 1, 6.25f, 11.5f, 16.75f, 22}},
        {"equal bounds hold", 5, 5, 1, {1, 1, 1, 1, 1, 1}, {5, 5, 5, 5, 5, 5}},
        {"time scale 0 holds it", 22, 1, 1, {1, 1, 0, 0, 0, 1}, {22, 16.75f, 16.75f, 16.75f, 16.75f, 11.5f}},
        {"a swing of no length alternates every frame", 22, 1, 0, {1, 1, 1, 1, 1}, {1, 22, 1, 22, 1}},
        {"a negative length alike", 22, 1, -2, {1, 1, 1, 1}, {1, 22, 1, 22}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::SceneObject& lamp = object("Lamp");
        auto* light = lamp.addComponent<engine::Light2D>();
        auto* blink = lamp.addComponent<game::LightBlink>();
        blink->maxIntensity = c.maxIntensity;
        blink->minIntensity = c.minIntensity;
        blink->blinkingSpeed = c.blinkingSpeed;
        std::vector<float> seen;
        for (float scale : c.timeScales) {
            world.time().timeScale = scale;
            world.frames(1, 0.25f);
            // Read once the frame is over. With a length at or below 0 a swing is finished within
            // its frame, so even the first reading is the far end, 1, and not 22.
            seen.push_back(light->intensity);
        }
        // A table row with lists of unequal length has to stop here, because the loop below
        // indexes both by the same counter.
        ASSERT_EQ(seen.size(), c.intensities.size());
        for (size_t i = 0; i < seen.size(); ++i) EXPECT_NEAR(seen[i], c.intensities[i], 1e-4f) << "frame " << i + 1;
        world.time().timeScale = 1;
        lamp.destroy();
        steps(1);
    }
}

// The component runs for three frames with no Light2D beside it: its reference stays null and no
// warning is logged.
TEST_F(SpriteLightHelpersTest, ALightBlinkWithoutALightDoesNothing) {
    auto* blink = object("Dark").addComponent<game::LightBlink>();
    world.frames(3, 0.25f);
    EXPECT_EQ(blink->light.get(), nullptr);
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 0);
}

class HideShowTest : public GlitchWorld {
public:
    // Hide and Show take their first step inside the call, by the length of the last frame, so a
    // frame must have run before a test calls them.
    HideShowTest() {
        cover = &sprite("Cover");
        fades = cover->gameObject().addComponent<game::HideShow>();
        world.frames(1, 0.1f);  // started, and the last frame step reads 0.1 s
    }
    engine::SpriteRenderer* cover = nullptr;
    game::HideShow* fades = nullptr;
};

// A step is 0.4 of alpha at 0.1 s a frame: 0.5 becomes 0.9 inside Hide, then 1.3 is cut to 1. Show
// goes back through 0.6 and 0.2 to 0, and the third frame lets its routine end.
TEST_F(HideShowTest, AFadeStepsAtOnceThenOncePerFrameAndLandsOnItsTarget) {
    cover->color = {1, 0.5f, 0, 0.5f};
    fades->Hide();
    EXPECT_FLOAT_EQ(cover->color.a, 0.9f) << "the first step at once";
    world.frames(1, 0.1f);
    EXPECT_FLOAT_EQ(cover->color.a, 1);
    EXPECT_EQ(scene->routineCount(), 1u);
    world.frames(1, 0.1f);
    EXPECT_EQ(scene->routineCount(), 0u) << "ended at its next resume";
    EXPECT_EQ(cover->color, (Color{1, 0.5f, 0, 1}));

    fades->Show();
    world.frames(3, 0.1f);
    EXPECT_FLOAT_EQ(cover->color.a, 0);
}

// An alpha beyond the target counts as arrived: Hide leaves 1.5 and Show leaves -0.5 as they are,
// without pulling them back to 1 or 0.
TEST_F(HideShowTest, AFadeAlreadyAtItsTargetEndsAtOnceWithoutWriting) {
    struct Case {
        float alpha;
        bool hide;
    } cases[] = {{1, true}, {0, false}, {1.5f, true}, {-0.5f, false}};
    for (const Case& c : cases) {
        cover->color = {0.3f, 0.3f, 0.3f, c.alpha};
        if (c.hide)
            fades->Hide();
        else
            fades->Show();
        EXPECT_EQ(scene->routineCount(), 0u);
        EXPECT_EQ(cover->color, (Color{0.3f, 0.3f, 0.3f, c.alpha}));
    }
}

// Hide from 0 in red; after its first step the cover turns green and Show starts: Show takes
// green at 0.4 and reaches 0 at once; Hide goes on writing red with its own alpha.
TEST_F(HideShowTest, AShowDuringAHideRunsAlongsideAndEachWritesItsOwnColour) {
    cover->color = {1, 0, 0, 0};
    fades->Hide();
    ASSERT_FLOAT_EQ(cover->color.a, 0.4f);
    cover->color = {0, 1, 0, 0.4f};
    fades->Show();
    EXPECT_EQ(cover->color, (Color{0, 1, 0, 0}));
    // Show has already written 0 but is counted until its next resume. It ends there without
    // writing green again, so the red from Hide is what the next frame leaves.
    EXPECT_EQ(scene->routineCount(), 2u) << "Show did not stop Hide";
    world.frames(1, 0.1f);
    EXPECT_EQ(cover->color, (Color{1, 0, 0, 0.8f}));
    world.frames(1, 0.1f);
    EXPECT_EQ(cover->color, (Color{1, 0, 0, 1}));
}

TEST_F(HideShowTest, WithoutASpriteTheFadesDoNothing) {
    auto* bare = object("Bare").addComponent<game::HideShow>();
    world.frames(1, 0.1f);
    bare->Hide();
    bare->Show();
    EXPECT_EQ(scene->routineCount(), 0u);
}

// Parsed once and shared, so source and target know the same parameter names. It holds one
// parameter of each of four types, because each type is copied through its own calls.
std::shared_ptr<const engine::ControllerAsset> characterAsset() {
    static auto asset = [] {
        auto r = engine::parseControllerAsset(R"({
            "parameters": [{"name": "moveX", "type": "float"}, {"name": "Level", "type": "int"},
                           {"name": "moving", "type": "bool"}, {"name": "Dash", "type": "trigger"}],
            "states": [{"name": "Idle"}]})",
                                              "character.json", {});
        EXPECT_TRUE(r) << r.error;
        return r.asset;
    }();
    return asset;
}

// Plain values are written across on each frame, so a change made on the target is lost at the
// next one. A trigger is moved instead: it is set on the target and cleared on the source, so it
// cannot fire again a frame later.
TEST_F(SpriteLightHelpersTest, AnimationParametersAreCopiedEveryFrameAndTriggersMovedAcross) {
    auto* source = object("Hero").addComponent<engine::AnimationController>();
    auto* target = object("Double").addComponent<engine::AnimationController>();
    source->setAsset(characterAsset());
    target->setAsset(characterAsset());
    auto* copier = object("Copier").addComponent<game::SpriteToAnother>();
    copier->sourceAnimator = source;
    copier->targetAnimator = target;
    source->setFloat("moveX", -0.5f);
    source->setInteger("Level", 3);
    source->setBool("moving", true);
    source->setTrigger("Dash");
    steps(1);
    EXPECT_EQ(target->getFloat("moveX"), -0.5f);
    EXPECT_EQ(target->getInteger("Level"), 3);
    EXPECT_TRUE(target->getBool("moving"));
    EXPECT_TRUE(target->getBool("Dash")) << "the trigger is set on the target";
    EXPECT_FALSE(source->getBool("Dash")) << "and reset on the source";

    target->setFloat("moveX", 9);
    target->setBool("moving", false);
    // Clears the trigger by hand, so that a true value after the next frame could come from
    // nothing but a second transfer.
    target->resetTrigger("Dash");
    steps(1);
    EXPECT_EQ(target->getFloat("moveX"), -0.5f) << "copied again though unchanged";
    EXPECT_TRUE(target->getBool("moving"));
    EXPECT_FALSE(target->getBool("Dash")) << "no trigger pending on the source";

    copier->targetAnimator = nullptr;
    source->setFloat("moveX", 1);
    steps(1);
    EXPECT_EQ(target->getFloat("moveX"), -0.5f) << "nothing while either is unset";
}

// The product is cut towards zero, not rounded: 1.25 gives -12.5 and then -12, -0.35 gives 3.5 and
// then 3. Heights too large for an int stop at -2147483647.
TEST_F(SpriteLightHelpersTest, SortingOrderIsMinusTenTimesTheHeightTruncated) {
    struct Case {
        float y;
        int order;
    } cases[] = {{1.25f, -12}, {-0.35f, 3}, {0.09f, 0}, {-0.09f, 0}, {0, 0}, {3, -30}, {1e12f, -2147483647}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y);
        // The parent stands away from the origin so that a height measured from the parent differs
        // from the height in the world.
        engine::SceneObject& holder = object("Holder", {0, c.y - 1, 0});
        engine::SpriteRenderer& r = sprite("Sorted", {0, c.y, 0}, &holder);
        auto* sort = r.gameObject().addComponent<game::SortingOrderByY>();
        steps(1);
        EXPECT_EQ(sort->sortingOrder, c.order);
        EXPECT_EQ(r.sortingOrder, c.order);
        holder.destroy();
        steps(1);
    }
}

TEST_F(SpriteLightHelpersTest, SortingOrderFollowsTheObjectEveryFrame) {
    engine::SpriteRenderer& r = sprite("Walker", {0, 1, 0});
    r.gameObject().addComponent<game::SortingOrderByY>();
    steps(1);
    EXPECT_EQ(r.sortingOrder, -10);
    r.transform().setPosition({0, -2, 0});
    steps(1);
    EXPECT_EQ(r.sortingOrder, 20);
}

}  // namespace
}  // namespace glitch_test
