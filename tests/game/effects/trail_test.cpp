// Fading copies and the afterimage trail: the copy's name and place, its fade step by step
// (at once, then at each end of frame), the fixed step when made in a physics step, copies
// that go with their maker's object, lives at or below 0, and when Shift leaves a copy.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/material.h"
#include "engine/render/sorting_layers.h"
#include "game/effects/passive_glitch.h"
#include "game/effects/shift.h"
#include "tests/game/effects/glitch_fixture.h"

namespace glitch_test {
namespace {

using engine::Vec3;

// Moves a sprite called Runner through a test world and checks the fading copies left behind it.
// The trail component compares its object's position with a remembered one, leaves a copy when the
// two are far enough apart and then remembers the new place; the passive glitch makes its copies
// in physics steps instead. Both kinds lose alpha once when made and again at each end of frame,
// and go at the step after alpha has reached 0. Lives are therefore set long where copies are
// counted and short where the fade itself is traced.
class TrailTest : public GlitchWorld {
public:
    // Leaves the trail switched off, so a test chooses between setting isActive and calling
    // Activate, which measure from different places. The renderer field points at the latest
    // Runner and must not be used once that object is destroyed.
    game::Shift& trail(Vec3 at, float interval = 1, engine::SceneObject* parent = nullptr) {
        renderer = &sprite("Runner", at, parent);
        auto& s = *renderer->gameObject().addComponent<game::Shift>();
        s.interval = interval;
        return s;
    }
    /// The alpha of the only live copy, or -1 when there is none.
    float copyAlpha() const {
        // Two or more copies give -1 as well, so a test that reads an alpha here has to keep to a
        // single copy.
        auto made = copies("Runner");
        return made.size() == 1 ? made[0]->color.a : -1;
    }
    engine::SpriteRenderer* renderer = nullptr;
};

// A frame of 1/16 s is a quarter of the 0.25 s life, so each step takes 0.25. The first frame
// takes two steps, 0.75 on making and 0.5 at its end. Alpha is 0 after the third frame, and the
// end of the fourth removes the copy. The runner stands still after the first frame, so no second
// copy is made.
TEST_F(TrailTest, AShiftCopyFadesAtOnceThenAtEachEndOfFrame) {
    game::Shift& s = trail({1, 0, 0});
    s.isActive = true;  // switched on by the scene, not by Activate: measured from the origin
    s.lifeTime = 0.25f;
    std::vector<float> late;
    // The probe reads late in the frame, after the copy is made but before the end-of-frame step,
    // which is why its list runs one step behind the other.
    probe([&] { late.push_back(copyAlpha()); });
    std::vector<float> after;
    for (int i = 0; i < 5; ++i) {
        world.frames(1, 1.0f / 16);
        after.push_back(copyAlpha());
    }
    EXPECT_EQ(late, (std::vector<float>{0.75f, 0.5f, 0.25f, 0, -1})) << "seen late in each frame";
    EXPECT_EQ(after, (std::vector<float>{0.5f, 0.25f, 0, -1, -1}))
        << "seen after each frame: gone at the fourth end of frame";
}

TEST_F(TrailTest, AShiftCopyHasTheSpritesShapeButDefaultMaterialAndWhite) {
    // The destructor also runs when a failed ASSERT returns early, so the layers set here cannot
    // leak into later tests.
    struct Restore {  // the list is process-wide
        ~Restore() { engine::SortingLayers::setProject(engine::SortingLayers()); }
    } restore;
    auto loaded = engine::SortingLayers::fromJson(R"({"sortingLayers": ["Default", "Characters"]})", "layers.json");
    ASSERT_TRUE(loaded) << loaded.error;
    engine::SortingLayers::setProject(*loaded.value);
    engine::SceneObject& holder = object("Holder", {5, 0, 0});
    holder.transform().setLocalScale({2, 3, 1});
    game::Shift& s = trail({1, 1, 0}, 1, &holder);
    s.transform().setPosition({6, 1, 0});
    s.transform().setEulerAngles({0, 0, 45});
    renderer->color = {1, 0, 0, 0.5f};
    renderer->setSharedMaterial(engine::Material::create("Tinted"));
    renderer->flipY = true;
    renderer->setSortingLayerName("Characters");
    renderer->sortingOrder = -4;
    renderer->spriteSortPoint = engine::SpriteSortPoint::Pivot;
    // Activate remembers the position at the time of the call, x = 6. The move to 7 that follows
    // is what brings out the copy, and the copy stands at the new place.
    s.Activate(true);
    s.transform().setPosition({7, 1, 0});
    // A very short frame, so that the fade takes next to nothing from the copy before it is
    // inspected.
    world.frames(1, 0.001f);

    auto made = copies("Runner");
    ASSERT_EQ(made.size(), 1u);
    engine::SpriteRenderer& copy = *made[0];
    EXPECT_EQ(copy.gameObject().parent(), nullptr) << "at the scene's top level";
    EXPECT_EQ(copy.sharedMaterial, engine::Material::defaultSprite());
    EXPECT_EQ(copy.color.r, 1);
    EXPECT_EQ(copy.color.b, 1) << "opaque white, fading";
    EXPECT_EQ(copy.sprite, renderer->sprite);
    EXPECT_TRUE(copy.flipY);
    EXPECT_EQ(copy.sortingLayerName(), "Characters");
    EXPECT_EQ(copy.sortingOrder, -4);
    EXPECT_EQ(copy.spriteSortPoint, engine::SpriteSortPoint::Pivot);
    const Vec3 at = copy.transform().position();
    EXPECT_NEAR(at.x, 7, 1e-5f);
    EXPECT_NEAR(at.y, 1, 1e-5f);
    EXPECT_NEAR(copy.transform().eulerAngles().z, 45, 1e-3f);
    // Having no parent, the copy must carry the holder's scale of 2 by 3 in its own local scale to
    // look the same size.
    const Vec3 scale = copy.transform().localScale();
    EXPECT_NEAR(scale.x, 2, 1e-5f);
    EXPECT_NEAR(scale.y, 3, 1e-5f);
    // The next distance is measured from where this copy was left.
    EXPECT_EQ(s.previousPos, at);
}

// At interval 1 a distance of 0.05 leaves nothing and 0.15 leaves a copy. Switched on through
// isActive, the trail measures from the origin, so standing at 0.2 is enough. After Activate it
// measures from 0.2, so 0.25 is too near and 0.35 is not. At interval 0 the distance must still be
// above 0: staying at 0.001 adds no copy.
TEST_F(TrailTest, WhenShiftLeavesACopy) {
    struct Case {
        const char* name;
        Vec3 start;
        float interval;
        bool activate;
        std::vector<Vec3> moves;  // one position per frame after the first
        std::vector<size_t> copiesAfter;  // live copies after the first frame and each move
    } cases[] = {
        {"on from the scene, near the origin", {0.05f, 0, 0}, 1, false, {}, {0}},
        {"on from the scene, far from the origin", {0.2f, 0, 0}, 1, false, {}, {1}},
        {"activated: measured from where it was", {0.2f, 0, 0}, 1, true, {{0.25f, 0, 0}, {0.35f, 0, 0}}, {0, 0, 1}},
        {"interval 0: every frame it moved at all", {0, 0, 0}, 0, true,
         {{0.001f, 0, 0}, {0.001f, 0, 0}, {0.002f, 0, 0}}, {0, 1, 1, 2}},
        {"in 3D distance", {0, 0, 0}, 1, true, {{0, 0, 0.2f}}, {0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game::Shift& s = trail(c.start, c.interval);
        // Keeps the copies alive through all the moves, so the count grows with each one left.
        s.lifeTime = 100;
        if (c.activate)
            s.Activate(true);
        else
            s.isActive = true;
        std::vector<size_t> seen;
        steps(1);
        seen.push_back(copies("Runner").size());
        for (Vec3 p : c.moves) {
            s.transform().setPosition(p);
            steps(1);
            seen.push_back(copies("Runner").size());
        }
        EXPECT_EQ(seen, c.copiesAfter);
        // The copies go with the object that made them, so the next case starts from none.
        s.gameObject().destroy();
        steps(1);
    }
}

TEST_F(TrailTest, SwitchedOffItLeavesNone) {
    game::Shift& s = trail({1, 0, 0});
    s.Activate(true);
    s.Activate(false);
    s.transform().setPosition({3, 0, 0});
    steps(2);
    EXPECT_TRUE(copies("Runner").empty());
}

// With a life of 1 s, alpha falls by the seconds passed. Each copy loses 0.02 inside its physics
// step and 0.05 at the end of the frame, which leaves 0.93 for both.
TEST_F(TrailTest, ACopyMadeInAPhysicsStepFadesFirstByTheFixedStep) {
    renderer = &sprite("Runner");
    auto& p = *renderer->gameObject().addComponent<game::PassiveGlitch>();
    p.rgbColor = false;  // copies start at alpha 1
    p.glitchChance = 5;
    p.outEffect = true;
    p.speedBlink = 0.01f;
    p.lifeTime = 1;
    world.frames(1, 0.05f);  // two physics steps of 0.02 s, a copy in each
    auto made = copies("Runner");
    ASSERT_EQ(made.size(), 2u);
    EXPECT_NEAR(made[0]->color.a, 1 - 0.02f - 0.05f, 1e-5f);
    EXPECT_NEAR(made[1]->color.a, 1 - 0.02f - 0.05f, 1e-5f);
}

// The fades belong to the maker's object, not to the component being enabled. Disabling the
// component therefore lets them run on, while deactivating or destroying the object takes the
// copies away.
TEST_F(TrailTest, CopiesGoWhenTheirMakersObjectIsDeactivatedOrDestroyedNotWhenItIsDisabled) {
    enum class End { deactivate, destroy, disableComponent };
    struct Case {
        const char* name;
        End end;
        size_t copiesAfter;
    } cases[] = {{"deactivated", End::deactivate, 0},
                 {"destroyed", End::destroy, 0},
                 {"component disabled: the fades go on", End::disableComponent, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game::Shift& s = trail({1, 0, 0});
        engine::Ref<game::Shift> maker(&s);  // `s` itself dangles once destroyed
        s.isActive = true;
        s.lifeTime = 100;
        steps(1);
        ASSERT_EQ(copies("Runner").size(), 1u);
        if (c.end == End::deactivate) s.gameObject().setActive(false);
        if (c.end == End::destroy) s.gameObject().destroy();
        if (c.end == End::disableComponent) s.setEnabled(false);
        steps(1);
        EXPECT_EQ(copies("Runner").size(), c.copiesAfter);
        if (c.copiesAfter) {
            EXPECT_LT(copyAlpha(), 1);
            EXPECT_GT(copyAlpha(), 0.99f);
        }
        // What is left differs by case: a copy after disabling, the maker after disabling or
        // deactivating, neither after destroying. The reference reads as null for a destroyed
        // maker.
        for (auto* copy : copies("Runner")) copy->gameObject().destroy();
        if (maker) maker->gameObject().destroy();
        steps(1);
    }
}

// A life at or below 0 empties the alpha in the first step (whatever the time step) and the
// copy goes at the second; a negative life would otherwise brighten it for ever.
TEST_F(TrailTest, ALifeAtOrBelowZeroEndsTheCopyAtItsSecondStep) {
    struct Case {
        float lifeTime;
        // At time scale 0 the step lasts 0 s, yet the alpha must empty all the same.
        float timeScale;
    } cases[] = {{0, 1}, {-1, 1}, {0, 0}, {-0.5f, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "life " << c.lifeTime << ", time scale " << c.timeScale);
        world.time().timeScale = c.timeScale;
        game::Shift& s = trail({1, 0, 0});
        s.isActive = true;
        s.lifeTime = c.lifeTime;
        std::vector<float> late;
        auto& watcher = probe([&] { late.push_back(copyAlpha()); });
        steps(1);
        EXPECT_EQ(late, (std::vector<float>{0}));
        EXPECT_TRUE(copies("Runner").empty()) << "destroyed at the end of the frame";
        s.gameObject().destroy();
        // The probe writes into this case's list, so it has to go before the list does.
        watcher.gameObject().destroy();
        steps(1);
    }
    world.time().timeScale = 1;
}

// Both steps of such a copy fall in the frame that made it, so none is left over between frames
// however many are made.
TEST_F(TrailTest, PassiveCopiesWithANegativeLifeDoNotPileUp) {
    renderer = &sprite("Runner");
    auto& p = *renderer->gameObject().addComponent<game::PassiveGlitch>();
    p.glitchChance = 5;
    p.outEffect = true;
    p.speedBlink = 0.01f;
    p.lifeTime = -1;
    steps(20);
    EXPECT_TRUE(copies("Runner").empty());
}

}  // namespace
}  // namespace glitch_test
