#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/canvas_group.h"
#include "ui_fixture.h"

using namespace engine;

namespace {

/// Records the pointer hooks it gets, as "name:event".
struct Recorder : Component {
    std::vector<std::string>* log = nullptr;
    bool handlesPointer() const override { return true; }
    void note(const char* what) { log->push_back(gameObject().name() + ":" + what); }
    void onPointerEnter(const PointerEvent&) override { note("enter"); }
    void onPointerExit(const PointerEvent&) override { note("exit"); }
    void onPointerDown(const PointerEvent&) override { note("down"); }
    void onPointerUp(const PointerEvent&) override { note("up"); }
    void onPointerClick(const PointerEvent&) override { note("click"); }
    void onBeginDrag(const PointerEvent&) override { note("beginDrag"); }
    void onDrag(const PointerEvent&) override { note("drag"); }
    void onEndDrag(const PointerEvent&) override { note("endDrag"); }
};

struct HitScene : uitest::UiWorld {
    Canvas* root = canvas("Root");
    SceneObject* hit(Vec2 p) {
        layout();
        return ui.hitTest(*scene, p);
    }
    HitScene() {
        SceneObject& r = root->gameObject();
        // A canvas sorted above the rest although it comes first in the hierarchy.
        auto* nested = &scene->createObject("Nested", &r);
        nested->addComponent<Canvas>()->overrideSorting = true;
        nested->getComponent<Canvas>()->sortOrder = 5;
        image(*nested, "G", {-100, 100}, {40, 40});
        image(r, "A", {0, 0}, {200, 200});
        image(r, "B", {50, 0}, {200, 200});
        image(r, "Under", {-300, 0}, {100, 100});
        RectBox* group = box(r, "Group", {0, 0}, {800, 600});
        group->gameObject().addComponent<CanvasGroup>()->blocksPointer = false;
        image(group->gameObject(), "C", {-300, 0}, {100, 100});
        image(r, "Clear", {300, 200}, {50, 50})->color = Color{1, 1, 1, 0};
        image(r, "Inactive", {300, -200}, {50, 50})->gameObject().setActive(false);
        image(r, "NoTarget", {-300, -200}, {50, 50})->raycastTarget = false;
        auto* plain = &scene->createObject("Plain", &r);
        plain->addComponent<Canvas>();
        image(*plain, "H", {0, -250}, {40, 40});
    }
};

}  // namespace

TEST(UiHitTest, TopGraphicInDrawOrderTable) {
    HitScene w;
    struct Case {
        Vec2 point;
        const char* expected;  // null: nothing
    };
    const Case cases[] = {
        {{320, 300}, "A"},         // A alone
        {{400, 300}, "B"},         // A and B overlap: B is drawn later
        {{540, 300}, "B"},
        {{310, 390}, "G"},         // the sorted nested canvas is above A
        {{100, 300}, "Under"},     // C's group lets the pointer through to what lies behind
        {{700, 500}, "Clear"},     // fully transparent still takes hits
        {{700, 100}, nullptr},     // inactive
        {{100, 100}, nullptr},     // not a hit target
        {{400, 50}, "H"},          // nested canvas without its own sorting
        {{10, 590}, nullptr},
    };
    for (const Case& c : cases) {
        SceneObject* o = w.hit(c.point);
        SCOPED_TRACE(testing::Message() << c.point.x << "," << c.point.y);
        if (!c.expected) EXPECT_EQ(o, nullptr) << (o ? o->name() : "");
        else {
            ASSERT_NE(o, nullptr);
            EXPECT_EQ(o->name(), c.expected);
        }
    }
    // Blocking again makes C catch the pointer.
    w.scene->find("Group")->getComponent<CanvasGroup>()->blocksPointer = true;
    ASSERT_NE(w.hit({100, 300}), nullptr);
    EXPECT_EQ(w.hit({100, 300})->name(), "C");
}

namespace {
struct EventScene : uitest::UiWorld {
    std::vector<std::string> log;
    Canvas* root = canvas("Root");
    EventScene() {
        for (auto [name, x] : {std::pair{"A", -150.0f}, std::pair{"B", 150.0f}}) {
            auto* img = image(root->gameObject(), name, {x, 0}, {100, 100});
            img->gameObject().addComponent<Recorder>()->log = &log;
        }
    }
    void send(Vec2 p, bool pressed) {
        ui.pointer({-1, p, pressed});
        engine.runFrame(0.02f);
    }
};
}  // namespace

TEST(UiPointerEvents, ClickOnlyWhenDownAndUpLandOnTheSameTarget) {
    EventScene w;
    w.send({250, 300}, false);
    w.send({250, 300}, true);
    w.send({255, 300}, false);
    EXPECT_EQ(w.log, (std::vector<std::string>{"A:enter", "A:down", "A:up", "A:click"}));
    w.log.clear();
    w.send({250, 300}, true);
    w.send({550, 300}, true);
    w.send({550, 300}, false);
    // Down on A, up over B: A hears its up (and the drag it made), nobody is clicked.
    EXPECT_EQ(w.log, (std::vector<std::string>{"A:down", "A:exit", "B:enter", "A:beginDrag",
                                               "A:drag", "A:up", "A:endDrag"}));
    w.log.clear();
    w.send({400, 300}, false);
    EXPECT_EQ(w.log, (std::vector<std::string>{"B:exit"}));
}

TEST(UiPointerEvents, DragSequenceStartsPastTheThreshold) {
    EventScene w;
    w.send({250, 300}, true);
    w.send({252, 300}, true);  // under the threshold
    w.send({262, 300}, true);
    w.send({270, 310}, true);
    w.send({270, 310}, true);  // no movement: no drag event
    w.send({270, 310}, false);
    EXPECT_EQ(w.log, (std::vector<std::string>{"A:enter", "A:down", "A:beginDrag", "A:drag",
                                               "A:drag", "A:up", "A:click", "A:endDrag"}));
}

TEST(UiPointerEvents, TouchesAreSeparatePointersAndLiftedTouchesExit) {
    EventScene w;
    w.ui.pointer({0, {250, 300}, true});
    w.ui.pointer({1, {550, 300}, true});
    w.engine.runFrame(0.02f);
    w.ui.pointer({0, {250, 300}, false});
    w.ui.pointer({1, {550, 300}, false, 0, false});
    w.engine.runFrame(0.02f);
    EXPECT_EQ(w.log, (std::vector<std::string>{"A:enter", "A:down", "B:enter", "B:down", "A:up",
                                               "A:click", "B:exit", "B:up"}));
    EXPECT_TRUE(w.ui.pointerOverUi(0));
    EXPECT_FALSE(w.ui.pointerOverUi(1));
}

namespace {

/// Records the press camera each drag hook sees (its position's x, or "none").
struct CameraRecorder : Component {
    std::vector<std::string> seen;
    bool handlesPointer() const override { return true; }
    void note(const char* what, const PointerEvent& e) {
        seen.push_back(std::string(what) + ":" +
                       (e.pressCamera ? std::to_string(int(e.pressCamera->position.x)) : "none"));
    }
    void onPointerDown(const PointerEvent& e) override { note("down", e); }
    void onDrag(const PointerEvent& e) override { note("drag", e); }
    void onPointerUp(const PointerEvent& e) override { note("up", e); }
    void onPointerEnter(const PointerEvent& e) override { note("enter", e); }
};

}  // namespace

// The press's canvas camera rides on the events of that press (null for an overlay canvas),
// so a drag handler can convert the pointer into its canvas's space.
TEST(UiPointerEvents, EventsOfAPressCarryThePressedCanvasCamera) {
    struct Case {
        const char* name;
        CanvasRenderMode mode;
        std::vector<std::string> seen;
    };
    const Case cases[] = {
        {"overlay", CanvasRenderMode::ScreenOverlay,
         {"enter:none", "down:none", "drag:none", "up:none", "enter:none"}},
        {"camera canvas", CanvasRenderMode::Camera,
         {"enter:none", "down:3", "drag:3", "up:3", "enter:none"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        uitest::UiWorld w;
        Canvas* canvas = w.canvas();
        canvas->renderMode = c.mode;
        canvas->worldCamera.position = {3, 0, -10};
        canvas->worldCamera.orthographicSize = 300;
        auto* recorder = w.image(canvas->gameObject(), "Piece", {0, 0}, {200, 200})
                             ->gameObject()
                             .addComponent<CameraRecorder>();
        auto send = [&](Vec2 p, bool pressed) {
            w.ui.pointer({-1, p, pressed});
            w.engine.runFrame(0.02f);
        };
        send({400, 300}, true);
        send({420, 300}, true);
        send({420, 300}, false);
        // Leave and come back over the piece without a press: no camera.
        send({5, 5}, false);
        send({400, 300}, false);
        EXPECT_EQ(recorder->seen, c.seen);
    }
}

namespace {
// The input layer's side: one frame's samples, in order.
struct FrameSamples : PointerSource {
    std::vector<PointerSample> samples;
    std::vector<PointerSample> pointers() const override { return samples; }
};
}  // namespace

// A frame's samples are handled in their order, and each is marked for the colliders by
// whether the UI took it there.
TEST(UiPointerEvents, SourceSamplesOfOneFrameAreHandledInOrderAndMarkedOneByOne) {
    EventScene w;
    FrameSamples source;
    w.ui.setPointerSource(&source);
    source.samples = {{-1, {250, 300}, true}, {-1, {400, 500}, false}};
    w.engine.runFrame(0.02f);
    EXPECT_EQ(w.log, (std::vector<std::string>{"A:enter", "A:down", "A:exit", "A:up"}));
    EXPECT_TRUE(w.ui.sampleOverUi(0));
    EXPECT_FALSE(w.ui.sampleOverUi(1));
    EXPECT_FALSE(w.ui.sampleOverUi(2));
    w.log.clear();
    source.samples = {{0, {550, 300}, true}, {0, {550, 300}, false}};
    w.engine.runFrame(0.02f);
    EXPECT_EQ(w.log, (std::vector<std::string>{"B:enter", "B:down", "B:up", "B:click"}));
    source.samples.clear();
    w.engine.runFrame(0.02f);
    EXPECT_EQ(w.log.back(), "B:exit") << "a touch the source no longer lists is lifted";
    w.ui.setPointerSource(nullptr);
}
