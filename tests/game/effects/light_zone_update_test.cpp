// Light zones updating their shadows each step: direction and stretch, the fade with its sorting
// orders and the blob, `alfaBase` kept within 0..1, the facing rule, the animation the copies
// follow, and the earlier form's wall shadow.
#include <gtest/gtest.h>

#include <cmath>

#include "game/effects/my_shadow_try.h"
#include "game/effects/my_shadow_try_fix.h"
#include "tests/game/effects/shadow_reflection_fixture.h"

namespace effects_test {
namespace {

using engine::Vec2;
using engine::Vec3;

// Each test builds a light at the origin unless it moves it, puts characters named Tom or Hero
// around it, runs fixed steps and then finds the zone's copies by name. The floor copy is the
// character's name plus "ReflexShadow" and the wall copy is the name plus "ReflexWall", so a test
// must keep one character of a name in the scene at a time.
class LightZoneUpdateTest : public ShadowReflectionTest {
public:
    // Builds the main form unless the template argument asks for the earlier one. The fields are
    // set before the first step, so the zone never updates with other values. The 80 by 80 box
    // reaches 40 units each way, so a character stays inside even when it is well past
    // `maxDistance`.
    template <typename Zone = game::MyShadowTryFix>
    Zone& lightZone(float maxDistance, bool fade = true, bool onlyY = false) {
        auto& z = zone<Zone>("Light", {}, {80, 80});
        z.maxDistance = maxDistance;
        z.alfaFromDistance = fade;
        z.alfaFromDistanceOnlyY = onlyY;
        return z;
    }
    engine::SpriteRenderer& floorOf(const std::string& name) {
        auto* s = partOf<engine::SpriteRenderer>(name + "ReflexShadow");
        EXPECT_NE(s, nullptr);
        return *s;
    }
    engine::SpriteRenderer& wallOf(const std::string& name) {
        auto* s = partOf<engine::SpriteRenderer>(name + "ReflexWall");
        EXPECT_NE(s, nullptr);
        return *s;
    }
    // Reads the facing from the copy's own controller, not the character's, since the zone writes
    // a turned value there. The copy must have a controller, so this suits characters that carry
    // one.
    static Vec2 facing(const engine::SpriteRenderer& copy) {
        auto* a = copy.getComponent<engine::AnimationController>();
        return {a->getFloat("moveX"), a->getFloat("moveY")};
    }
};

TEST_F(LightZoneUpdateTest, FadeAlphaAndSortingOrders) {
    // The zone at the origin, the fade along y only, characters straight above the light.
    struct Case {
        const char* name;
        float y;
        float alfaBase;
        float alpha;
        int order;
    };
    // With t = 1 - y / 16 held at 0 or above, alpha is 0.8 t - alfaBase and the order is 13 minus
    // alpha x 10, rounded with halves going to the even number. At y = 11, t = 0.3125 and alpha =
    // 0.25, so 2.5 becomes 2 and the order is 11. The last row has a stretch below 1, about 0.106,
    // so alpha is that stretch / 2.5 - 0.05 and `alfaBase` plays no part.
    const Case cases[] = {
        {"alpha x 10 = 2.5 rounds to 2", 11, 0, 0.25f, 11},
        {"alpha x 10 = 3.5 rounds to 4", 8, 0.05f, 0.35f, 9},
        {"alpha x 10 = -0.5 rounds to 0", 20, 0.05f, -0.05f, 13},
        {"alpha x 10 = -2", 20, 0.2f, -0.2f, 15},
        {"at maxDistance exactly", 16, 0.2f, -0.2f, 15},
        {"close to the light the stretch decides", 0, 0.5f, (2 - 1.9f * (1 - 0.05f / 16)) / 2.5f - 0.05f, 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The copies are found by name, so the last case's scene must go first or its "Tom" could
        // be found instead. The `scene` pointer has to be taken again because the old one belonged
        // to the unloaded scene.
        world.engine.unloadScene();
        scene = &world.scene();
        auto& light = lightZone(16, true, true);
        light.alfaBase = c.alfaBase;
        Character n = npc("Tom", {0, c.y, 0}, true);
        steps(1);
        engine::SpriteRenderer& floor = floorOf("Tom");
        EXPECT_FLOAT_EQ(floor.color.a, c.alpha);
        EXPECT_EQ(floor.sortingOrder, c.order);
        EXPECT_EQ(floor.color.r, 0) << "black stays black";
        EXPECT_EQ(n.blob->color, floor.color) << "the blob takes the same colour";
        EXPECT_EQ(n.blob->sortingOrder, c.order);
        EXPECT_EQ(wallOf("Tom").color, floor.color);
        // The wall copy shares the floor copy's colour but not its order, which stays 13 whatever
        // the alpha is.
        EXPECT_EQ(wallOf("Tom").sortingOrder, 13);
    }
}

TEST_F(LightZoneUpdateTest, TheBlobIsTheDirectChildShadowFoundAtEntry) {
    lightZone(6);
    Character n = npc("Tom", {0, 3, 0}, true);
    // This sprite hangs below the blob, so it is two levels under the character. A search through
    // all descendants would find it, and a search of direct children does not.
    engine::SceneObject& deep = object("Shadow", {0, 3, 0}, &n.blob->gameObject());
    auto* deepSprite = deep.addComponent<engine::SpriteRenderer>();
    steps(1);
    ASSERT_NE(n.blob->color.a, 0.5f) << "the direct child took the fade";
    EXPECT_EQ(deepSprite->color, engine::Color::white()) << "a grandchild of that name is no blob";

    // A child named "Shadow" made after the entry is not looked up; the recorded blob follows.
    n.blob->gameObject().setName("Old shadow");
    // After the rename this is the one direct child called "Shadow". If the zone searched by name
    // on each step it would now colour this sprite and leave the real blob behind.
    engine::SceneObject& later = object("Shadow", {0, 3, 0}, n.object);
    auto* laterSprite = later.addComponent<engine::SpriteRenderer>();
    // Moving from 3 to 2 units gives the fade a new distance and a new stretch to work from, so
    // the blob is compared with a colour worked out after the rename.
    place(n, {0, 2, 0});
    steps(1);
    EXPECT_EQ(n.blob->color, floorOf("Tom").color);
    EXPECT_EQ(laterSprite->color, engine::Color::white());
}

TEST_F(LightZoneUpdateTest, ALengthFactorOfExactlyOneTakesTheDistanceFormula) {
    // The stretch is measured 0.05 higher than the fade, so at y = 0.85 it sees 0.9 and L = 2 -
    // 1.9 (1 - 0.9 / 1.9) = 1. The distance formula then gives about 0.342 and the stretch formula
    // would give 0.35, far enough apart to show which side of the limit L = 1 belongs to.
    auto& light = lightZone(1.9f);
    light.alfaBase = 0.1f;
    npc("Tom", {0, 0.85f, 0});
    steps(1);
    engine::SceneObject* floor = live("TomReflexShadow");
    ASSERT_NE(floor, nullptr);
    ASSERT_EQ(floor->transform().localScale().y, 1.0f) << "the set-up gives L = 1 exactly";
    const float t = 1 - 0.85f / 1.9f;
    EXPECT_FLOAT_EQ(floorOf("Tom").color.a, 0.8f * t - 0.1f);
    EXPECT_NE(floorOf("Tom").color.a, 1 / 2.5f - 0.05f);
}

TEST_F(LightZoneUpdateTest, AlfaBaseIsClampedAndStoredBackByAFadingUpdate) {
    for (float base : {1.7f, -0.3f}) {
        for (bool fade : {true, false}) {
            SCOPED_TRACE(testing::Message() << "alfaBase " << base << " fade " << fade);
            world.engine.unloadScene();
            scene = &world.scene();
            auto& light = lightZone(6, fade);
            light.alfaBase = base;
            npc("Tom", {0, 3, 0});
            steps(1);
            // With the fade on, 1.7 is stored back as 1 and -0.3 as 0. With it off the field is
            // left as it was set, so the clamp belongs to the fade and not to the step as a whole.
            EXPECT_EQ(light.alfaBase, fade ? engine::clamp01(base) : base);
        }
    }
}

TEST_F(LightZoneUpdateTest, WithoutTheFadeShadowsStayTransparentWhileTheRestRuns) {
    auto& light = lightZone(6, false);
    light.alfaBase = 0.5f;
    Character n = npc("Tom", {3, 0, 0}, true);
    // Taken before any step, so the later comparison shows that the zone did not touch the blob at
    // all while the fade was off.
    const engine::Color blob = n.blob->color;
    // A facing of (1, 0) with the light to the left gives the copies (0, -1). Without a facing set
    // here, the last check could not tell a zone that writes the facing from one that does not.
    n.animator->setFloat("moveX", 1);
    steps(2);
    engine::SpriteRenderer& floor = floorOf("Tom");
    engine::SpriteRenderer& wall = wallOf("Tom");
    EXPECT_EQ(floor.color, engine::Color::clear());
    EXPECT_EQ(wall.color, engine::Color::clear());
    EXPECT_EQ(floor.sortingOrder, 1);
    EXPECT_EQ(wall.sortingOrder, 13);
    EXPECT_EQ(n.blob->color, blob) << "the blob keeps its own look";
    EXPECT_EQ(n.blob->sortingOrder, -3);
    // Rotation, stretch, wall placement and animation still run.
    EXPECT_NEAR(floor.transform().eulerAngles().z, 270, 1e-3f) << "a = -90 right of the light";
    // The stretch uses the offset (3, 0.05), whose length is just over 3, so L is about 1.05. It
    // is still worked out although no fade reads it.
    EXPECT_NEAR(floor.transform().localScale().y, 2 - 1.9f * (1 - std::hypot(3.0f, 0.05f) / 6),
                1e-5f);
    EXPECT_NE(wall.transform().position().x, 3);
    EXPECT_NE(facing(floor), Vec2{});
}

TEST_F(LightZoneUpdateTest, TheFloorShadowPointsFromTheLightThroughTheCharacter) {
    struct Case {
        Vec3 at;
        float angle;  // euler z in [0, 360)
    };
    // Angles count counter-clockwise from straight up, so a character to the left of the light
    // gives 90 and one to the right gives 270. Exactly on the light there is no direction, and the
    // result is the same 270 as on the right.
    for (Case c : {Case{{0, 5, 0}, 0}, Case{{-5, 0, 0}, 90}, Case{{0, -5, 0}, 180},
                   Case{{5, 0, 0}, 270}, Case{{0, 0, 0}, 270}}) {
        SCOPED_TRACE(testing::Message() << c.at.x << ", " << c.at.y);
        world.engine.unloadScene();
        scene = &world.scene();
        lightZone(6);
        npc("Tom", c.at);
        steps(1);
        float z = floorOf("Tom").transform().eulerAngles().z;
        // An upright shadow may come back as 359.9999 instead of 0. Adding 1, wrapping at 360 and
        // taking 1 off turns that into -0.0001, while 90, 180 and 270 stay as they are.
        EXPECT_NEAR(std::fmod(z + 1, 360.0f) - 1, c.angle, 1e-3f);
    }
}

TEST_F(LightZoneUpdateTest, TheFacingRule) {
    constexpr float c = 0.70710677f;
    // q(0.6, 0.8) and q(-0.6, 0.8), turned 45 degrees counter-clockwise.
    const Vec2 q{0.6f * c - 0.8f * c, 0.6f * c + 0.8f * c};
    const Vec2 qm{-0.6f * c - 0.8f * c, -0.6f * c + 0.8f * c};
    struct Case {
        const char* name;
        Vec3 at;  // the character; the light is at the origin
        Vec2 m;
        Vec2 expected;
    };
    // Here r is m turned into a unit vector that points against m when |m| is 1, along it when |m|
    // is 0.5, and is zero at 1/sqrt(2). Row 1 gives (r.x, r.y) with x negated when the light is
    // below; row 2 gives (r.y, r.x) with the first part negated when the light is to the right. At
    // the light, m = (1, 0) gives r = (-1, 0), so row 2's (0, -1) differs from what row 1 could
    // give.
    const Case cases[] = {
        {"at the light: rows 1 and 2 hold, row 2 decides", {0, 0, 0}, {1, 0}, {0, -1}},
        {"light above (row 1, d.y > 0): r = -m for |m| = 1", {0, -5, 0}, {0.6f, 0.8f}, {-0.6f, -0.8f}},
        {"light below (row 1, d.y < 0)", {0, 5, 0}, {0.6f, 0.8f}, {0.6f, -0.8f}},
        {"light to the left (row 2, d.x < 0)", {5, 0, 0}, {0.6f, 0.8f}, {-0.8f, -0.6f}},
        {"light to the right (row 2, d.x > 0)", {-5, 0, 0}, {0.6f, 0.8f}, {0.8f, -0.6f}},
        {"|m| = 1/sqrt(2) gives r = 0", {0, -5, 0}, {0.5f, 0.5f}, {0, 0}},
        {"short m keeps its direction", {0, -5, 0}, {0.3f, 0.4f}, {0.6f, 0.8f}},
        {"row 3: light up and right", {-3, -3, 0}, {0.6f, 0.8f}, {-q.x, q.y}},
        {"row 4: light up and left", {3, -3, 0}, {0.6f, 0.8f}, qm},
        {"row 5: light down and left", {3, 3, 0}, {0.6f, 0.8f}, q},
        {"row 6: light down and right", {-3, 3, 0}, {0.6f, 0.8f}, {-qm.x, qm.y}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        world.engine.unloadScene();
        scene = &world.scene();
        lightZone(6);
        Character n = npc("Tom", k.at);
        n.animator->setFloat("moveX", k.m.x);
        n.animator->setFloat("moveY", k.m.y);
        steps(1);
        // Floor and wall copies must show the same facing, so both are held to one expected value.
        for (engine::SpriteRenderer* copy : {&floorOf("Tom"), &wallOf("Tom")}) {
            Vec2 f = facing(*copy);
            EXPECT_NEAR(f.x, k.expected.x, 1e-6f) << copy->gameObject().name();
            EXPECT_NEAR(f.y, k.expected.y, 1e-6f) << copy->gameObject().name();
        }
    }
}

TEST_F(LightZoneUpdateTest, WhenNoRowHoldsTheCopiesKeepTheirFacing) {
    // The light at (0.35, 0.9, 0.2598) from the character: d = (0.35, 0.9) exactly.
    auto& light = lightZone(6);
    // The z part brings the offset's length to 1, since 0.1225 + 0.81 + 0.0675 = 1, so x and y are
    // already the direction's parts. That puts d right on the limits of the rows, where none of
    // them holds.
    light.transform().setPosition({0.35f, 0.9f, 0.259807676f});
    // The first step is taken well below the light, where row 1 holds, so that the copies have a
    // known facing of (-0.6, -0.8) to keep.
    Character n = npc("Tom", {0, -5, 0});
    n.animator->setFloat("moveX", 0.6f);
    n.animator->setFloat("moveY", 0.8f);
    steps(1);
    ASSERT_NEAR(facing(floorOf("Tom")).x, -0.6f, 1e-6f);
    place(n, {0, 0, 0});
    // The new facing would turn the copies to (1, 0) by row 1 or give (0, 1) by row 2, so values
    // that stay put can be told from values worked out afresh.
    n.animator->setFloat("moveX", -1);
    n.animator->setFloat("moveY", 0);
    steps(1);
    EXPECT_NEAR(facing(floorOf("Tom")).x, -0.6f, 1e-6f) << "the step before's values";
    EXPECT_NEAR(facing(floorOf("Tom")).y, -0.8f, 1e-6f);
    EXPECT_NEAR(facing(wallOf("Tom")).y, -0.8f, 1e-6f);
}

TEST_F(LightZoneUpdateTest, CopiesFollowSpeedMovingAndDashOnlyFromTheHero) {
    lightZone(6);
    Character h = hero({1, 0, 0});
    Character n = npc("Tom", {-1, 0, 0});
    for (Character* c : {&h, &n}) {
        c->animator->setBool("moving", true);
        // Both characters get the flag, so a copy of Tom without "Dash" shows that the zone left
        // it out on purpose, not that there was nothing to pass on.
        c->animator->setBool("Dash", true);
        c->animator->setSpeed(0.5f);
    }
    steps(1);
    for (const char* name : {"HeroReflexShadow", "HeroReflexWall", "TomReflexShadow", "TomReflexWall"}) {
        SCOPED_TRACE(name);
        auto* a = partOf<engine::AnimationController>(name);
        ASSERT_NE(a, nullptr);
        EXPECT_TRUE(a->getBool("moving"));
        EXPECT_EQ(a->speed(), 0.5f);
        EXPECT_EQ(a->getBool("Dash"), std::string(name).starts_with("Hero"));
    }
}

TEST_F(LightZoneUpdateTest, TheMainFormPlaysItsOwnStateTheEarlierFormTheCharacters) {
    for (bool earlier : {false, true}) {
        SCOPED_TRACE(earlier ? "MyShadowTry" : "MyShadowTryFix");
        world.engine.unloadScene();
        scene = &world.scene();
        if (earlier)
            lightZone<game::MyShadowTry>(6);
        else
            lightZone<game::MyShadowTryFix>(6);
        // At x = 100 the character is outside the box, which ends at 40. The first step lets its
        // animator settle in "Wave" with no copies made, and moving it to y = -3 then makes it
        // enter.
        Character n = npc("Tom", {100, 0, 0});
        // Speed 0 freezes the time at 2.25, so the copies can be compared exactly however many
        // steps pass. A time above 1 also shows that whole loops are not cut off, which would
        // leave 0.25.
        n.animator->setSpeed(0);
        n.animator->play("Wave", 0, 2.25f);
        n.animator->setFloat("moveX", 0.6f);
        n.animator->setFloat("moveY", 0.8f);
        steps(1);
        place(n, {0, -3, 0});
        steps(2);
        for (const char* name : {"TomReflexShadow", "TomReflexWall"}) {
            auto* a = partOf<engine::AnimationController>(name);
            ASSERT_NE(a, nullptr);
            EXPECT_EQ(a->currentStateName(), earlier ? "Wave" : "Idle") << name;
            EXPECT_EQ(a->currentStateNormalisedTime(), 2.25f) << name << ": taken as read";
            // At this place, with the light above, the main form's row 1 gives the same (-0.6,
            // -0.8), so the check would not tell the two forms apart. It is made for the earlier
            // form, whose rule is a plain negation.
            if (earlier) {
                EXPECT_EQ(a->getFloat("moveX"), -0.6f) << "the character's facing negated";
                EXPECT_EQ(a->getFloat("moveY"), -0.8f);
            }
        }
    }
}

TEST_F(LightZoneUpdateTest, TheEarlierFormsWallShadow) {
    struct Case {
        const char* name;
        Vec3 at;
        Vec3 position;
        float angle;  // euler z, -180..180
        Vec3 scale;
    };
    // Half the distance is 2.5, which is cut to 1 and leaves 0, so the far rows have the full
    // scale of 1.5 by 1.5.
    const float far = engine::clamp01(1 - std::min(0.5f * 5.0f, 1.0f));  // k' = 0 at 5 units
    // At (0.5, 0.5) the distance is about 0.707, so this is about 0.646 and the scale shrinks to
    // about 1.18 by 0.59.
    const float nearK = 1 - 0.5f * std::sqrt(0.5f);                       // at (0.5, 0.5)
    // The wall copy goes to 1.5 times the character's x and drops by an eighth of |x|: (3, 4)
    // becomes (4.5, 3.625). The lean is held within 20 degrees either way. Level with the light or
    // below it the scale is zero, so the copy is still placed and coloured but has no size.
    const Case cases[] = {
        {"above and right: leans at most 20", {3, 4, 0}, {4.5f, 4 - 0.375f, 0}, -20,
         {1.5f - 0.5f * far, 1.5f - 1.4f * far, 1}},
        {"above and left: leans at most 20", {-3, 4, 0}, {-4.5f, 4 - 0.375f, 0}, 20,
         {1.5f - 0.5f * far, 1.5f - 1.4f * far, 1}},
        {"straight above: upright", {0, 5, 0}, {0, 5, 0}, 0, {1.5f, 1.5f, 1}},
        {"close above", {0.5f, 0.5f, 0}, {0.75f, 0.5f - 0.0625f, 0}, -20,
         {1.5f - 0.5f * nearK, 1.5f - 1.4f * nearK, 1}},
        {"level with the light", {4, 0, 0}, {6, -0.5f, 0}, -20, {0, 0, 0}},
        {"below the light: a = -180 held at -20", {0, -4, 0}, {0, -4, 0}, -20, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world.engine.unloadScene();
        scene = &world.scene();
        auto& light = lightZone<game::MyShadowTry>(10);
        light.alfaBase = 0.1f;
        npc("Tom", c.at);
        steps(1);
        engine::Transform& wall = wallOf("Tom").transform();
        Vec3 p = wall.position();
        EXPECT_NEAR(p.x, c.position.x, 1e-4f);
        EXPECT_NEAR(p.y, c.position.y, 1e-4f);
        EXPECT_NEAR(p.z, 0, 1e-6f);
        float z = wall.eulerAngles().z;
        // Euler angles come back from 0 to 360, so a lean of -20 reads as 340 and is brought back
        // into the signed range of the table.
        EXPECT_NEAR(z > 180 ? z - 360 : z, c.angle, 1e-3f);
        Vec3 s = wall.localScale();
        EXPECT_NEAR(s.x, c.scale.x, 1e-5f);
        EXPECT_NEAR(s.y, c.scale.y, 1e-5f);
        EXPECT_NEAR(s.z, c.scale.z, 1e-5f);
        // Its own fade: 0.9 (1 - distance to its new place / 10) - alfaBase.
        const float d = std::hypot(c.position.x, c.position.y);
        EXPECT_NEAR(wallOf("Tom").color.a, 0.9f * (1 - engine::clamp01(d / 10)) - 0.1f, 1e-5f);
        EXPECT_EQ(wallOf("Tom").sortingOrder, 13);
    }
}

TEST_F(LightZoneUpdateTest, AZoneWithoutADistanceFadesAsIfItWereTiny) {
    // Dividing by a zero `maxDistance` could give infinity or NaN and spread into the colour and
    // scale. The zone must take the character as fully out of reach instead, so alpha is 0.8 x 0 -
    // 0.2 and the stretch is 2 - 1.9 x 0.
    auto& light = lightZone(0);
    light.alfaBase = 0.2f;
    npc("Tom", {0, 1, 0});
    steps(1);
    EXPECT_EQ(floorOf("Tom").color.a, -0.2f) << "t = 0 and L = 2, no NaN";
    EXPECT_EQ(floorOf("Tom").transform().localScale().y, 2.0f);
}

}  // namespace
}  // namespace effects_test
