// AdjustMinLayoutHeight: three counted frames from creation and from each Activate; frames
// without a child, a child rectangle or a layout element are not counted.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogue_ui_fixture.h"
#include "engine/ui/layout_group.h"
#include "game/ui/adjust_min_layout_height.h"

namespace dialogue_ui_test {
namespace {

// Drives a list object through single frames and checks when its minimum height is written and
// when the component that writes it switches itself off. The fixture's run() resizes the first
// child before each frame and records height and enabled state after it, so one trace shows both
// the value copied and the frame it stopped. The child's height lives in the fixture and keeps
// growing across calls, so a second run() continues where the first ended. run() needs a loaded
// scene in which "List" has a child. The second test covers frames that must not use up the count,
// and steps the frames itself.
class LayoutHeightTest : public DialogueUiTest {
protected:
    /// "minHeight/enabled" after each of `n` frames, with the child's height growing by 10
    /// before each frame.
    std::vector<std::string> run(int n) {
        std::vector<std::string> trace;
        for (int i = 0; i < n; ++i) {
            childHeight += 10;
            if (auto* box = object("List")
                                .transform()
                                .child(0)
                                ->gameObject()
                                .getComponent<engine::RectBox>())
                box->setSizeDelta({100, childHeight});
            frames(1);
            trace.push_back(std::to_string(int(element().minHeight)) + "/" +
                            (adjuster().enabled() ? "on" : "off"));
        }
        return trace;
    }
    engine::LayoutElement& element() { return component<engine::LayoutElement>("List"); }
    game::AdjustMinLayoutHeight& adjuster() {
        return component<game::AdjustMinLayoutHeight>("List");
    }
    float childHeight = 60;
};

// "Second" is 500 high so that taking the wrong child, the tallest one or a sum would show up in
// the trace at once.
constexpr const char* kListScene = R"({"objects": [
  {"id": 1, "name": "Canvas", "components": [{"type": "Canvas"}]},
  {"id": 2, "name": "List", "parent": 1, "components": [{"type": "RectBox"},
    {"type": "LayoutElement"}, {"type": "AdjustMinLayoutHeight"}]},
  {"id": 3, "name": "Content", "parent": 2, "components": [
    {"type": "RectBox", "sizeDelta": [100, 60]}]},
  {"id": 4, "name": "Second", "parent": 2, "components": [
    {"type": "RectBox", "sizeDelta": [100, 500]}]}]})";

TEST_F(LayoutHeightTest, ThreeFramesFromCreationAndThreeMoreAfterEachActivate) {
    // Loaded directly rather than through load(), which runs a frame of its own and would use up
    // one of the three counted frames before the trace starts.
    world.loadJson(kListScene);
    // The first frame after loading is the first counted one.
    EXPECT_EQ(run(4), (std::vector<std::string>{"70/on", "80/on", "90/off", "90/off"}))
        << "the first child's height, then off after the third";
    // The fourth frame above raised the child to 100 while the minimum stayed at 90, so the next
    // trace starts at 110; its last entry stays at 130 although the child has reached 140.
    adjuster().Activate();
    EXPECT_EQ(run(4), (std::vector<std::string>{"110/on", "120/on", "130/off", "130/off"}));
}

TEST_F(LayoutHeightTest, AFrameWithoutChildChildRectangleOrLayoutElementIsNotCounted) {
    struct Case {
        const char* name;
        const char* scene;
    } cases[] = {
        {"no child",
         R"({"objects": [{"id": 1, "name": "Canvas", "components": [{"type": "Canvas"}]},
          {"id": 2, "name": "List", "parent": 1, "components": [{"type": "RectBox"},
           {"type": "LayoutElement"}, {"type": "AdjustMinLayoutHeight"}]}]})"},
        {"a first child without a rectangle (the second has one)",
         R"({"objects": [{"id": 1, "name": "Canvas", "components": [{"type": "Canvas"}]},
          {"id": 2, "name": "List", "parent": 1, "components": [{"type": "RectBox"},
           {"type": "LayoutElement"}, {"type": "AdjustMinLayoutHeight"}]},
          {"id": 3, "name": "Bare", "parent": 2},
          {"id": 4, "name": "Second", "parent": 2, "components": [
           {"type": "RectBox", "sizeDelta": [100, 500]}]}]})"},
        {"no layout element",
         R"({"objects": [{"id": 1, "name": "Canvas", "components": [{"type": "Canvas"}]},
          {"id": 2, "name": "List", "parent": 1, "components": [{"type": "RectBox"},
           {"type": "AdjustMinLayoutHeight"}]},
          {"id": 3, "name": "Content", "parent": 2, "components": [
           {"type": "RectBox", "sizeDelta": [100, 60]}]}]})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world.engine.unloadScene();
        world.loadJson(c.scene);
        // Twice the counted three, so a component that counted these frames would already be off.
        frames(6);
        auto& a = component<game::AdjustMinLayoutHeight>("List");
        EXPECT_TRUE(a.enabled()) << "it keeps waiting";
        EXPECT_EQ(a.framesRemaining(), 3);
        // Looked up directly because element() reports a failure when the component is absent, as
        // it is in the last case.
        if (auto* e = object("List").getComponent<engine::LayoutElement>())
            EXPECT_EQ(e->minHeight, -1) << "untouched";
    }
    // The object without children gets one: from then on the frames count.
    world.engine.unloadScene();
    // Relies on the childless scene being the first case. Three frames pass before the child
    // exists; had they counted, the component would be off by then and 44 would never be written.
    world.loadJson(cases[0].scene);
    frames(3);
    engine::SceneObject& child = world.scene().createObject("Late", &object("List"));
    child.addComponent<engine::RectBox>()->setSizeDelta({10, 44});
    frames(3);
    EXPECT_FALSE(adjuster().enabled());
    EXPECT_EQ(element().minHeight, 44);
}

}  // namespace
}  // namespace dialogue_ui_test
