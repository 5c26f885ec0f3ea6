// The house entrance, the hiding zone, the proximity text and the toggle trigger.
#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/world/enter_trigger.h"
#include "game/world/npc_visible_fix.h"
#include "game/world/toggle_trigger.h"
#include "game/world/visiable_text.h"
#include "tests/game/doors/doors_fixture.h"

namespace doors_test {
namespace {

using engine::LogLevel;
using engine::Vec3;

class AreaTriggersTest : public DoorsTest {};

// Compares the distance to the entrance's line on entry and on leaving. In the first case it
// shrinks from 1.75 to 0.1, so in; in the second it grows from 0.75 to 2.2, so out; in the third
// it changes by only 0.07, so nothing fires. A sideways entrance does the same with x, and the
// jump to y = 3 in the last case does not matter.
TEST_F(AreaTriggersTest, EnterTriggerDecidesInOrOutWhenTheSensorLeaves) {
    struct Case {
        const char* name;
        bool vertical;
        Vec3 entered, left;
        int in, out;
    };
    // The entrance stands at the origin; its box is offset to (0, -1) (or (-1, 0)), 1 x 1.
    const Case cases[] = {
        {"walking toward the entrance's line goes in", true, {0, -1.75f, 0}, {0, -0.1f, 0}, 1, 0},
        {"walking away from it goes out", true, {0, -0.75f, 0}, {0, -2.2f, 0}, 0, 1},
        {"turning back within 0.1 of the entry fires nothing",
         true,
         {0, -1.75f, 0},
         {0, -1.82f, 0},
         0,
         0},
        {"sideways entrance compares x", false, {-1.75f, 0, 0}, {-0.1f, 0, 0}, 1, 0},
        {"sideways entrance ignores y", false, {-0.75f, 0, 0}, {-2.2f, 3, 0}, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets an empty scene, and the fixture's scene pointer has to be set again
        // because the old scene is gone.
        world.engine.unloadScene();
        scene = &world.scene();
        // A capture for each case; counts from a shared one would add up over the loop.
        engine::LogCapture lines;
        // The hero starts clear of the box and exists before the entrance does, as the entrance
        // needs a player when it starts.
        game::Move2& m = hero({5, 5, 0}, HeroColliders::sensor);
        auto& entrance = zone<game::EnterTrigger>("Entrance", {0, 0, 0});
        entrance.getComponent<engine::BoxCollider>()->setOffset(c.vertical ? engine::Vec2{0, -1}
                                                                           : engine::Vec2{-1, 0});
        entrance.verticalTransition = c.vertical;
        int in = 0, out = 0;
        entrance.onEnter.addListener([&] { ++in; });
        entrance.onExit.addListener([&] { ++out; });
        steps(2);
        place(m, c.entered);
        // The entry has to be seen in a step of its own. Two placements without a step between
        // them would jump past the box.
        steps(1);
        place(m, c.left);
        steps(1);
        EXPECT_EQ(in, c.in);
        EXPECT_EQ(out, c.out);
        EXPECT_EQ(lines.count(LogLevel::Info, "Игрок вошел в дом"), c.in);
        EXPECT_EQ(lines.count(LogLevel::Info, "Игрок вышел из дома"), c.out);
    }
}

// The entrance has already started when the hero appears, and it does not look for a player again
// later.
TEST_F(AreaTriggersTest, EnterTriggerWithoutAPlayerWhenItStartsIgnoresCrossings) {
    auto& entrance = zone<game::EnterTrigger>("Entrance", {0, 0, 0});
    int events = 0;
    entrance.onEnter.addListener([&] { ++events; });
    entrance.onExit.addListener([&] { ++events; });
    steps(2);
    game::Move2& m = hero({5, 5, 0}, HeroColliders::sensor);
    steps(1);
    place(m, {0, 0.6f, 0});
    steps(1);
    // The distance grows from 0.6 to 3, which would count as going out if the entrance knew the
    // player.
    place(m, {0, 3, 0});
    steps(1);
    EXPECT_EQ(events, 0);
}

// Turns off only the renderer of what stands in the zone, not the object, and turns it on again
// when it leaves.
TEST_F(AreaTriggersTest, NpcVisibleFixHidesWhateverStandsInside) {
    zone<game::NpcVisibleFix>("Hideout", {0, 0, 0}, {2, 2});
    engine::SceneObject& npc = object("Npc", {5, 0, 0});
    character(npc);
    auto* sprite = npc.getComponent<engine::SpriteRenderer>();
    engine::SceneObject& crate = object("Crate", {-5, 0, 0});
    auto* body = crate.addComponent<engine::Body2D>();
    // A kinematic body is not moved by gravity or contacts, so the crate stays where place() puts
    // it.
    body->setBodyType(engine::BodyType::Kinematic);
    crate.addComponent<engine::BoxCollider>();
    steps(2);
    place(npc, {0, 0, 0});
    // Inside the 2 x 2 zone along with the npc, but with no sprite to hide.
    place(crate, {0, 0.5f, 0});
    steps(1);
    EXPECT_FALSE(sprite->enabled());
    place(npc, {5, 0, 0});
    place(crate, {-5, 0, 0});
    steps(1);
    EXPECT_TRUE(sprite->enabled());
    EXPECT_EQ(log.count(LogLevel::Warning) + log.count(LogLevel::Error), 0)
        << "an object without a sprite is ignored";
}

// Builds a sign whose text fades with the hero's distance and depends on a second picture, the
// reference, being visible.
class VisiableTextTest : public DoorsTest {
public:
    /// The sign at the origin: circle radius 1 at scale (2, 1.5), so r = 2.
    void makeSign(HeroColliders colliders = HeroColliders::both) {
        // Created before the sign is switched on, since the sign looks for the player, and well
        // outside its circle.
        m = &hero({10, 0, 0}, colliders);
        engine::SceneObject& ref = object("Picture");
        reference = ref.addComponent<engine::SpriteRenderer>();
        // Exactly the lowest alpha at which the reference counts as visible; the case with 0.76
        // below hides the text.
        reference->color.a = 0.77f;
        engine::SceneObject& label = object("Label");
        text = label.addComponent<engine::Text>();
        text->color = {0.2f, 0.4f, 0.6f, 1};
        sign = &object("Sign");
        sign->setActive(false);  // onCreate runs once the fields are set, as in a loaded scene
        sign->transform().setLocalScale({2, 1.5f, 1});
        sign->addComponent<engine::CircleCollider>()->setRadius(1);
        visiable = sign->addComponent<game::VisiableText>();
        visiable->targetSpriteRenderer = reference;
        visiable->targetText = text;
        sign->setActive(true);
        steps(1);
    }

    // Null until makeSign() has run, so a test that uses these calls it first.
    game::Move2* m = nullptr;
    engine::SpriteRenderer* reference = nullptr;
    engine::Text* text = nullptr;
    engine::SceneObject* sign = nullptr;
    game::VisiableText* visiable = nullptr;
};

// The expected values follow 1.23 - distance / r with r = 2, capped at 1: at distance 1 that is
// 1.23 - 0.5 = 0.73, at 2.2 it is 1.23 - 1.1 = 0.13, and the centre is capped from 1.23 to 1. In
// the last three cases one condition fails and the alpha is 0, however near the hero is.
TEST_F(VisiableTextTest, AlphaFollowsTheDistanceWhileTheReferenceShowsAndNobodyTalks) {
    makeSign();
    EXPECT_EQ(text->color.a, 0) << "hidden on creation";
    EXPECT_TRUE(sign->getComponent<engine::CircleCollider>()->isTrigger());
    struct Case {
        const char* name;
        float distance;
        float referenceAlpha;
        bool referenceActive;
        bool talking;
        float alpha;
    };
    const Case cases[] = {
        {"at the centre", 0, 0.77f, true, false, 1},
        {"half a radius out", 1, 0.9f, true, false, 0.73f},
        {"near the rim", 2.2f, 1, true, false, 0.13f},
        {"reference just below 0.77", 0, 0.76f, true, false, 0},
        {"reference object inactive", 0, 1, false, false, 0},
        {"a conversation runs", 0, 1, true, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reference->color.a = c.referenceAlpha;
        reference->gameObject().setActive(c.referenceActive);
        if (c.talking) ASSERT_TRUE(runtime.startConversation("Pelk/Walk"));
        place(*m, {c.distance, 0, 0});
        steps(1);
        // Holds in the cases with alpha 0 too: a hidden text does not mean that the hero has left.
        EXPECT_TRUE(visiable->isPlayerInside());
        EXPECT_NEAR(text->color.a, c.alpha, 1e-5f);
        EXPECT_EQ(text->color.r, 0.2f) << "only the alpha changes";
        // Ended here, or the running conversation would keep the text hidden from then on.
        if (c.talking) runtime.stopConversation();
    }
    place(*m, {10, 0, 0});
    steps(1);
    EXPECT_FALSE(visiable->isPlayerInside());
    EXPECT_EQ(text->color.a, 0) << "leaving hides the text";
}

// Being inside is one flag and not a count of colliders, so the solid box leaving clears it
// although the sensor is still in the circle.
TEST_F(VisiableTextTest, TheFirstHeroColliderToLeaveHidesTheText) {
    makeSign();
    place(*m, {0, 0, 0});
    steps(1);
    ASSERT_EQ(text->color.a, 1);
    // The sensor (radius 0.3) still overlaps the circle of radius 2; the solid box (half size 0.2)
    // does not.
    place(*m, {2.25f, 0, 0});
    steps(1);
    EXPECT_FALSE(visiable->isPlayerInside());
    EXPECT_EQ(text->color.a, 0);
    // Gives the sensor, still overlapping, several steps in which it could wrongly set the flag
    // again.
    steps(3);
    EXPECT_EQ(text->color.a, 0) << "the sensor's stays change nothing until a new entry";
    place(*m, {0, 0, 0});
    steps(1);
    EXPECT_EQ(text->color.a, 1) << "the solid box entering again sets playerInside";
}

// Without a tagged player the sign reports it once, not in every step, and stays hidden. No circle
// is added here, so the one found below comes from the component.
TEST_F(VisiableTextTest, WithoutAPlayerItWarnsOnceAndNeverShows) {
    engine::SceneObject& ref = object("Picture");
    auto* picture = ref.addComponent<engine::SpriteRenderer>();
    engine::SceneObject& sign = object("Sign");
    sign.setActive(false);
    auto* v = sign.addComponent<game::VisiableText>();
    v->targetSpriteRenderer = picture;
    v->targetText = object("Label").addComponent<engine::Text>();
    sign.setActive(true);
    ASSERT_NE(sign.getComponent<engine::CircleCollider>(), nullptr)
        << "the circle it needs is added";
    // An untagged character at the origin; it must not be taken for the player.
    engine::SceneObject& npc = object("Npc", {0, 0, 0});
    character(npc);
    steps(3);
    EXPECT_EQ(log.count(LogLevel::Warning,
                        "VisiableText on 'Sign': no object tagged \"Player\" was found"),
              1);
    EXPECT_EQ(v->targetText->color.a, 0);
}

// The first step sends the toggle's own state, true. After that the argument alone picks the
// event, so TriggerEvent(false) sends false although the toggle is still on.
TEST_F(AreaTriggersTest, ToggleTriggerSendsTheToggleStateWhenItStartsAndOnEachCall) {
    engine::SceneObject& o = object("Switch");
    auto* toggle = o.addComponent<engine::Toggle>();
    // Set without notifying, so that no change event of the toggle mixes with what the trigger
    // sends.
    toggle->setIsOnWithoutNotify(true);
    auto* t = o.addComponent<game::ToggleTrigger>();
    std::vector<bool> sent;
    t->onTrueEvent.addListener([&] { sent.push_back(true); });
    t->onFalseEvent.addListener([&] { sent.push_back(false); });
    steps(1);
    t->TriggerEvent(false);
    t->TriggerEvent(true);
    EXPECT_EQ(sent, (std::vector<bool>{true, false, true}));
}

}  // namespace
}  // namespace doors_test
