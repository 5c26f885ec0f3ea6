// The story picture: showing and hiding it, and easing it between authored framings.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "engine/animation/animation_controller.h"
#include "engine/animation/animation_system.h"
#include "engine/animation/animation_types.h"
#include "engine/animation/controller_loader.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/render/render_registration.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/scene/authoring.h"
#include "engine/settings/data_folder.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_box.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_types.h"
#include "game/ui/register_story_ui_types.h"
#include "game/ui/show_image.h"
#include "game/ui/zoom_and_pan_ui.h"
#include "tests/support/temp_data_folder.h"
#include "tests/support/test_world.h"

namespace story_ui_test {
namespace {

using engine::LogLevel;
using engine::Vec2;
using engine::Vec3;

// The expected numbers rest on this step. At speedZoom 2 one frame closes 1/60 × 2 = 1/30 of the
// remaining gap.
constexpr float kFrame = 1.0f / 60;

// There are no transitions or parameters here, so a state changes just when code plays one by
// name.
constexpr const char* kPictureController = R"({
  "clips": [{"name": "still"}],
  "states": [{"name": "Hide", "clip": "still"}, {"name": "Show", "clip": "still"}]
})";

// A screen canvas holding "MyBackgroundImage" (image, rectangle, controller starting in
// "Hide"), the picture's two drivers, and the UI and animation passes.
class StoryPictureTest : public ::testing::Test {
protected:
    // Types are registered before loadJson because the scene text names components by type. The
    // controller is attached afterwards in code, since its asset is parsed from a string and not
    // read with the scene.
    StoryPictureTest() {
        engine::Log::setStderrEnabled(false);
        engine::Screen::setSize({800, 600});
        world.engine.addSystem(&ui);
        engine::registerRenderTypes(world.registry());
        engine::registerUiTypes(world.registry());
        engine::registerAnimationTypes(world.registry());
        game::registerStoryUiTypes(world.registry());
        // Keyframe 0 equals the framing the picture starts with (position 0, 0 and scale 1), so
        // easing to index 0 has no gap to close. The imageRectTransform value 2 is the id of the
        // picture's object. ShowImage gets no reference and finds its picture by name.
        world.loadJson(R"({"objects": [
            {"id": 1, "name": "Canvas", "components": [{"type": "Canvas"}, {"type": "RectBox"}]},
            {"id": 2, "name": "MyBackgroundImage", "parent": 1, "components": [
              {"type": "RectBox", "sizeDelta": [800, 600]}, {"type": "Image"}]},
            {"id": 3, "name": "Story", "components": [
              {"type": "ShowImage"},
              {"type": "ZoomAndPanUI", "imageRectTransform": 2, "speedZoom": 2, "PathElements": [
                {"PathElementPosition": [0, 0], "PathElementScale": 1},
                {"PathElementPosition": [30, 0], "PathElementScale": 2},
                {"PathElementPosition": [-40, 10], "PathElementScale": 0.5}]}]}]})");
        picture = world.scene().find("MyBackgroundImage");
        auto asset = engine::parseControllerAsset(kPictureController, "picture.json", {});
        EXPECT_TRUE(asset) << asset.error;
        animator = picture->addComponent<engine::AnimationController>();
        animator->setAsset(asset.asset);
        rect = picture->getComponent<engine::RectBox>();
        show = world.scene().find("Story")->getComponent<game::ShowImage>();
        zoom = world.scene().find("Story")->getComponent<game::ZoomAndPanUI>();
        // The components start in this frame, and ShowImage looks its picture up then. A test that
        // renames the picture later does not disturb the pointer already found.
        frames(1);
    }
    // The ui member is destroyed before world, so it has to leave the engine here or the engine
    // would keep a pointer to a dead system. The screen size is shared by the whole process and is
    // put back for the tests that follow.
    ~StoryPictureTest() override {
        world.engine.unloadScene();
        world.engine.removeSystem(&ui);
        engine::Screen::setSize({1280, 720});
    }
    void frames(int n) { world.frames(n, kFrame); }
    Vec2 position() const { return rect->anchoredPosition(); }
    // Reading x is enough, because a keyframe holds one scale number that is applied to x and y
    // alike.
    float scale() const { return rect->transform().localScale().x; }
    static std::shared_ptr<engine::Sprite> sprite(const char* name) {
        return engine::Sprite::wholeTexture(engine::Texture::create(2, 2), engine::pivots::center, 100, name);
    }

    // Declared first and so destroyed last: the animation system is built from world.engine, and
    // the pointers below refer to objects the loaded scene owns.
    testing_support::TestWorld world;
    engine::UiSystem ui;
    engine::AnimationSystem animation{world.engine};
    engine::LogCapture log;
    engine::SceneObject* picture = nullptr;
    engine::AnimationController* animator = nullptr;
    engine::RectBox* rect = nullptr;
    game::ShowImage* show = nullptr;
    game::ZoomAndPanUI* zoom = nullptr;
};

TEST_F(StoryPictureTest, ShowSwapsTheSpriteAndPlaysShowOnlyFromAnotherState) {
    auto* image = picture->getComponent<engine::UiImage>();
    EXPECT_EQ(show->picture(), picture);
    EXPECT_TRUE(animator->isInState("Hide"));
    show->ShowImages(sprite("first"));
    frames(1);
    EXPECT_EQ(image->sprite->name(), "first");
    EXPECT_TRUE(animator->isInState("Show"));
    // Sampled after one frame of play. Had the second ShowImages restarted the state, the later
    // reading would again be one frame old and not greater than this one; the three frames in
    // between make the difference visible.
    const float shownFor = animator->currentStateNormalisedTime();
    frames(3);
    show->ShowImages(sprite("second"));  // shown already: only the sprite changes
    frames(1);
    EXPECT_EQ(image->sprite->name(), "second");
    EXPECT_TRUE(animator->isInState("Show"));
    EXPECT_GT(animator->currentStateNormalisedTime(), shownFor) << "Show was not restarted";
    show->HideImages();
    frames(1);
    EXPECT_TRUE(animator->isInState("Hide"));
    show->HideImages();  // hidden already: played again all the same
    frames(1);
    EXPECT_TRUE(animator->isInState("Hide"));
}

TEST_F(StoryPictureTest, WithoutThePictureAtStartBothDoNothing) {
    engine::SceneObject& late = world.scene().createObject("Late");
    auto* lonely = late.addComponent<game::ShowImage>();
    // The rename comes before the frame in which the new component starts, so its lookup by name
    // fails. The fixture's own ShowImage found the picture earlier and plays no part here.
    picture->setName("SomethingElse");
    frames(1);  // starts now, and finds no picture by that name
    EXPECT_EQ(lonely->picture(), nullptr);
    lonely->ShowImages(sprite("x"));
    lonely->HideImages();
    frames(1);
    EXPECT_TRUE(animator->isInState("Hide"));
    // The scene gave the image no sprite, so a null one here means that neither call reached the
    // picture.
    EXPECT_EQ(picture->getComponent<engine::UiImage>()->sprite, nullptr);
}

TEST_F(StoryPictureTest, EachFrameTheEaseClosesAThirtiethOfTheGapAtSpeedTwo) {
    zoom->LoadTransform(1);
    EXPECT_EQ(log.count(LogLevel::Info, "Transform loaded for index 1."), 1);
    // The first step runs in the call: dt 1/60 × 2 = 1/30 of the gap.
    EXPECT_NEAR(position().x, 1.0f, 1e-4);
    EXPECT_NEAR(scale(), 1 + 1.0f / 30, 1e-5);
    // Counting starts at 2 because LoadTransform itself made step 1. The gap after step k is 30 ×
    // (29/30)^k: for k = 2 that is 28.03, which puts x at about 1.97.
    for (int k = 2; k <= 40; ++k) {
        frames(1);
        const float gap = 30 * std::pow(29.0f / 30, float(k));
        ASSERT_NEAR(30 - position().x, gap, 1e-3) << "after step " << k;
        ASSERT_NEAR(2 - scale(), std::pow(29.0f / 30, float(k)), 1e-4) << "after step " << k;
    }
    EXPECT_TRUE(zoom->easing());
    // After 40 steps about 7.7 of the 30 units are left. The gap falls below 0.01 near step 237,
    // and the scale's gap of 1 does so earlier, near step 136, so 600 more frames are ample.
    frames(600);
    EXPECT_FALSE(zoom->easing()) << "ends within 0.01";
    EXPECT_LE(std::abs(position().x - 30), 0.01f);
    EXPECT_LE(std::abs(scale() - 2), 0.01f);
    // The ease stops as soon as the remaining gap is small enough and does not write the
    // keyframe's exact values, so code that compares positions after an ease needs a tolerance.
    EXPECT_NE(position().x, 30.0f) << "no final snap";
}

TEST_F(StoryPictureTest, AFasterClockClosesMoreOfTheGap) {
    world.time().timeScale = 2;
    // The first step is taken inside LoadTransform with the current frame's delta, so one frame
    // must pass under the new time scale before the call.
    frames(1);
    zoom->LoadTransform(1);
    EXPECT_NEAR(position().x, 2.0f, 1e-4) << "dt 1/30 × 2 = 1/15 of 30";
    world.time().timeScale = 1;
}

TEST_F(StoryPictureTest, AtSpeedZeroTheEaseNeverArrives) {
    // The fixture's rect is still read after this second load, so the test relies on the earlier
    // scene's objects staying alive.
    world.loadJson(R"({"objects": [{"id": 1, "name": "Still", "components": [
        {"type": "ZoomAndPanUI", "speedZoom": 0,
         "PathElements": [{"PathElementPosition": [30, 0], "PathElementScale": 2}]}]}]})");
    auto* still = world.scene().find("Still")->getComponent<game::ZoomAndPanUI>();
    still->imageRectTransform = rect;
    still->LoadTransform(0);
    // Each step closes 1/60 × 0 of the gap, so two seconds of frames move nothing and the end
    // condition is not reached.
    frames(120);
    EXPECT_TRUE(still->easing());
    EXPECT_EQ(position(), (Vec2{0, 0}));
    EXPECT_EQ(scale(), 1);
    still->LoadTransform(0);  // the next call stops it (and starts another)
    EXPECT_TRUE(still->easing());
}

TEST_F(StoryPictureTest, TheKeyframeItSitsAtEndsTheEaseInTheFirstFrame) {
    zoom->LoadTransform(0);
    EXPECT_EQ(log.count(LogLevel::Info, "Transform loaded for index 0."), 1);
    // No frame has run since the call. The first step, taken inside LoadTransform, already finds
    // both gaps at 0 and ends the ease.
    EXPECT_FALSE(zoom->easing());
    EXPECT_EQ(position(), (Vec2{0, 0}));
    EXPECT_EQ(scale(), 1);
}

TEST_F(StoryPictureTest, AnInvalidIndexLeavesARunningEaseAlone) {
    zoom->LoadTransform(1);
    frames(5);
    const float before = position().x;
    // With three keyframes the valid indices are 0 to 2, so these are the nearest values on either
    // side. The index is checked before the running ease is stopped, which is why a bad one leaves
    // it going.
    for (int bad : {-1, 3}) {
        zoom->LoadTransform(bad);
        EXPECT_TRUE(zoom->easing()) << bad;
    }
    EXPECT_EQ(log.count(LogLevel::Error, "Invalid index."), 2);
    frames(1);
    EXPECT_GT(position().x, before) << "still easing toward keyframe 1";
    // A new index stops the running ease where it is and heads for the new keyframe.
    zoom->LoadTransform(2);
    frames(1);
    // Traced through: six steps toward 30 bring x to about 5.52 (the value in before), a seventh
    // to 6.34, and then two steps toward -40, one in the call and one in the frame, bring it back
    // to about 3.30.
    EXPECT_LT(position().x, before + 1);
}

TEST_F(StoryPictureTest, WithoutARectangleTheEaseEndsAtOnceWithOneWarning) {
    zoom->imageRectTransform.reset();
    zoom->LoadTransform(1);
    EXPECT_FALSE(zoom->easing());
    EXPECT_EQ(log.count(LogLevel::Warning, "no imageRectTransform"), 1);
    EXPECT_EQ(log.count(LogLevel::Info, "Transform loaded for index 1."), 1);
    // This command does not search for the picture by name as SaveCurrentTransform does. The
    // picture is in the scene, yet keyframe 1 at (30, 0) is not applied to it.
    zoom->LoadTransformEditor(1);
    EXPECT_EQ(position(), (Vec2{0, 0}));
}

TEST_F(StoryPictureTest, TheEditorCommandsSetAtOnceAndRecordTheFraming) {
    zoom->LoadTransformEditor(2);
    EXPECT_EQ(position(), (Vec2{-40, 10}));
    EXPECT_EQ(rect->transform().localScale(), (Vec3{0.5f, 0.5f, 1}));
    // An index past the last keyframe is ignored and the framing set before stays.
    zoom->LoadTransformEditor(7);
    EXPECT_EQ(position(), (Vec2{-40, 10}));
    EXPECT_EQ(log.count(LogLevel::Info, "Transform loaded"), 0) << "no log";

    // Saving appends without looking for duplicates: two saves of one framing turn the three
    // authored keyframes into five.
    zoom->SaveCurrentTransform();
    zoom->SaveCurrentTransform();
    ASSERT_EQ(zoom->PathElements.size(), 5u);
    for (size_t i : {3u, 4u}) {
        EXPECT_EQ(zoom->PathElements[i].PathElementPosition, (Vec2{-40, 10}));
        EXPECT_EQ(zoom->PathElements[i].PathElementScale, 0.5f);
    }
    EXPECT_EQ(log.count(LogLevel::Info, "Trans was saved!"), 2);

    // Without a rectangle the picture's is found by name, and kept.
    zoom->imageRectTransform.reset();
    // The picture still stands at keyframe 2's framing, so this save appends a sixth keyframe as
    // well as filling in the reference.
    zoom->SaveCurrentTransform();
    EXPECT_EQ(zoom->imageRectTransform.get(), rect);
    EXPECT_EQ(zoom->PathElements.size(), 6u);
    zoom->imageRectTransform.reset();
    picture->setName("Renamed");
    // With neither a reference nor an object of the expected name there is nothing to record, so
    // the command logs a message and the list stays at six.
    zoom->SaveCurrentTransform();
    EXPECT_EQ(log.count(LogLevel::Info, "Net ReactTransa"), 1);
    EXPECT_EQ(zoom->PathElements.size(), 6u);
}

TEST(StoryPictureAuthoring, CommandsRecordAndApplyKeyframesInTheSceneFile) {
    engine::Log::setStderrEnabled(false);
    testing_support::TestWorld world;
    engine::registerRenderTypes(world.registry());
    engine::registerUiTypes(world.registry());
    game::registerStoryUiTypes(world.registry());
    // The commands below work on a scene that is being authored and not played, so the component
    // types must be marked to run in edit mode.
    EXPECT_TRUE(world.registry().find("ZoomAndPanUI")->runsInEditMode);
    EXPECT_TRUE(world.registry().find("LinkController")->runsInEditMode);
    test::TempDataFolder dir;
    const auto file = dir / "story.json";
    std::ofstream(file) << R"({"name": "Story", "objects": [
        {"id": 1, "name": "Canvas", "components": [{"type": "Canvas"}, {"type": "RectBox"}]},
        {"id": 2, "name": "MyBackgroundImage", "parent": 1, "scale": [1.5, 1.5, 1], "components": [
          {"type": "RectBox", "anchoredPosition": [12, -3], "sizeDelta": [800, 600]}, {"type": "Image"}]},
        {"id": 3, "name": "Story", "components": [{"type": "ZoomAndPanUI", "speedZoom": 2,
          "PathElements": [{"PathElementPosition": [5, 6], "PathElementScale": 3}]}]}]})";
    ASSERT_TRUE(engine::runAuthoringCommand(world.engine, world.assets, file, "Story", "SaveCurrentTransform"));
    // The command's result is checked in the file it wrote back, not in the objects in memory.
    auto doc = nlohmann::json::parse(*engine::readFile(file));
    // This reference points into doc's tree and is good until doc is assigned again below. The
    // checks after that index doc afresh.
    auto& zoom = doc["objects"][2]["components"][0];
    // Index 0 is the authored keyframe, and the saved one follows it with the rectangle's
    // anchoredPosition and the object's own scale. JSON numbers compare by value, so 12 matches
    // 12.0.
    EXPECT_EQ(zoom["PathElements"][1]["PathElementPosition"], nlohmann::json::parse("[12, -3]"));
    EXPECT_EQ(zoom["PathElements"][1]["PathElementScale"], 1.5);
    EXPECT_EQ(zoom["imageRectTransform"]["object"], 2) << "the picture found by name is kept";

    // Command arguments travel as text; this one is the keyframe index.
    const std::vector<std::string> first{"0"};
    ASSERT_TRUE(engine::runAuthoringCommand(world.engine, world.assets, file, "Story", "LoadTransformEditor", first));
    doc = nlohmann::json::parse(*engine::readFile(file));
    EXPECT_EQ(doc["objects"][1]["components"][0]["anchoredPosition"], nlohmann::json::parse("[5, 6]"));
    // Keyframe 0's single scale of 3 goes to x and y, while z keeps its 1.
    EXPECT_EQ(doc["objects"][1]["scale"], nlohmann::json::parse("[3, 3, 1]"));
    // Applying a keyframe adds none, and the one saved by the first command is still in the file.
    EXPECT_EQ(doc["objects"][2]["components"][0]["PathElements"].size(), 2u);
}

}  // namespace
}  // namespace story_ui_test
