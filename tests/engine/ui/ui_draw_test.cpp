#include <gtest/gtest.h>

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
    renderer.drawCamera(camera, FrameContent{}, Color{0, 0, 0, 1});
    w.engine.runFrame(0.02f);  // lays out and draws the UI
    device->endFrame();
    auto frame = device->captureFrame();
    // Screen pixels from the lower left: the red square covers 30..70 x 30..70.
    EXPECT_EQ(frame->pixel32(50, 50), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(frame->pixel32(150, 50), (Color32{0, 0, 0, 255}));
    int lit = 0;
    for (int y = 60; y < 100; ++y)
        for (int x = 0; x < 200; ++x) lit += frame->pixel32(x, y).r > 128;
    EXPECT_GT(lit, 50);  // the text's glyphs
    w.ui.setRenderer(nullptr);
}
