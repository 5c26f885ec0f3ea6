// The UI dialogue view: subtitle panels, continue and close, the response menu clicked through
// the UI system, speech bubbles over their speakers, the alert line and choosing the view.
#include "dialogue/views/ui_dialogue_view.h"

#include <gtest/gtest.h>

#include "dialogue/views/response_menu.h"
#include "dialogue/views/speech_bubble.h"
#include "dialogue/views/subtitle_panel.h"
#include "dialogue/views/text_message_view.h"
#include "engine/core/log.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/image.h"
#include "engine/render/render_device.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "view_fixture.h"

namespace {

using dialogue::SpeechBubble;
using dialogue::SubtitlePanel;
using dialogue::UiDialogueView;
using engine::LogLevel;

// Entry 1 opens a menu: "Bye" (3) ends the conversation after one line, while "Who are you?" (2)
// leads through 4 to 5. The "Bubble" fields of 4 and 5 differ in the case of one letter, which
// decides the bubble's style.
constexpr const char* kDatabase = R"({"defaultLanguage": "en",
  "actors": [{"name": "Hero", "player": true}, {"name": "Anna", "displayName": "Anna"}],
  "variables": [{"name": "Conversation", "type": "text", "value": ""}],
  "conversations": [{"title": "Anna/Hello", "actor": "Hero", "conversant": "Anna", "entries": [
    {"id": 0, "links": [1]},
    {"id": 1, "actor": "Anna", "text": "Hello there.", "links": [2, 3]},
    {"id": 2, "actor": "Hero", "menuText": "Who are you?", "text": "Who are you?", "links": [4]},
    {"id": 3, "actor": "Hero", "menuText": "Bye", "text": "Bye.", "links": []},
    {"id": 4, "actor": "Anna", "text": "I sell fish.", "fields": {"Bubble": "thought"}, "links": [5]},
    {"id": 5, "actor": "Anna", "text": "Fresh fish.", "fields": {"Bubble": "Thought"}, "links": []}]}]})";

// A 400 x 300 overlay canvas: the NPC panel at the bottom (blue, with continue and close
// buttons), the PC panel at the top (green, with a continue button), the menu in the middle with a
// red row template, the alert line, Anna's bubble, the main camera and the two characters.
constexpr const char* kScene = R"({"objects": [
  {"id": 1, "name": "Canvas", "components": [{"type": "Canvas"}]},
  {"id": 2, "name": "NPC Subtitle", "parent": 1, "active": false, "components": [
    {"type": "RectBox", "anchoredPosition": [0, -100], "sizeDelta": [400, 80]},
    {"type": "Image", "color": [0, 0, 1, 1]},
    {"type": "SubtitlePanel", "nameText": {"object": 3}, "lineText": {"object": 4},
     "continueButton": {"object": 5}, "portraitImage": {"object": 21}}]},
  {"id": 21, "name": "NPC Portrait", "parent": 2, "components": [
    {"type": "RectBox", "anchoredPosition": [150, 20], "sizeDelta": [30, 30]}, {"type": "Image"}]},
  {"id": 3, "name": "NPC Name", "parent": 2, "components": [
    {"type": "RectBox", "anchoredPosition": [-100, 25], "sizeDelta": [180, 24]},
    {"type": "Text", "fontSize": 16}]},
  {"id": 4, "name": "NPC Line", "parent": 2, "components": [
    {"type": "RectBox", "anchoredPosition": [0, 0], "sizeDelta": [380, 30]},
    {"type": "Text", "fontSize": 16}]},
  {"id": 5, "name": "Continue", "parent": 2, "components": [
    {"type": "RectBox", "anchoredPosition": [170, -25], "sizeDelta": [50, 24]},
    {"type": "Image", "color": [1, 1, 0, 1]}, {"type": "Button"}]},
  {"id": 6, "name": "Close", "parent": 2, "components": [
    {"type": "RectBox", "anchoredPosition": [-170, -25], "sizeDelta": [50, 24]},
    {"type": "Image", "color": [1, 0, 1, 1]},
    {"type": "Button", "onClick": [{"target": 2, "component": "SubtitlePanel", "method": "close"}]}]},
  {"id": 7, "name": "PC Subtitle", "parent": 1, "active": false, "components": [
    {"type": "RectBox", "anchoredPosition": [0, 100], "sizeDelta": [400, 80]},
    {"type": "Image", "color": [0, 1, 0, 1]},
    {"type": "SubtitlePanel", "lineText": {"object": 8}, "continueButton": {"object": 18}}]},
  {"id": 8, "name": "PC Line", "parent": 7, "components": [
    {"type": "RectBox", "sizeDelta": [380, 30]}, {"type": "Text", "fontSize": 16}]},
  {"id": 18, "name": "PC Continue", "parent": 7, "components": [
    {"type": "RectBox", "anchoredPosition": [170, -25], "sizeDelta": [50, 24]},
    {"type": "Image", "color": [1, 1, 0, 1]}, {"type": "Button"}]},
  {"id": 9, "name": "Menu", "parent": 1, "active": false, "components": [
    {"type": "RectBox", "sizeDelta": [300, 100]},
    {"type": "ResponseMenu", "buttonTemplate": 10}]},
  {"id": 10, "name": "Response", "parent": 9, "active": false, "components": [
    {"type": "RectBox", "anchoredPosition": [0, 30], "sizeDelta": [280, 36]},
    {"type": "Image", "color": [1, 0, 0, 1]}, {"type": "Button"}]},
  {"id": 11, "name": "Response Text", "parent": 10, "components": [
    {"type": "RectBox", "sizeDelta": [260, 30]}, {"type": "Text", "fontSize": 16}]},
  {"id": 12, "name": "Alert", "parent": 1, "active": false, "components": [
    {"type": "RectBox", "anchoredPosition": [0, 135], "sizeDelta": [300, 24]}]},
  {"id": 13, "name": "Alert Text", "parent": 12, "components": [
    {"type": "RectBox", "sizeDelta": [300, 24]}, {"type": "Text", "fontSize": 14}]},
  {"id": 14, "name": "Anna Bubble", "parent": 1, "active": false, "components": [
    {"type": "RectBox", "sizeDelta": [120, 40]}, {"type": "Image"},
    {"type": "SubtitlePanel", "lineText": {"object": 15}},
    {"type": "SpeechBubble", "speaker": 20, "bubbleImage": {"object": 14}, "offset": [0, 40]}]},
  {"id": 15, "name": "Bubble Line", "parent": 14, "components": [
    {"type": "RectBox", "sizeDelta": [110, 30]}, {"type": "Text", "fontSize": 12}]},
  {"id": 16, "name": "Dialogue UI", "components": [
    {"type": "UiDialogueView", "npcSubtitle": {"object": 2}, "pcSubtitle": {"object": 7},
     "responseMenu": {"object": 9}, "alertPanel": 12, "alertText": {"object": 13},
     "alertSeconds": 1, "useBubbles": false,
     "portraits": [{"actor": "Anna", "sprite": "sprites/demo_shapes.png#star"}]}]},
  {"id": 17, "name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
   "components": [{"type": "Camera", "orthographicSize": 5}]},
  {"id": 19, "name": "Hero", "position": [-2, 0, 0]},
  {"id": 20, "name": "Anna", "position": [2, 1, 0]}]})";

// Starts each test from a freshly loaded scene with no conversation running. Tests change the
// view's public settings before calling start(), then compare what is shown by object name with
// what the runtime reports as the active entry.
class UiDialogueViewTest : public viewtest::ViewTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(runtime.loadDatabaseText(kDatabase, "views test"));
        world.loadJson(kScene);
        frames();
        view = &component<UiDialogueView>("Dialogue UI");
    }
    // Runs one frame after starting, so the first line is already on show when it returns. A
    // failed ASSERT in here leaves this helper and not the calling test.
    void start() {
        // handleOf() also enters both objects in the bridge's map, which is how sceneObject()
        // later turns a handle back into the object.
        ASSERT_TRUE(runtime.startConversation("Anna/Hello", bridge.handleOf(&object("Hero")),
                                              bridge.handleOf(&object("Anna"))));
        frames();
    }
    std::string text(const std::string& name) { return component<engine::Text>(name).text; }
    // Looks at the whole chain of parents: "Continue" counts as shown when both the button and its
    // panel are active.
    bool shown(const std::string& name) { return object(name).activeInHierarchy(); }
    // Lists the rows from first to last, in the order choose() counts them.
    std::vector<std::string> menuTexts() {
        std::vector<std::string> out;
        for (engine::Button* b : component<dialogue::ResponseMenu>("Menu").buttons())
            out.push_back(b->gameObject().getComponentInChildren<engine::Text>()->text);
        return out;
    }

    UiDialogueView* view = nullptr;
};

// Draws one frame into a headless target and returns it.
std::shared_ptr<engine::Texture> capture(viewtest::ViewTest& test, engine::RenderDevice& device,
                                         engine::UiSystem& ui, testing_support::TestWorld& world) {
    // Lives for this one capture, so the UI system is given its address here and must be given
    // null again before the function returns; otherwise it would keep a pointer to a destroyed
    // renderer.
    engine::FrameRenderer renderer(device);
    ui.setRenderer(&renderer);
    device.beginFrame();
    // Draws an empty camera view first, so places the UI leaves uncovered read as black in the
    // tests.
    renderer.drawCamera(engine::CameraView{}, engine::FrameContent{}, engine::Color{0, 0, 0, 1});
    // The UI draws itself during a world frame, which therefore has to fall between beginFrame()
    // and endFrame(). It is a real frame: each capture also moves the dialogue on by one step.
    world.frames(1);
    device.endFrame();
    ui.setRenderer(nullptr);
    (void)test;
    return device.captureFrame();
}

// Follows one conversation by mouse from the first line to the end, checking each stage twice: by
// the active state of the objects and by the pixels drawn. The second check would catch a panel
// that is active but not drawn.
TEST_F(UiDialogueViewTest, HeadlessCaptureShowsTheSubtitleThenTheResponseMenuClickedThrough) {
    // The same size as the screen set by the fixture, so pixels in the capture and positions for
    // clicks use the same coordinates.
    auto device = engine::RenderDevice::openHeadless(400, 300);
    ASSERT_TRUE(device);
    EXPECT_TRUE(view->isCurrentView()) << "useWhenEnabled is on by default";
    start();
    EXPECT_TRUE(shown("NPC Subtitle"));
    EXPECT_EQ(text("NPC Name"), "Anna");
    EXPECT_EQ(text("NPC Line"), "Hello there.");
    EXPECT_TRUE(shown("Continue"));
    EXPECT_FALSE(shown("Menu"));

    auto frame = capture(*this, *device, ui, world);
    // Pixels from the lower left: the NPC panel covers y 10..90, the continue button
    // x 345..395 y 13..37; nothing is drawn in the middle yet.
    EXPECT_EQ(frame->pixel32(5, 50), (engine::Color32{0, 0, 255, 255}));
    EXPECT_EQ(frame->pixel32(390, 20), (engine::Color32{255, 255, 0, 255}));
    // Lies inside the place of the first response row. It is black now and red once the menu is
    // open.
    EXPECT_EQ(frame->pixel32(335, 180), (engine::Color32{0, 0, 0, 255}));

    // The capture and these frames give the line ample time to move on by itself, so the unchanged
    // entry shows that it waits for the button and not for a delay.
    frames(5);
    EXPECT_EQ(runtime.activeEntry(), 1) << "the line waits for the continue button";
    click(object("Continue"));
    frames();
    EXPECT_TRUE(shown("Menu"));
    EXPECT_EQ(menuTexts(), (std::vector<std::string>{"Who are you?", "Bye"}));
    EXPECT_TRUE(shown("NPC Subtitle")) << "the line stays above the menu that answers it";
    EXPECT_FALSE(shown("Continue"));

    frame = capture(*this, *device, ui, world);
    // The two rows stack down from the template's place: centres at y 180 and 144.
    EXPECT_EQ(frame->pixel32(335, 180), (engine::Color32{255, 0, 0, 255}));
    // The template sits 30 above the middle of the canvas and is 36 high, so the first row covers
    // y 162 to 198 and the second 126 to 162; y 115 is below both. Rows span x 60 to 340 and their
    // text 70 to 330, so x 335 hits the row's colour and no letters.
    EXPECT_EQ(frame->pixel32(335, 144), (engine::Color32{255, 0, 0, 255}));
    EXPECT_EQ(frame->pixel32(335, 115), (engine::Color32{0, 0, 0, 255}));
    EXPECT_EQ(frame->pixel32(5, 50), (engine::Color32{0, 0, 255, 255}));

    auto rows = component<dialogue::ResponseMenu>("Menu").buttons();
    ASSERT_EQ(rows.size(), 2u);
    // The second row is "Bye", entry 3. The frames of the click itself are enough to close the
    // menu and show the line in the hero's panel.
    click(rows[1]->gameObject());
    EXPECT_FALSE(shown("Menu"));
    EXPECT_TRUE(shown("PC Subtitle"));
    EXPECT_EQ(text("PC Line"), "Bye.");
    EXPECT_FALSE(shown("NPC Subtitle")) << "another panel took the next line";

    frame = capture(*this, *device, ui, world);
    // The hero's panel is centred at y 250 and covers 210 to 290. Its text begins at x 10, so x 5
    // reads the plain background.
    EXPECT_EQ(frame->pixel32(5, 250), (engine::Color32{0, 255, 0, 255}));
    EXPECT_EQ(frame->pixel32(5, 50), (engine::Color32{0, 0, 0, 255}));

    // Entry 3 has no links, so continuing it ends the conversation and the panel closes with it.
    click(object("PC Continue"));
    frames();
    EXPECT_FALSE(runtime.isConversationActive());
    EXPECT_FALSE(shown("PC Subtitle"));
}

TEST_F(UiDialogueViewTest, ThePanelShowsTheSpeakersPortraitOrNone) {
    auto& portrait = component<engine::UiImage>("NPC Portrait");
    ASSERT_EQ(view->portraits.size(), 1u);
    // Guards the comparison below: with a sprite that failed to load, two null pointers would
    // compare equal and the test would prove nothing.
    ASSERT_NE(view->portraits[0].sprite, nullptr) << "read from scene data";
    start();
    EXPECT_EQ(portrait.sprite, view->portraits[0].sprite);
    EXPECT_TRUE(portrait.enabled());
    runtime.stopConversation();
    // Leaves Anna without a matching portrait. The panel still holds her sprite from the first
    // run, so the restart also shows that an old portrait is cleared.
    view->portraits[0].actor = "Someone else";
    start();
    EXPECT_EQ(portrait.sprite, nullptr);
    EXPECT_FALSE(portrait.enabled()) << "no portrait: the image is not drawn";
}

// Both buttons release the waiting line and lead to the same menu. The scene wires "Close" to the
// close() method of the panel itself, so closing has to count as continuing while a line waits.
TEST_F(UiDialogueViewTest, AWaitingLineGoesOnOnlyWhenContinuedOrItsPanelIsClosed) {
    struct Case {
        const char* name;
        const char* button;
        bool panelOpenAfter;  // the line stays above the menu; a closed panel does not
    } cases[] = {{"continue button", "Continue", true}, {"close button", "Close", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case ends with its menu open, so the conversation is stopped before a new
        // one starts. In the first round nothing is running and the call has no effect.
        runtime.stopConversation();
        start();
        // Far more frames than the dialogue needs for a step, to rule out that the line merely
        // takes longer.
        frames(10);
        EXPECT_EQ(runtime.activeEntry(), 1);
        EXPECT_FALSE(shown("Menu"));
        click(object(c.button));
        frames();
        EXPECT_TRUE(shown("Menu"));
        EXPECT_EQ(shown("NPC Subtitle"), c.panelOpenAfter);
    }
}

TEST_F(UiDialogueViewTest, AClosedPanelAfterItsLineIsOverContinuesNothing) {
    start();
    click(object("Continue"));
    frames();
    ASSERT_TRUE(shown("Menu"));
    // The line was continued already, so this close must not count as a second go-ahead. If it
    // did, the menu would be skipped or a response taken without a choice.
    component<SubtitlePanel>("NPC Subtitle").close();
    frames(3);
    EXPECT_TRUE(shown("Menu"));
    EXPECT_EQ(runtime.activeEntry(), 1) << "the menu still waits for a choice";
    // The menu must still work after the panel is closed: index 0 is entry 2, spoken in the hero's
    // panel.
    component<dialogue::ResponseMenu>("Menu").choose(0);
    frames();
    EXPECT_EQ(text("PC Line"), "Who are you?");
}

TEST_F(UiDialogueViewTest, ABubbleFollowsItsSpeakerThroughTheMainCameraInItsStyle) {
    // Set before start(), so that the first line already goes to the bubble.
    view->useBubbles = true;
    // One small texture serves both sprites. The test compares sprite pointers, so what the
    // texture contains does not matter.
    auto texture = engine::Texture::create(4, 4);
    auto speech = engine::Sprite::wholeTexture(texture, {0.5f, 0.5f}, 100, "speech");
    auto thought = engine::Sprite::wholeTexture(texture, {0.5f, 0.5f}, 100, "thought");
    auto& bubble = component<SpeechBubble>("Anna Bubble");
    bubble.speechSprite = speech;
    bubble.thoughtSprite = thought;
    auto& image = component<engine::UiImage>("Anna Bubble");
    start();
    EXPECT_TRUE(shown("Anna Bubble"));
    EXPECT_FALSE(shown("NPC Subtitle")) << "Anna's lines go to her bubble";
    EXPECT_EQ(text("Bubble Line"), "Hello there.");
    EXPECT_EQ(image.sprite, speech);
    // 300 px show 10 units: Anna at (2, 1) is at screen (260, 180); the offset lifts it 40 px.
    engine::Vec2 at = centreOf(object("Anna Bubble"));
    EXPECT_NEAR(at.x, 260, 0.01);
    EXPECT_NEAR(at.y, 220, 0.01);
    // Moves Anna while her line is on show. At 30 pixels a unit, x -1 is 200 - 30 = 170, and y 0
    // is 150 plus the offset of 40, which makes 190.
    object("Anna").transform().setPosition({-1, 0, 0});
    frames();
    at = centreOf(object("Anna Bubble"));
    EXPECT_NEAR(at.x, 170, 0.01);
    EXPECT_NEAR(at.y, 190, 0.01);

    // The menu is open although nobody pressed continue, because a bubble without a continue
    // button lets its line go on by itself.
    component<dialogue::ResponseMenu>("Menu").choose(0);  // "Who are you?" from the hero
    frames();
    EXPECT_TRUE(shown("PC Subtitle"));
    EXPECT_FALSE(shown("Anna Bubble"));
    // The text is checked right after the click, with no further frame between: entry 4 does not
    // wait, and the next frame replaces it with entry 5.
    click(object("PC Continue"));  // entry 4 follows, in the bubble again
    EXPECT_EQ(text("Bubble Line"), "I sell fish.");
    EXPECT_EQ(image.sprite, thought) << "\"Bubble\" is \"thought\"";
    // The bubble has no continue button: its lines do not wait.
    frames();
    EXPECT_EQ(text("Bubble Line"), "Fresh fish.");
    EXPECT_EQ(image.sprite, speech) << "\"Thought\" differs in case: a speech bubble";
    // Entry 5 has no links and does not wait either, so one frame ends the conversation and hides
    // the bubble.
    frames();
    EXPECT_FALSE(runtime.isConversationActive());
    EXPECT_FALSE(shown("Anna Bubble"));
}

// Guards both moments at which the bubble could be moved: when the line is shown, which would put
// it at (260, 220), and in the frames after Anna moves, which would put it at (170, 190).
TEST_F(UiDialogueViewTest, ABubbleThatDoesNotFollowItsSpeakerStaysWhereTheGamePutsIt) {
    view->useBubbles = true;
    component<SpeechBubble>("Anna Bubble").followSpeaker = false;
    // Placed before the conversation starts, while the bubble is still inactive, so showing it
    // must keep this position.
    engine::placeAtWorldPosition(object("Anna Bubble"), {50, 60, 0});
    start();
    ASSERT_TRUE(shown("Anna Bubble"));
    object("Anna").transform().setPosition({-1, 0, 0});
    frames(2);
    engine::Vec2 at = centreOf(object("Anna Bubble"));
    EXPECT_NEAR(at.x, 50, 0.01) << "neither showing the line nor the frames moved it";
    EXPECT_NEAR(at.y, 60, 0.01);
}

// Needs no world or scene, since the style is decided from the fields of the line alone.
TEST(SpeechBubbleStyle, OnlyTheExactFieldValueThoughtIsAThought) {
    // The comparison is exact: a capital letter, a trailing space, an empty value and a missing
    // field all give a speech bubble.
    struct Case {
        const char* value;  // null: no field
        bool thought;
    } cases[] = {{"thought", true}, {"Thought", false}, {"thought ", false},
                 {"", false},       {"speech", false},  {nullptr, false}};
    for (const Case& c : cases) {
        dialogue::Line line;
        // The field is set just for a non-null value, so the last case tests a line without the
        // field, which is different from the case with an empty one.
        if (c.value) line.fields.set("Bubble", dialogue::Value(std::string(c.value)));
        EXPECT_EQ(SpeechBubble::isThought(line), c.thought) << (c.value ? c.value : "(none)");
    }
}

TEST_F(UiDialogueViewTest, TheAlertLineClearsAfterItsTimeEvenWhileTheGameIsPaused) {
    // Stops game time, so the alert can run out only if it is measured by a clock that ignores the
    // time scale.
    world.time().timeScale = 0;
    // The counts are the duration divided by the frame time: 0.5 / 0.02 is 25 frames and 1 / 0.02
    // is 50.
    struct Case {
        double seconds;
        int framesShown;               // 0.02 s frames
    } cases[] = {{0.5, 25}, {0, 50}};  // 0 asks for the view's alertSeconds (1 s)
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        runtime.showAlert("Game saved", c.seconds);
        EXPECT_EQ(text("Alert Text"), "Game saved");
        // Looks two frames before the expected end and, after the four frames below, two frames
        // past it: 23 and 27 for the first case, 48 and 52 for the second. The margin keeps the
        // test independent of the exact frame in which the alert clears.
        frames(c.framesShown - 2);
        EXPECT_TRUE(shown("Alert"));
        EXPECT_TRUE(view->alertShown());
        frames(4);
        EXPECT_FALSE(shown("Alert"));
        EXPECT_FALSE(view->alertShown());
    }
}

// Switches views while a conversation runs. The choice is for conversations started later, so the
// active one must finish in the view it began with.
TEST_F(UiDialogueViewTest, TheChosenViewTakesTheNextConversationNotTheActiveOne) {
    // Added without a panel or row templates, so the test reads the view's list of messages
    // instead of looking for rows.
    auto& phone = *object("Dialogue UI").addComponent<dialogue::TextMessageView>();
    frames();
    EXPECT_TRUE(view->isCurrentView()) << "a text-message view is not chosen by default";
    start();
    phone.useForConversations();
    EXPECT_TRUE(phone.isCurrentView());
    click(object("Continue"));
    frames();
    EXPECT_TRUE(shown("Menu")) << "the active conversation keeps its view";
    runtime.stopConversation();
    start();
    EXPECT_FALSE(shown("NPC Subtitle"));
    ASSERT_FALSE(phone.messages().empty());
    EXPECT_EQ(phone.messages().front().text, "Hello there.");
    runtime.stopConversation();

    // Makes the UI view current again before its object is destroyed, so that it is the current
    // view that disappears. From here on neither view may be used: both are components of that
    // object.
    view->useForConversations();
    object("Dialogue UI").destroy();
    frames();
    // Compares addresses: the runtime must return to its own text view and not keep a reference to
    // the destroyed one.
    EXPECT_EQ(&runtime.view(), &runtime.textView()) << "a destroyed view falls back";
}

TEST_F(UiDialogueViewTest, MissingPartsAreErrorsAndTheConversationGoesOn) {
    // The three references are cleared before start(), so the view meets the gaps while showing
    // the conversation and not while loading the scene.
    view->responseMenu = nullptr;
    view->npcSubtitle = nullptr;
    view->pcSubtitle = nullptr;
    // Has to exist before start(), which already shows Anna's line and logs the first error.
    engine::LogCapture log;
    start();
    EXPECT_EQ(
        log.count(LogLevel::Error,
                  "UiDialogueView on 'Dialogue UI': no subtitle panel for the line of 'Anna'"),
        1);
    // With no panel there is no continue button to wait for, so one frame leads from Anna's line
    // to the missing menu. The view then takes entry 2, the first link of entry 1.
    frames();
    EXPECT_EQ(log.count(LogLevel::Error, "no response menu; the first response is taken"), 1);
    // The chosen response is the hero's line, which finds no panel either. The error naming "Hero"
    // is therefore the proof that the conversation went past the menu.
    frames(2);
    EXPECT_EQ(log.count(LogLevel::Error, "no subtitle panel for the line of 'Hero'"), 1)
        << "the first response was taken and spoken";
}

}  // namespace
