/*
 * Checks UI drawing from three sides: pixels captured from a headless device, how often texts are
 * laid out, and which canvases reach the draw list. The first two tests put a FrameRenderer on the
 * fixture's UI system, so that runFrame between beginFrame and endFrame draws the UI. That
 * renderer is declared after the world and destroyed before it, so setRenderer(nullptr) detaches
 * it while it still exists. The third test needs no device, because it reads the draw list
 * straight from the UI system.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/render/frame_renderer.h"
#include "engine/render/render_device.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "ui_fixture.h"

using namespace engine;

TEST(UiDrawing, HeadlessCaptureShowsImagesGroupsAndText) {
    auto device = RenderDevice::openHeadless(200, 100);
    ASSERT_TRUE(device);
    uitest::UiWorld w({200, 100});
    FrameRenderer renderer(*device);
    Canvas* canvas = w.canvas();
    w.image(canvas->gameObject(), "Red", {-50, 0}, {40, 40})->color = Color{1, 0, 0, 1};
    auto* faded = w.image(canvas->gameObject(), "Faded", {50, 0}, {40, 40});
    faded->gameObject().addComponent<CanvasGroup>()->alpha = 0;  // drawn invisible
    RectBox* label = w.box(canvas->gameObject(), "Label", {0, 30}, {200, 40});
    auto* text = label->gameObject().addComponent<Text>();
    text->text = "<b>Привет</b> UI";
    text->fontSize = 20;
    w.ui.setRenderer(&renderer);
    device->beginFrame();
    CameraView camera;
    // With empty frame content this leaves only opaque black, so a pixel that the UI does not
    // touch reads (0, 0, 0, 255).
    renderer.drawCamera(camera, FrameContent{}, Color{0, 0, 0, 1});
    w.engine.runFrame(0.02f);  // lays out and draws the UI
    device->endFrame();
    auto frame = device->captureFrame();
    // Screen pixels from the lower left: the red square covers 30..70 x 30..70.
    EXPECT_EQ(frame->pixel32(50, 50), (Color32{255, 0, 0, 255}));
    // The faded image is centred here, at x 100 + 50 = 150. Black means that the group's alpha of
    // 0 hid it.
    EXPECT_EQ(frame->pixel32(150, 50), (Color32{0, 0, 0, 255}));
    int lit = 0;
    for (int y = 60; y < 100; ++y)
        for (int x = 0; x < 200; ++x) lit += frame->pixel32(x, y).r > 128;
    EXPECT_GT(lit, 50);  // the text's glyphs
    w.ui.setRenderer(nullptr);
}

// Texts are laid out when their text, style or box changes, never because a frame was drawn.
TEST(UiDrawing, FramesWithUnchangedTextsLayOutNothing) {
    auto device = RenderDevice::openHeadless(200, 100);
    ASSERT_TRUE(device);
    uitest::UiWorld w({200, 100});
    FrameRenderer renderer(*device);
    w.ui.setRenderer(&renderer);
    Canvas* canvas = w.canvas();
    std::vector<Text*> texts;
    for (int i = 0; i < 3; ++i) {
        // Centres at y 30, 10 and -10 with a height of 20 stack the labels edge to edge without
        // overlap.
        RectBox* box = w.box(canvas->gameObject(), "Label", {0, 30.0f - 20 * i}, {180, 20});
        Text* text = box->gameObject().addComponent<Text>();
        text->text = "line <i>" + std::to_string(i) + "</i>";
        text->fontSize = 14;
        texts.push_back(text);
    }
    auto drawFrame = [&] {
        device->beginFrame();
        w.engine.runFrame(0.02f);
        device->endFrame();
    };
    // A snapshot of the rebuild counters in creation order, so index 1 is the text that the
    // changes below touch.
    auto counts = [&] {
        std::vector<int> n;
        for (Text* t : texts) n.push_back(t->richText().rebuildCount());
        return n;
    };
    drawFrame();
    const std::vector<int> first = counts();
    // The first layout only has to happen; its exact count does not matter, as later checks
    // compare against this snapshot.
    for (int n : first) EXPECT_GE(n, 1);
    for (int i = 0; i < 3; ++i) drawFrame();
    EXPECT_EQ(counts(), first);

    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    const Change changes[] = {
        {"text", [&] { texts[1]->text = "changed"; }},
        {"style", [&] { texts[1]->fontSize = 18; }},
        {"box", [&] { texts[1]->box().setSizeDelta({120, 20}); }},
    };
    std::vector<int> before = first;
    // Each change touches texts[1] alone. The next frame must add exactly one rebuild to it and
    // none to its neighbours, and a second frame with nothing changed must add none.
    for (const Change& c : changes) {
        c.apply();
        drawFrame();
        std::vector<int> after = counts();
        EXPECT_EQ(after[0], before[0]) << c.what;
        EXPECT_EQ(after[1], before[1] + 1) << c.what;
        EXPECT_EQ(after[2], before[2]) << c.what;
        drawFrame();
        EXPECT_EQ(counts(), after) << c.what;
        // The counters keep growing, so each case is measured from where the previous one ended.
        before = after;
    }
    w.ui.setRenderer(nullptr);
}

// Canvases join the drawn set when enabled and leave it when disabled or inactive.
TEST(UiDrawing, OnlyEnabledCanvasesOnActiveObjectsAreDrawn) {
    uitest::UiWorld w({200, 100});
    Canvas* back = w.canvas("Back");
    Canvas* front = w.canvas("Front");
    w.image(back->gameObject(), "A", {0, 0}, {10, 10});
    w.image(front->gameObject(), "B", {0, 0}, {10, 10});
    // Names the drawn graphics in list order. It runs no frame, so each check sees the state right
    // after the change before it.
    auto drawn = [&] {
        std::vector<std::string> names;
        for (const UiDrawEntry& e : w.ui.drawList(*w.scene))
            names.push_back(e.graphic->gameObject().name());
        return names;
    };
    EXPECT_EQ(drawn(), (std::vector<std::string>{"A", "B"}));
    back->setEnabled(false);
    EXPECT_EQ(drawn(), (std::vector<std::string>{"B"}));
    // This switches off the object and not the component: the canvas stays enabled but must still
    // leave the list.
    front->gameObject().setActive(false);
    EXPECT_TRUE(drawn().empty());
    // Re-enabled later, the back canvas keeps its place before the front one.
    front->gameObject().setActive(true);
    back->setEnabled(true);
    EXPECT_EQ(drawn(), (std::vector<std::string>{"A", "B"}));
    w.scene->destroy(back->gameObject());
    EXPECT_EQ(drawn(), (std::vector<std::string>{"B"}));
}
