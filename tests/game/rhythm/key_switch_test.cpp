// A player hitting two notes with Z and then X in quick succession: Z's release and X's press
// fall between the same two frames, and the second note is still hit.
#include <gtest/gtest.h>

#include "tests/game/rhythm/rhythm_fixture.h"

namespace rhythm_test {
namespace {

using KeySwitchTest = RhythmTest;

TEST_F(KeySwitchTest, ZThenXInConsecutiveFramesGradesTwoNotes) {
    load();
    hero().setPosition({200, 300, 0});
    engine::Ref<game::OsuNote> first = spawn();
    hero().setPosition({600, 300, 0});
    engine::Ref<game::OsuNote> second = spawn();
    ASSERT_TRUE(first && second);
    ui.pointer({-1, {200, 300}});
    frames(10);
    ASSERT_TRUE(first->clickable() && second->clickable());
    ASSERT_TRUE(first->pointerOver());

    feed.press(Key::Z);
    ui.pointer({-1, {600, 300}});  // after this frame's key press, the pointer moves on
    frames(1);
    EXPECT_TRUE(first->clicked());
    EXPECT_FALSE(second->clicked()) << "the pointer was not over it at the press";
    ASSERT_TRUE(second->pointerOver());

    feed.release(Key::Z);
    feed.press(Key::X);  // both between the same two frames
    frames(1);
    EXPECT_TRUE(second->clicked()) << "X performed the note's action again after Z's release";
    EXPECT_EQ(infoLines("kek"), 2);
    EXPECT_EQ(infoLines("Good! +50 очков"), 2);
    EXPECT_EQ(score(), 100);
    feed.release(Key::X);
}

}  // namespace
}  // namespace rhythm_test
