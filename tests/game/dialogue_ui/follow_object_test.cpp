// UIFollowObject: a UI element kept over a world object through the main camera and the
// canvas's rectangle, on screen or off it; a missing target or camera skips frames.
#include <gtest/gtest.h>

#include "dialogue_ui_fixture.h"
#include "engine/render/camera.h"
#include "game/ui/ui_follow_object.h"

namespace dialogue_ui_test {
namespace {

// An overlay canvas drawn at twice the pixel size: canvas units are 2 screen pixels.
const std::string kFollowScene = std::string(R"({"objects": [
  {"id": 1, "name": "Canvas", "components": [{"type": "Canvas", "scaleFactor": 2}]},
  {"id": 2, "name": "Marker", "parent": 1, "components": [{"type": "RectBox", "sizeDelta": [20, 20]}]},
  {"id": 3, "name": "Target", "position": [2, 1, 0]},
  {"id": 4, "name": "Follower", "components": [{"type": "UIFollowObject",
    "canvas": {"object": 1}, "UI": {"object": 2}, "follow": 3, "offset": [10, 20]}]},
  )") + kCameraObject + "]}";

class FollowTest : public DialogueUiTest {
protected:
    void SetUp() override { load(kFollowScene); }
    Vec2 anchored() { return component<engine::RectBox>("Marker").anchoredPosition(); }
};

TEST_F(FollowTest, TheElementStaysOverItsTargetOnScreenAndOff) {
    struct Case {
        const char* name;
        Vec3 target;
        Vec2 anchored;  // (screen point - canvas centre) / 2 + offset
    } cases[] = {
        {"on screen", {2, 1, 0}, {-90, -80}},
        {"moved", {6, 4, 0}, {110, 70}},
        {"off screen to the left", {-3, 1, 0}, {-340, -80}},
        {"off screen above", {4, 9, 0}, {10, 320}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        object("Target").transform().setPosition(c.target);
        frames(1);
        EXPECT_NEAR(anchored().x, c.anchored.x, 1e-3f);
        EXPECT_NEAR(anchored().y, c.anchored.y, 1e-3f);
    }
    frames(2);  // the layout passes keep it
    EXPECT_NEAR(anchored().x, 10, 1e-3f);
    EXPECT_EQ(log.count(LogLevel::Warning), 0);
}

TEST_F(FollowTest, NoMainCameraOrAGoneTargetSkipsTheFramesWithOneWarningEach) {
    frames(1);
    const Vec2 placed = anchored();
    object("Target").transform().setPosition({6, 4, 0});
    component<engine::Camera>("Main Camera").setEnabled(false);
    frames(4);
    EXPECT_NEAR(anchored().x, placed.x, 1e-3f);
    EXPECT_NEAR(anchored().y, placed.y, 1e-3f);
    EXPECT_EQ(log.count(LogLevel::Warning,
                        "UIFollowObject on 'Follower': the scene has no main camera; the element "
                        "stays where it is"),
              1);

    component<engine::Camera>("Main Camera").setEnabled(true);
    frames(1);
    EXPECT_NEAR(anchored().x, 110, 1e-3f) << "following again";

    object("Target").destroy();
    frames(4);
    EXPECT_NEAR(anchored().x, 110, 1e-3f);
    EXPECT_EQ(log.count(LogLevel::Warning, "follow is unset or destroyed"), 1);
    EXPECT_EQ(log.count(LogLevel::Warning), 2);
}

}  // namespace
}  // namespace dialogue_ui_test
