// The three doors: counting character bodies in and out in different orders, Close and Open
// from scene data, the sounds, the sliding part's moves and the animation parameters.
#include <gtest/gtest.h>

#include <vector>

#include "game/world/door.h"
#include "game/world/door_move.h"
#include "game/world/my_animation_door.h"
#include "tests/game/doors/doors_fixture.h"

namespace doors_test {
namespace {

using engine::Vec3;

// The door zone is 2 by 2 around the origin. Both characters are placed on the same spot inside
// it, while outside they wait on opposite sides, 5 units away.
constexpr Vec3 kInside{0, 0, 0};
constexpr Vec3 kOutsideA{5, 0, 0};
constexpr Vec3 kOutsideB{-5, 0, 0};

// Tests build the door first and then call makeCharacters, which fills a and b. Both pointers are
// null until then and belong to the scene that is current at that time.
class DoorTest : public DoorsTest {
public:
    /// Two NPC bodies standing outside the door.
    void makeCharacters() {
        a = &object("A", kOutsideA);
        character(*a);
        b = &object("B", kOutsideB);
        character(*b);
    }
    // Any letter but 'A' means B, including the blank used by the Close and Open steps, which do
    // not look at the character.
    engine::SceneObject* who(char c) const { return c == 'A' ? a : b; }
    /// A door zone at the origin with its controller and sound source beside it.
    template <typename D>
    D& door() {
        D& d = zone<D>("Door", kInside, {2, 2});
        // D is a template parameter, so the template keyword is needed before addComponent for the
        // call to parse.
        d.gameObject().template addComponent<engine::AnimationController>()->setAsset(
            controllerAsset());
        // Keeps the source silent at creation, so that whatever is heard later was started by the
        // door.
        d.gameObject().template addComponent<engine::SoundSource>()->setPlayOnCreate(false);
        return d;
    }

    engine::SceneObject* a = nullptr;
    engine::SceneObject* b = nullptr;
};

/// One action and what the door shows after it: '+' enters, '-' leaves, 'C' Close, 'O' Open.
struct Step {
    // The op and who letters say what to do; open and count are what the door must report one
    // physics step later.
    char op;
    char who;
    bool open;
    int count;
};

// Steps run in order on one door, so each expected count follows from all the steps before it.
struct SequenceCase {
    const char* name;
    std::vector<Step> steps;
    bool doorOnly;  // uses Close or Open, which only Door has
};

// The rules behind the table: an entry adds one and opens the door, an exit takes one away and
// closes it on reaching 0, and an exit at 0 does nothing. Close sets the count to 0, Open leaves
// it as it is. So with two inside, Close gives 0, both exits keep it at 0, and the next entry
// makes it 1.
const SequenceCase kSequences[] = {
    {"first in, first out: stays open until the second leaves",
     {{'+', 'A', true, 1}, {'+', 'B', true, 2}, {'-', 'A', true, 1}, {'-', 'B', false, 0}},
     false},
    {"last in, first out",
     {{'+', 'A', true, 1}, {'+', 'B', true, 2}, {'-', 'B', true, 1}, {'-', 'A', false, 0}},
     false},
    {"one after the other opens and closes twice",
     {{'+', 'A', true, 1}, {'-', 'A', false, 0}, {'+', 'B', true, 1}, {'-', 'B', false, 0}},
     false},
    {"Close while two stand inside: their exits change nothing, the next entry opens",
     {{'+', 'A', true, 1},
      {'+', 'B', true, 2},
      {'C', ' ', false, 0},
      {'-', 'A', false, 0},
      {'-', 'B', false, 0},
      {'+', 'A', true, 1},
      {'-', 'A', false, 0}},
     true},
    {"Close then Open: exits at a count of 0 are ignored and the door closes by itself again",
     {{'+', 'A', true, 1},
      {'+', 'B', true, 2},
      {'C', ' ', false, 0},
      {'O', ' ', true, 0},
      {'-', 'A', true, 0},
      {'-', 'B', true, 0},
      {'+', 'A', true, 1},
      {'-', 'A', false, 0}},
     true},
    {"Open with nobody inside keeps the count; the first visitor's exit closes it",
     {{'O', ' ', true, 0}, {'+', 'B', true, 1}, {'-', 'B', false, 0}},
     true},
};

// Runs the shared table on either counting door. The ASSERT leaves only this helper, so a door
// that starts open ends the remaining cases for that kind.
template <typename D>
void runSequences(DoorTest& t, const char* kind) {
    for (const SequenceCase& c : kSequences) {
        // Skips at run time what the if constexpr branches below leave out at compile time.
        // Without this line DoorMove would run the Close and Open cases with those steps doing
        // nothing.
        if (c.doorOnly && !std::is_same_v<D, game::Door>) continue;
        SCOPED_TRACE(std::string(kind) + ": " + c.name);
        // A new scene for each case, so counts and positions from the last one cannot leak in. The
        // door and the characters are built again afterwards, as the old pointers are no longer
        // valid.
        t.world.engine.unloadScene();
        t.scene = &t.world.scene();
        D& door = t.template door<D>();
        t.makeCharacters();
        t.steps(2);
        // Compares against open only, so the test does not depend on which other state a new door
        // reports.
        ASSERT_FALSE(door.state() == D::status::open);
        int index = 0;
        for (const Step& s : c.steps) {
            SCOPED_TRACE("step " + std::to_string(index++));
            switch (s.op) {
                case '+':
                    t.place(*t.who(s.who), kInside);
                    break;
                case '-':
                    t.place(*t.who(s.who), s.who == 'A' ? kOutsideA : kOutsideB);
                    break;
                case 'C':
                    // DoorMove is not assumed to have Close, so the call must be dropped at
                    // compile time for the template to build with it.
                    if constexpr (std::is_same_v<D, game::Door>) door.Close();
                    break;
                case 'O':
                    if constexpr (std::is_same_v<D, game::Door>) door.Open();
                    break;
            }
            // Placing a body only changes its position; the trigger events come with the physics
            // step.
            t.steps(1);
            EXPECT_EQ(door.state() == D::status::open, s.open);
            EXPECT_EQ(door.charactersNear(), s.count);
            if constexpr (std::is_same_v<D, game::Door>)
                EXPECT_EQ(t.animator(door.gameObject()).getBool("Open"), !s.open)
                    << "\"Open\" false shows the open door";
        }
    }
}

TEST_F(DoorTest, DoorCountsBodiesThroughEverySequence) {
    runSequences<game::Door>(*this, "Door");
}

// Door and target stay unset here, so this also shows that counting does not depend on having a
// part to slide.
TEST_F(DoorTest, DoorMoveCountsBodiesLikeDoor) {
    runSequences<game::DoorMove>(*this, "DoorMove");
}

TEST_F(DoorTest, DoorPlaysTheOpenAndCloseClipsOnceOnItsSoundSource) {
    game::Door& d = door<game::Door>();
    auto* source = d.getComponent<engine::SoundSource>();
    // The lengths differ on purpose: after 11 steps, or 0.22 s, the 0.1 s clip has ended and the
    // 0.6 s one has not. That tells which clip was played just from isPlaying.
    d.open = clip("open", 0.1f);
    d.close = clip("close", 0.6f);
    std::vector<std::string> started;
    // Records source, clip and one-shot flag in order of starting. The final comparison also
    // catches extra sounds that isPlaying alone would hide.
    audio.mixer().soundStarted.addListener([&](const engine::SoundStarted& s) {
        started.push_back(s.source + ": " + s.clip->name() + (s.oneShot ? " once" : ""));
    });
    makeCharacters();
    steps(2);
    ASSERT_FALSE(source->isPlaying());

    place(*a, kInside);
    steps(1);
    EXPECT_TRUE(source->isPlaying()) << "the open clip";
    steps(10);
    EXPECT_FALSE(source->isPlaying()) << "the short open clip is over after 0.2 s";
    EXPECT_EQ(source->clip(), nullptr) << "one-shots leave the source's clip alone";

    place(*a, kOutsideA);
    steps(11);
    EXPECT_TRUE(source->isPlaying()) << "the long close clip still sounds after 0.2 s";
    // Together with the 11 steps before, this makes 0.82 s, long enough for the 0.6 s clip to
    // finish before the next part begins.
    steps(30);
    ASSERT_FALSE(source->isPlaying());

    d.OpenSound(clip("creak", 0.6f));
    place(*b, kInside);
    steps(11);
    EXPECT_TRUE(source->isPlaying()) << "OpenSound replaced the open clip";
    steps(30);
    // B still stands inside, so this close clip comes from the call and not from an exit.
    d.Close();
    steps(11);
    EXPECT_TRUE(source->isPlaying()) << "Close plays the close clip";
    EXPECT_EQ(started, (std::vector<std::string>{"Door: open once", "Door: close once",
                                                 "Door: creak once", "Door: close once"}));
}

// Traces x through 0.1, 0.2, 0.4, 0.3, 0.1 and 0. A step of 0.02 s moves the part by 0.1, which is
// a speed of 5 units per second.
TEST_F(DoorTest, DoorMoveSlidesThePartAtItsSpeedAndTurnsBackFromWhereItStands) {
    game::DoorMove& d = door<game::DoorMove>();
    engine::SceneObject& part = object("Part", {0, 0, 0});
    engine::SceneObject& mark = object("OpenMark", {2, 0, 0});
    d.Door = &part;
    d.target = &mark;
    makeCharacters();
    steps(2);

    place(*a, kInside);
    steps(1);
    EXPECT_NEAR(part.transform().position().x, 0.1f, 1e-5f)
        << "the move starts in the physics step with its step length";
    EXPECT_EQ(d.SetDoor, engine::Vec2(2, 0));
    // Two frames of 0.01 s move the part 0.05 each: the way covered follows the frame time, not
    // the number of frames.
    world.frames(2, 0.01f);  // frames without a physics step still move it
    EXPECT_NEAR(part.transform().position().x, 0.2f, 1e-5f);
    steps(2);
    EXPECT_NEAR(part.transform().position().x, 0.4f, 1e-5f);

    place(*a, kOutsideA);
    steps(1);
    // The door zone stands at the origin, where the part also started, so closing brings the part
    // home.
    EXPECT_EQ(d.SetDoor, engine::Vec2(0, 0)) << "closing aims at the door's own position";
    EXPECT_NEAR(part.transform().position().x, 0.3f, 1e-5f)
        << "the opening move stopped; the closing one made its first pass from 0.4";
    steps(2);
    EXPECT_NEAR(part.transform().position().x, 0.1f, 1e-5f);
    steps(1);
    EXPECT_EQ(part.transform().position(), Vec3(0, 0, 0)) << "within 0.1 in x it lands exactly";
    // Extra frames show that the finished move neither overshoots nor starts again.
    steps(3);
    EXPECT_EQ(part.transform().position(), Vec3(0, 0, 0));
}

// Arrival is judged by the distance in x alone. Here it is 0 from the start, so the first pass
// counts as arrived and puts the part on the target, where 3 units at the usual speed would take
// 0.6 s.
TEST_F(DoorTest, DoorMoveWhoseEndsDifferOnlyInYJumpsAtOnce) {
    game::DoorMove& d = door<game::DoorMove>();
    engine::SceneObject& part = object("Part", {0, 0, 0.5f});
    engine::SceneObject& mark = object("OpenMark", {0, 3, 0});
    d.Door = &part;
    d.target = &mark;
    makeCharacters();
    steps(2);
    place(*a, kInside);
    steps(1);
    EXPECT_EQ(part.transform().position(), Vec3(0, 3, 0)) << "z goes to 0 as well";
}

// The cases run in order on one door. The third is the telling one: A leaves while B is still
// inside, and the door closes all the same. B's own exit then finds it closed already.
TEST_F(DoorTest, MyAnimationDoorOpensOnAnyEntryAndClosesOnAnyExitWithoutCounting) {
    game::MyAnimationDoor& d = door<game::MyAnimationDoor>();
    auto& anim = animator(d.gameObject());
    makeCharacters();
    steps(2);
    struct Case {
        engine::SceneObject* who;
        Vec3 to;
        bool open;
    };
    const Case cases[] = {{a, kInside, true},
                          {b, kInside, true},
                          {a, kOutsideA, false},
                          {b, kOutsideB, false},
                          {b, kInside, true}};
    for (const Case& c : cases) {
        place(*c.who, c.to);
        steps(1);
        EXPECT_EQ(d.state() == game::MyAnimationDoor::status::open, c.open) << c.who->name();
        EXPECT_EQ(anim.getBool("Bool"), !c.open) << c.who->name();
    }
}

// Uses zone instead of door to get a door with neither component. The open clip is set so that the
// entry has something to play although there is no source for it.
TEST_F(DoorTest, ADoorWithoutControllerOrSoundSourceSaysSoAndStillCounts) {
    game::Door& d = zone<game::Door>("Bare door", kInside, {2, 2});
    d.open = clip("open", 0.1f);
    makeCharacters();
    steps(2);
    // The count of exactly 1 after two steps means the message is not repeated each frame.
    EXPECT_EQ(log.count(engine::LogLevel::Warning, "'Bare door': no AnimationController"), 1);
    EXPECT_EQ(log.count(engine::LogLevel::Warning, "'Bare door': no SoundSource"), 1);
    place(*a, kInside);
    steps(1);
    EXPECT_EQ(d.state(), game::Door::status::open);
}

}  // namespace
}  // namespace doors_test
