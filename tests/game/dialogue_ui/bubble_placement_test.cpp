// The speech-bubble placers over real conversations: the world-space bubble beside its own
// character, the screen-space panel over whoever speaks, their tails and start warnings.
#include <gtest/gtest.h>

#include <string>

#include "dialogue_ui_fixture.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"

namespace dialogue_ui_test {
namespace {

// Each line lasts until the sequence message "next".
constexpr const char* kDatabase = R"j({"defaultLanguage": "en",
  "actors": [{"name": "Hero", "player": true}, {"name": "Mira", "displayName": "Mira"}],
  "conversations": [{"title": "Talk", "actor": "Hero", "conversant": "Mira", "entries": [
    {"id": 0, "links": [1]},
    {"id": 1, "actor": "Hero", "text": "Hello, Mira.", "sequence": "WaitFor(next)", "links": [2]},
    {"id": 2, "actor": "Mira", "text": "Hello.", "sequence": "WaitFor(next)", "links": []}]}]})j";

class BubbleTest : public DialogueUiTest {
protected:
    /// Ends the line shown; the next one is shown in the same frame.
    void nextLine() {
        runtime.sendSequenceMessage("next");
        frames(1);
    }
};

// The hero carries a world-space bubble canvas with its two tails; Mira stands apart.
const std::string kWorldBubbleScene = std::string(R"({"objects": [
  {"id": 1, "name": "Hero", "components": [
    {"type": "PositionDialogueUI", "characterTransform": 1, "dialogueCanvas": {"object": 2},
     "leftTail": {"object": 3}, "rightTail": {"object": 4}, "leftRightOffset": 1.5}]},
  {"id": 2, "name": "Bubble Canvas", "parent": 1, "position": [0, 2, 0.5], "components": [
    {"type": "Canvas", "renderMode": "World"}, {"type": "RectBox", "sizeDelta": [2, 1]}]},
  {"id": 3, "name": "Left Tail", "parent": 2, "components": [{"type": "RectBox"}]},
  {"id": 4, "name": "Right Tail", "parent": 2, "components": [{"type": "RectBox"}]},
  {"id": 5, "name": "Mira", "position": [5, 0, 0]},
  )") + kCameraObject + "]}";

class WorldBubbleTest : public BubbleTest {
protected:
    void SetUp() override { load(kWorldBubbleScene, kDatabase); }
    void resetTails() {
        object("Left Tail").setActive(true);
        object("Right Tail").setActive(true);
    }
};

TEST_F(WorldBubbleTest, TheCanvasMovesBesideItsCharacterTowardTheListenerWithTheTailOnThatSide) {
    struct Case {
        const char* name;
        float heroX, miraX, heroScaleX;
        bool leftTail;  // else the right one
        float canvasX;
    } cases[] = {
        {"listener to the right", 2, 5, 1, true, 3.5f},
        {"listener at the same x: the right tail, offset to the left", 2, 2, 1, false, 0.5f},
        {"listener to the left", 2, -1, 1, false, 0.5f},
        {"mirrored character: the offset mirrors, the tail does not", 2, 5, -1, true, 0.5f},
        {"mirrored, listener to the left", 2, -1, -1, false, 3.5f},
        {"a character scaled up pushes the canvas further", 2, 5, 2, true, 5.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetTails();
        object("Hero").transform().setPosition({c.heroX, 0, 0});
        object("Hero").transform().setLocalScale({c.heroScaleX, 1, 1});
        object("Mira").transform().setPosition({c.miraX, 0, 0});
        Vec3 before = worldPosition("Bubble Canvas");
        talk("Talk", "Hero", "Mira");  // the hero's line is shown at once
        EXPECT_EQ(object("Left Tail").activeSelf(), c.leftTail);
        EXPECT_EQ(object("Right Tail").activeSelf(), !c.leftTail);
        frames(2);  // the layout passes keep the place
        Vec3 at = worldPosition("Bubble Canvas");
        EXPECT_NEAR(at.x, c.canvasX, 1e-4f);
        EXPECT_NEAR(at.y, before.y, 1e-4f) << "y is kept";
        EXPECT_NEAR(at.z, before.z, 1e-4f) << "z is kept";
        runtime.stopConversation();
    }
}

TEST_F(WorldBubbleTest, OnlyLinesTheCharacterSpeaksToSomeoneMoveTheBubble) {
    talk("Talk", "Hero", "Mira");
    const Vec3 placed = worldPosition("Bubble Canvas");
    ASSERT_NEAR(placed.x, 1.5f, 1e-4f);  // hero at 0, Mira to the right
    // Mira's reply reaches the hero's components too (he listens), yet it is not his line.
    object("Mira").transform().setPosition({-3, 0, 0});
    resetTails();
    nextLine();
    EXPECT_EQ(runtime.activeEntry(), 2);
    EXPECT_NEAR(worldPosition("Bubble Canvas").x, placed.x, 1e-4f);
    EXPECT_TRUE(object("Left Tail").activeSelf());
    EXPECT_TRUE(object("Right Tail").activeSelf());
    nextLine();
    ASSERT_FALSE(runtime.isConversationActive());

    // A line without a listener object is ignored.
    talk("Talk", "Hero", "");
    EXPECT_NEAR(worldPosition("Bubble Canvas").x, placed.x, 1e-4f);
    EXPECT_TRUE(object("Left Tail").activeSelf());
    EXPECT_TRUE(object("Right Tail").activeSelf());
}

TEST_F(BubbleTest, UnsetBubbleReferencesAreWarnedInOrderAndWhatIsSetStillWorks) {
    load(std::string(R"({"objects": [
      {"id": 1, "name": "Hero", "components": [{"type": "PositionDialogueUI"},
        {"type": "PositionDialogueUIScreenSpace"}]},
      {"id": 2, "name": "Ann", "position": [3, 0, 0], "components": [
        {"type": "PositionDialogueUI", "characterTransform": 2, "leftTail": {"object": 3},
         "leftRightOffset": 1}]},
      {"id": 3, "name": "Ann Left Tail", "parent": 2, "components": [{"type": "RectBox"}]},
      {"id": 5, "name": "Mira", "position": [5, 0, 0]},
      )") + kCameraObject +
             "]}",
         kDatabase);
    std::vector<std::string> warnings;
    for (const engine::LogLine& l : log.lines())
        if (l.level == LogLevel::Warning) warnings.push_back(l.text);
    EXPECT_EQ(warnings, (std::vector<std::string>{
                            "PositionDialogueUI on 'Hero': Character Transform is unassigned!",
                            "PositionDialogueUI on 'Hero': Dialogue Canvas is unassigned!",
                            "PositionDialogueUI on 'Hero': Left Tail is unassigned!",
                            "PositionDialogueUI on 'Hero': Right Tail is unassigned!",
                            "PositionDialogueUIScreenSpace on 'Hero': Main Panel is unassigned!",
                            "PositionDialogueUIScreenSpace on 'Hero': Left Tail is unassigned!",
                            "PositionDialogueUIScreenSpace on 'Hero': Right Tail is unassigned!",
                            "PositionDialogueUI on 'Ann': Dialogue Canvas is unassigned!",
                            "PositionDialogueUI on 'Ann': Right Tail is unassigned!",
                        }));

    // Ann has no canvas and no right tail: the tail she has is still set.
    object("Ann Left Tail").setActive(false);
    talk("Talk", "Ann", "Mira");
    EXPECT_TRUE(object("Ann Left Tail").activeSelf());
    runtime.stopConversation();
    // Lines of a speaker without a character set change nothing and break nothing.
    log.clear();
    talk("Talk", "Hero", "Mira");
    nextLine();
    nextLine();
    EXPECT_FALSE(runtime.isConversationActive());
    EXPECT_EQ(log.count(LogLevel::Error), 0);
}

// The screen-space panel is the dialogue view's subtitle panel, never shown before the first
// line: the placer puts it at the speaker before the view opens it.
const std::string kScreenBubbleScene = std::string(R"({"objects": [
  {"id": 10, "name": "Canvas", "components": [{"type": "Canvas"}]},
  {"id": 11, "name": "Bubble Panel", "parent": 10, "active": false, "components": [
    {"type": "RectBox", "sizeDelta": [120, 40]}, {"type": "Image"},
    {"type": "SubtitlePanel", "lineText": {"object": 12}}]},
  {"id": 12, "name": "Bubble Line", "parent": 11, "components": [
    {"type": "RectBox", "sizeDelta": [110, 30]}, {"type": "Text", "fontSize": 12}]},
  {"id": 13, "name": "Left Tail", "parent": 11, "components": [{"type": "RectBox"}]},
  {"id": 14, "name": "Right Tail", "parent": 11, "components": [{"type": "RectBox"}]},
  {"id": 15, "name": "Placer", "components": [
    {"type": "PositionDialogueUIScreenSpace", "mainPanel": {"object": 11},
     "leftTail": {"object": 13}, "rightTail": {"object": 14}, "offset": [30, 50, 7]}]},
  {"id": 16, "name": "Hero", "position": [2, 1, 0]},
  {"id": 17, "name": "Mira", "position": [5, 1, 0]},
  {"id": 18, "name": "Dialogue UI", "components": [
    {"type": "UiDialogueView", "npcSubtitle": {"object": 11}, "pcSubtitle": {"object": 11}}]},
  )") + kCameraObject + "]}";

TEST_F(BubbleTest, TheScreenSpacePanelGoesOverWhoeverSpeaksTowardTheListener) {
    load(kScreenBubbleScene, kDatabase);
    const engine::Camera& camera = *engine::Camera::main(world.scene());
    talk("Talk", "Hero", "Mira");
    frames(2);  // the view has opened the panel and the layout passes have run
    ASSERT_TRUE(shown("Bubble Panel"));
    EXPECT_EQ(component<engine::Text>("Bubble Line").text, "Hello, Mira.");
    // The hero at screen (200, 100), Mira to his right: 30 px toward her, 50 up.
    Vec3 at = worldPosition("Bubble Panel");
    EXPECT_NEAR(at.x, 230, 1e-3f);
    EXPECT_NEAR(at.y, 150, 1e-3f);
    EXPECT_NEAR(at.z, camera.worldToScreenPoint({2, 1, 0}).z, 1e-3f)
        << "z comes from the speaker's screen point, not from the offset";
    EXPECT_TRUE(object("Left Tail").activeSelf());
    EXPECT_FALSE(object("Right Tail").activeSelf());

    // Mira answers from screen (500, 200), the hero to her left: the panel is no party's.
    object("Mira").transform().setPosition({5, 2, 0});
    nextLine();
    frames(1);
    ASSERT_EQ(runtime.activeEntry(), 2);
    at = worldPosition("Bubble Panel");
    EXPECT_NEAR(at.x, 470, 1e-3f);
    EXPECT_NEAR(at.y, 250, 1e-3f);
    EXPECT_FALSE(object("Left Tail").activeSelf());
    EXPECT_TRUE(object("Right Tail").activeSelf());
    runtime.stopConversation();

    // A line without a listener object leaves panel and tails alone.
    talk("Talk", "Hero", "");
    frames(1);
    at = worldPosition("Bubble Panel");
    EXPECT_NEAR(at.x, 470, 1e-3f);
    EXPECT_TRUE(object("Right Tail").activeSelf());
}

TEST_F(BubbleTest, WithoutAMainCameraTheTailsAreSetAndThePanelStaysWithOneWarning) {
    std::string scene = kScreenBubbleScene;
    scene.replace(scene.find(kCameraObject), std::string(kCameraObject).size(),
                  R"({"id": 99, "name": "No Camera"})");
    load(scene, kDatabase);
    talk("Talk", "Hero", "Mira");
    frames(1);
    EXPECT_TRUE(object("Left Tail").activeSelf());
    EXPECT_FALSE(object("Right Tail").activeSelf());
    nextLine();  // Mira's line, the hero to her left
    EXPECT_FALSE(object("Left Tail").activeSelf());
    EXPECT_TRUE(object("Right Tail").activeSelf());
    Vec3 at = worldPosition("Bubble Panel");
    EXPECT_NEAR(at.x, 400, 1e-3f) << "where its anchors put it: the canvas centre";
    EXPECT_NEAR(at.y, 300, 1e-3f);
    EXPECT_EQ(log.count(LogLevel::Warning, "the scene has no main camera"), 1);
}

}  // namespace
}  // namespace dialogue_ui_test
