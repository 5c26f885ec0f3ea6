// 2D blend states: the motion shown is the one nearest the (moveX, moveY) point.
#include <gtest/gtest.h>

#include "animation_world.h"

namespace engine::test {
namespace {

// One single-frame clip per direction, so the frame names the chosen motion.
std::string blendAsset(const char* motions) {
    std::string clips;
    for (const char* n : {"idle", "up", "down", "left", "right", "up_left", "up_right", "down_left", "down_right"})
        clips += std::string(clips.empty() ? "" : ",") + R"({"name": ")" + n +
                 R"(", "sheet": "hero.png", "frames": [")" + n + R"("]})";
    return std::string(R"({"parameters": [{"name": "moveX", "type": "float"}, {"name": "moveY", "type": "float"}],
        "clips": [)") + clips + R"(],
        "states": [{"name": "Move", "blend": {"x": "moveX", "y": "moveY", "motions": [)" + motions + "]}}]}";
}

const char* kEightAndZero = R"(
    {"position": [0, 0], "clip": "idle"},
    {"position": [0, 1], "clip": "up"}, {"position": [0, -1], "clip": "down"},
    {"position": [-1, 0], "clip": "left"}, {"position": [1, 0], "clip": "right"},
    {"position": [-0.7071, 0.7071], "clip": "up_left"}, {"position": [0.7071, 0.7071], "clip": "up_right"},
    {"position": [-0.7071, -0.7071], "clip": "down_left"}, {"position": [0.7071, -0.7071], "clip": "down_right"})";

const char* kFourAndZero = R"(
    {"position": [0, 0], "clip": "idle"},
    {"position": [0, 1], "clip": "up"}, {"position": [0, -1], "clip": "down"},
    {"position": [-1, 0], "clip": "left"}, {"position": [1, 0], "clip": "right"})";

struct Case {
    float x, y;
    const char* eight;  // frame shown with eight directions and zero
    const char* four;   // with four directions and zero (ties: the motion listed first)
};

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
    {0.2f, 0, "idle", "idle"},          // short vectors stay nearest the zero motion
    {0.6f, 0.1f, "right", "right"},
    {-0.3f, 0.9f, "up", "up"},          // nearer up than up-left
    {-0.6f, 0.55f, "up_left", "left"},  // nearer the diagonal; of four, nearer left
};

TEST(BlendTest, ChoosesTheNearestMotionOverTheEightDirectionsAndZero) {
    AnimationWorld world;
    for (bool eight : {true, false}) {
        auto& c = world.controller(eight ? "Eight" : "Four", world.controllerAsset(blendAsset(eight ? kEightAndZero : kFourAndZero)));
        for (const Case& k : kCases) {
            SCOPED_TRACE(testing::Message() << (eight ? "eight" : "four") << " (" << k.x << ", " << k.y << ")");
            c.setFloat("moveX", k.x);
            c.setFloat("moveY", k.y);
            c.advance(0.02f);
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
    c.advance(0);
    EXPECT_EQ(c.currentSpriteFrame()->frame, "left");
    EXPECT_FLOAT_EQ(c.currentStateNormalisedTime(), before);
}

TEST(BlendTest, NotANumberCountsAsZero) {
    AnimationWorld world;
    auto& c = world.controller("Hero", world.controllerAsset(blendAsset(kEightAndZero)));
    c.setFloat("moveX", std::numeric_limits<float>::quiet_NaN());
    c.setFloat("moveY", std::numeric_limits<float>::quiet_NaN());
    c.advance(0.02f);
    EXPECT_EQ(c.currentSpriteFrame()->frame, "idle");
}

}  // namespace
}  // namespace engine::test
