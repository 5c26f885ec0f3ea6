/*
 * Checks the pointer hooks that colliders' components receive: hover, press, click and drag.
 * FakePointers supplies the samples for a frame and FakeCamera turns pixels into world positions;
 * the physics system then finds the collider underneath and calls the hooks, which Clickable
 * writes to the fixture's log. Each test sets the samples first, runs a step, and compares the
 * joined log, so the order of hooks matters as much as their presence.
 */
#include "engine/physics/pointer_world.h"
#include "physics_fixture.h"

namespace physics_test {
namespace {

using engine::PointerEvent;
using engine::PointerSample;
using engine::Vec2;

/// One hundred pixels per world unit, origin at the screen's lower left.
class FakeCamera : public engine::PointerToWorld {
public:
    // Pixel (50, 50) becomes (0.5, 0.5), the centre of A, and (350, 50) becomes the centre of B.
    bool screenToWorld(Vec2 screen, Vec2& world) const override {
        world = screen / 100.0f;
        return true;
    }
};

class FakePointers : public engine::PointerSource {
public:
    std::vector<PointerSample> samples;
    std::vector<PointerSample> pointers() const override { return samples; }
};

/// Logs "<object>:<hook>" for each pointer hook.
class Clickable : public engine::Component {
public:
    explicit Clickable(std::vector<std::string>* log) : log_(log) {}
    // Marks the object as a pointer target. A collider without such a component is passed over, as
    // the Room zone shows.
    bool handlesPointer() const override { return true; }
    void onPointerEnter(const PointerEvent&) override { note("enter"); }
    void onPointerExit(const PointerEvent&) override { note("exit"); }
    void onPointerDown(const PointerEvent& e) override {
        note("down");
        lastWorld = e.worldPosition.xy();
    }
    void onPointerUp(const PointerEvent& e) override {
        note("up");
        upPressTarget = e.pressTarget;
    }
    void onPointerClick(const PointerEvent&) override { note("click"); }
    void onBeginDrag(const PointerEvent&) override { note("beginDrag"); }
    void onDrag(const PointerEvent&) override { note("drag"); }
    void onEndDrag(const PointerEvent&) override { note("endDrag"); }
    Vec2 lastWorld;
    engine::SceneObject* upPressTarget = nullptr;

private:
    void note(const char* hook) { log_->push_back(gameObject().name() + ":" + hook); }
    std::vector<std::string>* log_;
};

// A and B belong to the scene made by the base constructor, and the camera is registered with that
// scene. The tests therefore clear the log between cases and do not call freshScene(), which would
// replace the scene.
class PointerTest : public PhysicsTest {
public:
    PointerTest() {
        engine.services().provide<engine::PointerSource>(&pointers);
        scene->services().provide<engine::PointerToWorld>(&camera);
        a = clickable("A", {0.5f, 0.5f});
        b = clickable("B", {3.5f, 0.5f});
    }
    Clickable* clickable(const std::string& name, Vec2 at, float z = 0) {
        engine::SceneObject& o = object(name, at);
        // object() places everything at z = 0, so the depth has to be set afterwards.
        o.transform().setPosition({at.x, at.y, z});
        o.addComponent<engine::BoxCollider>();
        return o.addComponent<Clickable>(&log);
    }
    /// Sets the mouse for the next frame and runs it.
    void mouse(Vec2 screen, bool pressed, bool overUi = false) {
        // Replaces the whole list, so there is exactly one pointer in this frame. It remains in
        // place for later steps until the samples are changed.
        pointers.samples = {PointerSample{-1, screen, pressed, 0, overUi}};
        step();
    }
    std::string joined() const {
        std::string out;
        for (auto& s : log) out += (out.empty() ? "" : " ") + s;
        return out;
    }

    FakeCamera camera;
    FakePointers pointers;
    Clickable* a = nullptr;
    Clickable* b = nullptr;
};

TEST_F(PointerTest, HooksFollowThePointer) {
    struct Case {
        const char* name;
        std::vector<PointerSample> frames;
        std::string expected;
    };
    auto at = [](Vec2 p, bool pressed, bool ui = false) {
        return PointerSample{-1, p, pressed, 0, ui};
    };
    // A covers x from 0 to 100 pixels and B from 300 to 400, so x = 200 hits neither. Moving 5
    // pixels while pressed still counts as a click, whereas 60 pixels starts a drag, even within
    // the same collider. Hover follows the pointer, but up and the drag hooks go to the object
    // that was pressed: in the release over B, B hears just enter and exit.
    const Case cases[] = {
        {"hover over and away",
         {at({50, 50}, false), at({60, 50}, false), at({200, 50}, false)},
         "A:enter A:exit"},
        {"press and release on the same collider: a click",
         {at({50, 50}, false), at({50, 50}, true), at({55, 50}, true), at({55, 50}, false)},
         "A:enter A:down A:up A:click A:exit"},
        {"released over another: up to the pressed one, no click",
         {at({50, 50}, true), at({350, 50}, true), at({350, 50}, false)},
         "A:enter A:down A:exit B:enter A:beginDrag A:drag A:up A:endDrag B:exit"},
        {"a drag back onto the pressed collider is no click",
         {at({20, 50}, true), at({80, 50}, true), at({80, 50}, false)},
         "A:enter A:down A:beginDrag A:drag A:up A:endDrag A:exit"},
        {"the UI takes the pointer",
         {at({50, 50}, false, true), at({50, 50}, true, true), at({50, 50}, false, true)},
         ""},
        {"a press begun on the UI never reaches the collider",
         {at({50, 50}, true, true), at({50, 50}, true), at({50, 50}, false)},
         "A:enter A:exit"},
        {"pointer gone while pressed (a lifted touch): up, click and exit",
         {at({50, 50}, true)},
         "A:enter A:down A:up A:click A:exit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        for (const PointerSample& s : c.frames) {
            pointers.samples = {s};
            step();
        }
        // With no samples the pointer is gone, which ends any hover or press. This accounts for
        // the closing exit in the expected strings and keeps one case's state out of the next.
        pointers.samples.clear();
        step();
        EXPECT_EQ(joined(), c.expected);
    }
}

TEST_F(PointerTest, UpTellsWhichObjectGotTheDown) {
    mouse({50, 50}, true);
    mouse({350, 50}, true);
    mouse({350, 50}, false);
    // The release happens over B, yet A receives the up and is named as the press target.
    // lastWorld is stored on the down, so it still holds x = 50 / 100 = 0.5.
    EXPECT_EQ(a->upPressTarget, &a->gameObject());
    EXPECT_NEAR(a->lastWorld.x, 0.5f, 1e-5f);
}

TEST_F(PointerTest, TargetsAreCollidersWithAHandlerNearestTheCamera) {
    // A large trigger zone without pointer handlers lies over A; C lies over A nearer the
    // camera (lower z) and wins.
    auto* zone = object("Room", {0, 0}).addComponent<engine::BoxCollider>();
    // Room covers -10 to 10 on both axes at the same depth as A.
    zone->setSize({20, 20});
    zone->setTrigger(true);
    mouse({50, 50}, true);
    mouse({50, 50}, false);
    EXPECT_EQ(std::string(log.front()), "A:enter");
    log.clear();
    // The pointer still hovers over A from the previous frame, so A must hear its exit before C
    // gets enter and down.
    clickable("C", {0.5f, 0.5f}, -1);
    mouse({50, 50}, true);
    EXPECT_EQ(joined(), "A:exit C:enter C:down");
}

TEST_F(PointerTest, DisabledHandlersTakeNoPointer) {
    // Disabled before the first frame, so A never becomes hovered and no exit is due either.
    a->setEnabled(false);
    mouse({50, 50}, true);
    mouse({50, 50}, false);
    EXPECT_EQ(joined(), "");
}

TEST_F(PointerTest, TouchHoversOnlyWhileTouching) {
    // A touch that is present but not pressed gives no enter, unlike the mouse in the hover case
    // above. Once pressed, enter and down come in the same frame, and removing the sample
    // completes the click.
    pointers.samples = {PointerSample{3, {50, 50}, false, -1, false}};
    step();
    EXPECT_EQ(joined(), "");
    pointers.samples = {PointerSample{3, {50, 50}, true, -1, false}};
    step();
    pointers.samples.clear();
    step();
    EXPECT_EQ(joined(), "A:enter A:down A:up A:click A:exit");
}

TEST_F(PointerTest, NoCameraMeansNoTargets) {
    // Without a conversion to world positions there is nothing to look up, so the press and
    // release pass without any hook.
    scene->services().remove<engine::PointerToWorld>();
    mouse({50, 50}, true);
    mouse({50, 50}, false);
    EXPECT_EQ(joined(), "");
}

}  // namespace
}  // namespace physics_test
