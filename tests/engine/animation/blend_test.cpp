// 2D blend states: the motion shown is the one nearest the (moveX, moveY) point.
#include <gtest/gtest.h>

#include "animation_world.h"
#include "engine/core/random.h"

namespace engine::test {
namespace {

// One single-frame clip per direction, so the frame names the chosen motion.
std::string blendAsset(const char* motions) {
    // All nine clips are declared whichever motions are passed in, so one helper serves both the
    // four and the eight direction sets.
    std::string clips;
    for (const char* n :
         {"idle", "up", "down", "left", "right", "up_left", "up_right", "down_left", "down_right"})
        clips += std::string(clips.empty() ? "" : ",") + R"({"name": ")" + n +
                 R"(", "sheet": "hero.png", "frames": [")" + n + R"("]})";
    // `motions` is pasted between the square brackets as it stands, so it must be a
    // comma-separated run of JSON objects without brackets of its own.
    return std::string(
               R"({"parameters": [{"name": "moveX", "type": "float"}, {"name": "moveY", "type": "float"}],
        "clips": [)") +
           clips + R"(],
        "states": [{"name": "Move", "blend": {"x": "moveX", "y": "moveY", "motions": [)" +
           motions + "]}}]}";
}

// The diagonals use 0.7071, about the square root of one half, so all eight directions lie at
// length 1 and none is favoured for being closer to the centre.
const char* kEightAndZero = R"(
    {"position": [0, 0], "clip": "idle"},
    {"position": [0, 1], "clip": "up"}, {"position": [0, -1], "clip": "down"},
    {"position": [-1, 0], "clip": "left"}, {"position": [1, 0], "clip": "right"},
    {"position": [-0.7071, 0.7071], "clip": "up_left"}, {"position": [0.7071, 0.7071], "clip": "up_right"},
    {"position": [-0.7071, -0.7071], "clip": "down_left"}, {"position": [0.7071, -0.7071], "clip": "down_right"})";

// Order counts in this list. A diagonal input is equally far from two motions and the one listed
// first is shown, so up and down stand before left and right.
const char* kFourAndZero = R"(
    {"position": [0, 0], "clip": "idle"},
    {"position": [0, 1], "clip": "up"}, {"position": [0, -1], "clip": "down"},
    {"position": [-1, 0], "clip": "left"}, {"position": [1, 0], "clip": "right"})";

// One input point with the frame expected from each of the two assets.
struct Case {
    float x, y;
    const char* eight;  // frame shown with eight directions and zero
    const char* four;   // with four directions and zero (ties: the motion listed first)
};

// Worked in squared distances: (-0.6, 0.55) is 0.4625 from left, 0.5625 from up and 0.6625 from
// zero, so the four-way set shows left. (0.2, 0) is 0.04 from zero and 0.64 from right, so it
// stays idle. (-0.7071, 0.7071) is about 0.586 from both up and left, a tie that goes to up.
const Case kCases[] = {
    {0, 0, "idle", "idle"},
    {0, 1, "up", "up"},
    {0, -1, "down", "down"},
    {-1, 0, "left", "left"},
    {1, 0, "right", "right"},
    {-0.7071f, 0.7071f, "up_left", "up"},
    {0.7071f, 0.7071f, "up_right", "up"},
    {-0.7071f, -0.7071f, "down_left", "down"},
    {0.7071f, -0.7071f, "down_right", "down"},
    {0.2f, 0, "idle", "idle"},  // short vectors stay nearest the zero motion
    {0.6f, 0.1f, "right", "right"},
    {-0.3f, 0.9f, "up", "up"},          // nearer up than up-left
    {-0.6f, 0.55f, "up_left", "left"},  // nearer the diagonal; of four, nearer left
};

TEST(BlendTest, ChoosesTheNearestMotionOverTheEightDirectionsAndZero) {
    AnimationWorld world;
    for (bool eight : {true, false}) {
        // One controller serves the whole table, so each row after the first also checks the
        // switch away from the motion of the row before.
        auto& c = world.controller(
            eight ? "Eight" : "Four",
            world.controllerAsset(blendAsset(eight ? kEightAndZero : kFourAndZero)));
        for (const Case& k : kCases) {
            SCOPED_TRACE(testing::Message()
                         << (eight ? "eight" : "four") << " (" << k.x << ", " << k.y << ")");
            c.setFloat("moveX", k.x);
            c.setFloat("moveY", k.y);
            // Advances the controller directly, without an engine frame. The parameters just set
            // take effect in this call.
            c.advance(0.02f);
            // Ends the test on null, since the next line dereferences the frame.
            ASSERT_NE(c.currentSpriteFrame(), nullptr);
            EXPECT_EQ(c.currentSpriteFrame()->frame, eight ? k.eight : k.four);
        }
    }
}

TEST(BlendTest, ChangingDirectionKeepsTheNormalisedTime) {
    AnimationWorld world;
    auto& c = world.controller("Hero", world.controllerAsset(blendAsset(kEightAndZero)));
    c.setFloat("moveX", 1);
    c.advance(0.4f);  // single-frame clips at 12 fps: 1/12 s long, so 4.8 loops
    float before = c.currentStateNormalisedTime();
    c.setFloat("moveX", -1);
    // A step of zero seconds picks the motion again without moving time, so any difference in the
    // time below would come from the switch itself.
    c.advance(0);
    EXPECT_EQ(c.currentSpriteFrame()->frame, "left");
    EXPECT_FLOAT_EQ(c.currentStateNormalisedTime(), before);
}

TEST(BlendTest, NotANumberCountsAsZero) {
    AnimationWorld world;
    auto& c = world.controller("Hero", world.controllerAsset(blendAsset(kEightAndZero)));
    // Both axes are NaN, so the point counts as (0, 0) and idle is at distance 0. Plain distances
    // would come out as NaN, and no less-than comparison with NaN is true.
    c.setFloat("moveX", std::numeric_limits<float>::quiet_NaN());
    c.setFloat("moveY", std::numeric_limits<float>::quiet_NaN());
    c.advance(0.02f);
    EXPECT_EQ(c.currentSpriteFrame()->frame, "idle");
}

}  // namespace
}  // namespace engine::test

namespace engine::test {
namespace {

// The shown frame is cached between updates; it must always be the frame the clip has at the
// controller's time, whatever the steps, turns and restarts.
TEST(BlendTest, TheShownFrameAlwaysMatchesTheClipAtTheCurrentTime) {
    AnimationWorld world;
    // The clips differ in frame count and rate, so a frame index kept across a switch would soon
    // be wrong: at normalised time 0.5 `right` is on frame 2 of five and `left` on frame 1 of
    // three.
    auto asset = world.controllerAsset(R"({
      "parameters": [{"name": "moveX", "type": "float"}, {"name": "moveY", "type": "float"}],
      "clips": [
        {"name": "right", "sheet": "s.png", "frames": ["r0", "r1", "r2", "r3", "r4"], "frameRate": 7},
        {"name": "left", "sheet": "s.png", "frames": ["l0", "l1", "l2"], "frameRate": 5},
        {"name": "once", "sheet": "s.png", "frames": ["o0", "o1", "o2"], "frameRate": 4, "loop": false}],
      "states": [
        {"name": "Move", "blend": {"x": "moveX", "y": "moveY", "motions": [
          {"position": [1, 0], "clip": "right"}, {"position": [-1, 0], "clip": "left"}]}},
        {"name": "Once", "clip": "once"}]
    })");
    auto& c = world.controller("Hero", asset);
    // A fixed seed gives the same steps on every run, so the index in the trace is enough to find
    // a failing step again.
    Random random(3);
    for (int i = 0; i < 400; ++i) {
        SCOPED_TRACE(i);
        // moveX starts at 0, so the first turn at i = 0 sets it to 1 and later ones flip the sign.
        // It is never 0 when the expected clip is worked out below.
        if (i % 37 == 0) c.setFloat("moveX", c.getFloat("moveX") > 0 ? -1.0f : 1.0f);
        // Falls on i = 0, 91, 182, 273 and 364, so Move and Once alternate. Start times up to 1.5
        // also cover a start past the end of the clip that does not loop.
        if (i % 91 == 0) c.play(i % 2 ? "Once" : "Move", 0, random.range(0.0f, 1.5f));
        c.advance(random.range(0.0f, 0.12f));
        const AnimationClip* clip = nullptr;
        // Finds the clip by address: the shown frame points into the `frames` of one of the
        // asset's clips. This relies on `asset` staying alive and unchanged, and on each clip
        // having at least one frame for front() and back().
        for (auto& k : asset->clips)
            if (c.currentSpriteFrame() && &k.frames.front() <= c.currentSpriteFrame() &&
                c.currentSpriteFrame() <= &k.frames.back())
                clip = &k;
        ASSERT_NE(clip, nullptr);
        std::string expectedClip =
            c.isInState("Once") ? "once" : (c.getFloat("moveX") > 0 ? "right" : "left");
        EXPECT_EQ(clip->name, expectedClip);
        // Subtracting the first frame's address gives the index of the shown frame, which must
        // equal the one worked out afresh from the current time.
        EXPECT_EQ(c.currentSpriteFrame() - &clip->frames.front(),
                  clip->frameAt(c.currentStateNormalisedTime()));
    }
}

}  // namespace
}  // namespace engine::test
