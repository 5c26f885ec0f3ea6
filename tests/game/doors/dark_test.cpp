// The room fade zone: the camera switch, the sprite fades over frames (the first pass of a fade
// started by a trigger uses the physics step), stopping and restarting fades, the operations
// called from scene data and the end notification.
#include "game/world/dark.h"

#include <gtest/gtest.h>

#include "tests/game/doors/doors_fixture.h"

namespace doors_test {
namespace {

using engine::Vec3;

// The zone at the origin is 2 by 2, so it reaches from -1 to 1 on each axis. The hero's solid box
// is 0.4 wide, so at x = 5 it is well clear and at the origin it lies wholly inside.
constexpr Vec3 kOutside{5, 0, 0};
constexpr Vec3 kInside{0, 0, 0};

// Builds a group to fade in (alpha 0, inactive) and a group to fade out (alpha 1). The hero
// carries just the solid collider here, so one move into or out of the zone gives one trigger
// event. Three sprites take part in an entry: Show, its active child and Hide.
class DarkTest : public DoorsTest {
public:
    DarkTest() {
        m = &hero(kOutside, HeroColliders::solid);
        dark = &zone<game::Dark>("Room", {0, 0, 0}, {2, 2});
        camera = &object("Room camera");
        camera->setActive(false);
        show = &object("Show");
        showSprite = sprite(*show, 0);
        showChild = sprite(object("Show child", {}, show), 0);
        engine::SceneObject& hidden = object("Hidden child", {}, show);
        hiddenSprite = sprite(hidden, 0);
        // Switched off on its own account, so it stays inactive when the zone activates its
        // parent. That is what lets the first test tell skipped descendants from faded ones.
        hidden.setActive(false);
        show->setActive(false);
        hide = &object("Hide");
        hideSprite = sprite(*hide, 1);
        dark->virtualCamera = camera;
        dark->Show = show;
        dark->Hide = hide;
        // Counts notifications over the whole test, so later expectations are running totals.
        dark->DarkTransEnd.addListener([this] { ++ended; });
        // Lets the scene settle with the hero outside, so that the first placement inside is a
        // real entry.
        steps(2);
    }
    engine::SpriteRenderer* sprite(engine::SceneObject& o, float alpha) {
        auto* s = o.addComponent<engine::SpriteRenderer>();
        s->color = {0.5f, 0.25f, 0.75f, alpha};
        return s;
    }

    game::Move2* m = nullptr;
    game::Dark* dark = nullptr;
    engine::SceneObject *camera = nullptr, *show = nullptr, *hide = nullptr;
    engine::SpriteRenderer *showSprite = nullptr, *showChild = nullptr, *hiddenSprite = nullptr,
                           *hideSprite = nullptr;
    int ended = 0;
};

TEST_F(DarkTest, EntryFadesOverFramesStartingWithThePhysicsStep) {
    place(*m, kInside);
    // The result is 0.08 and not 0.08 plus a frame's worth: a fade started in the physics step is
    // not advanced a second time in the same frame.
    world.frames(1, 0.03f);  // one physics step of 0.02 inside a frame of 0.03
    EXPECT_TRUE(camera->activeSelf());
    EXPECT_TRUE(show->activeSelf());
    EXPECT_NEAR(showSprite->color.a, 0.08f, 1e-6f) << "first pass: 4 x the physics step";
    EXPECT_NEAR(showChild->color.a, 0.08f, 1e-6f) << "active descendants fade too";
    EXPECT_NEAR(hideSprite->color.a, 0.92f, 1e-6f);

    world.frames(1, 0.005f);  // no physics step in this frame
    EXPECT_NEAR(showSprite->color.a, 0.1f, 1e-6f) << "then 4 x the frame's time step";
    // 4 x 0.05 adds 0.2 to the 0.1 reached so far.
    world.frames(1, 0.05f);
    EXPECT_NEAR(showSprite->color.a, 0.3f, 1e-6f);
    EXPECT_NEAR(hideSprite->color.a, 0.7f, 1e-6f);
    EXPECT_EQ(showSprite->color.r, 0.5f) << "red, green and blue stay";
    EXPECT_EQ(showSprite->color.b, 0.75f);
    EXPECT_EQ(hiddenSprite->color.a, 0) << "inactive descendants are left alone";

    // The remaining 0.7 needs nine frames at 0.08 each, so 40 leave ample room. The last pass
    // would overshoot 1, hence the exact comparison after it.
    steps(40);
    EXPECT_EQ(showSprite->color.a, 1.0f) << "lands exactly on the end";
    EXPECT_EQ(hideSprite->color.a, 0.0f);
    EXPECT_TRUE(hide->activeSelf()) << "the faded-out group stays active";
    EXPECT_EQ(ended, 3) << "one notification per sprite";
}

TEST_F(DarkTest, ExitReversesFromWhereTheFadesStand) {
    place(*m, kInside);
    steps(3);  // 0.08 per frame
    ASSERT_NEAR(showSprite->color.a, 0.24f, 1e-6f);
    place(*m, kOutside);
    steps(1);
    EXPECT_FALSE(camera->activeSelf());
    EXPECT_TRUE(show->activeSelf());
    EXPECT_NEAR(showSprite->color.a, 0.16f, 1e-6f)
        << "the entry fade stopped, the exit fade took over";
    // Hide stood at 1 - 0.24 = 0.76 when the hero left, and one pass back adds 0.08.
    EXPECT_NEAR(hideSprite->color.a, 0.84f, 1e-6f);
    EXPECT_EQ(ended, 0) << "stopped fades raise nothing";

    place(*m, kInside);
    steps(1);
    EXPECT_NEAR(showSprite->color.a, 0.24f, 1e-6f) << "a new entry starts from the current alpha";
    steps(1);
    // Had the stopped exit fade still been running, its -0.08 would have cancelled the +0.08 and
    // left the alpha at 0.24.
    EXPECT_NEAR(showSprite->color.a, 0.32f, 1e-6f) << "only one fade per sprite runs";
}

TEST_F(DarkTest, BothHeroCollidersEnteringRunTheEntryTwice) {
    // The constructor's hero has one collider, so the test starts over in a fresh scene. From here
    // on it must use its own hero and zone, since the fixture's object pointers belong to the
    // unloaded scene.
    world.engine.unloadScene();
    scene = &world.scene();
    game::Move2& both = hero(kOutside, HeroColliders::both);
    auto& z = zone<game::Dark>("Room", {0, 0, 0}, {2, 2});
    engine::SceneObject& group = object("Show");
    auto* s = sprite(group, 0);
    // Hide, the camera and the end listener are left unset on this zone; the entry has to work
    // with Show alone.
    z.Show = &group;
    steps(2);
    place(both, kInside);
    steps(1);
    EXPECT_NEAR(s->color.a, 0.16f, 1e-6f)
        << "each entry's first pass ran; the second restarted from 0.08";
    steps(1);
    // One further pass of 0.08. Two fades running side by side would have given 0.32.
    EXPECT_NEAR(s->color.a, 0.24f, 1e-6f);
}

// One long sequence on a single object: the expected counts and alphas build on the calls before
// them, so the order of the steps matters.
TEST_F(DarkTest, OperationsFromSceneData) {
    engine::SceneObject& extra = object("Extra");
    auto* s = sprite(extra, 0);
    extra.setActive(false);
    dark->FadeInObject(&extra);
    EXPECT_TRUE(extra.activeSelf());
    // 30 frames at 0.08 make 2.4, more than a full fade from 0 to 1.
    steps(30);
    EXPECT_EQ(s->color.a, 1.0f);
    EXPECT_EQ(ended, 1);

    dark->FadeOutObject(&extra);
    steps(30);
    EXPECT_EQ(s->color.a, 0.0f);
    EXPECT_TRUE(extra.activeSelf());
    dark->FadeInObject(nullptr);
    dark->FadeOutObject(nullptr);
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 0) << "unset objects are skipped quietly";

    // StartMyRoutine: the entry reaction without stopping what runs.
    dark->FadeOutObject(&extra);  // at 0 already: ends in the call
    // One for the fade-in, one for the fade-out, and one for this call that had nothing left to
    // fade. The two calls with null added none.
    EXPECT_EQ(ended, 3);
    dark->FadeInObject(&extra);
    EXPECT_NEAR(s->color.a, 0.08f, 1e-6f)
        << "outside the physics step the first pass uses the frame's step";
    dark->StartMyRoutine();
    EXPECT_TRUE(camera->activeSelf());
    EXPECT_TRUE(show->activeSelf());
    // Both sprites had their first pass inside the call that started them, at 0.08, and this frame
    // brings each to 0.16. If StartMyRoutine stopped running fades, Extra would stay at 0.08.
    steps(1);
    EXPECT_NEAR(s->color.a, 0.16f, 1e-6f) << "the running fade goes on";
    EXPECT_NEAR(showSprite->color.a, 0.16f, 1e-6f);
}

// No frame runs in this test, so the single notification must come from within FadeInObject
// itself.
TEST_F(DarkTest, AFadeOfASpriteAlreadyAtItsEndEndsAtOnce) {
    showSprite->color.a = 1;
    // Activated by hand only to set the scene up as if an earlier fade-in had finished on the
    // parent.
    show->setActive(true);
    dark->FadeInObject(show);
    EXPECT_EQ(ended, 1) << "the parent at 1 ends in the call; the child at 0 fades";
}

}  // namespace
}  // namespace doors_test
