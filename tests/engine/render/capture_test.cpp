// Drawn and captured pixels where known sprites stand, on the headless device.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/log.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/render_device.h"
#include "engine/render/screen.h"

namespace engine {
namespace {

// An 80 x 60 screen seen by a camera of size 3: ten pixels per unit, the world origin at pixel
// (40, 30) counted from the lower-left.
class CaptureTest : public testing::Test {
protected:
    // Runs before every test on a new fixture, so a test may change the camera or the render scale
    // without affecting the next. A failed ASSERT here keeps the test body from running with a
    // null device. The view spans x -4..4 and y -3..3.
    void SetUp() override {
        device = RenderDevice::openHeadless(80, 60);
        ASSERT_TRUE(device);
        camera.orthographicSize = 3;
        camera.position = {0, 0, -10};
    }

    // The last argument to wholeTexture is pixels per unit. At 10 it matches the screen's scale,
    // so one texel covers one screen pixel and a default sprite is one unit square.
    static std::shared_ptr<Sprite> solid(Color c, int w = 10, int h = 10,
                                         Vec2 pivot = pivots::lowerLeft) {
        auto t = Texture::create(w, h);
        t->fill(c);
        t->apply();
        return Sprite::wholeTexture(t, pivot, 10);
    }
    // Left half of the columns `left`, the rest `right`.
    static std::shared_ptr<Sprite> halves(Color left, Color right, bool vertical = false) {
        // Row 0 is the bottom row, so with `vertical` set, `left` fills the lower five rows and
        // `right` the upper five.
        auto t = Texture::create(10, 10);
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 10; ++x) t->setPixel(x, y, ((vertical ? y : x) < 5) ? left : right);
        t->apply();
        return Sprite::wholeTexture(t, pivots::lowerLeft, 10);
    }
    // The draw keeps a bare pointer to the sprite, so the caller must hold the sprite until its
    // frame has been drawn. The sort point follows the position given here, and replacing the
    // transform afterwards does not move it.
    static SpriteDraw at(const Sprite& s, Vec2 p, int order = 0) {
        SpriteDraw d;
        d.sprite = &s;
        d.transform = Affine2::trs({p.x, p.y, 0});
        d.order = order;
        d.sortPoint = {p.x, p.y, 0};
        return d;
    }
    // Draws the content, completes the frame and returns the captured screen.
    std::shared_ptr<Texture> frame(const FrameContent& content, Color background = {0, 0, 1, 1}) {
        // The order matters: drawing belongs between beginFrame and endFrame, and the capture
        // reads the completed frame. Since the default background is blue, kBlue in a probe means
        // that nothing was drawn there.
        device->beginFrame();
        FrameRenderer renderer(*device);
        renderer.drawCamera(camera, content, background);
        device->endFrame();
        return device->captureFrame(TextureFormat::Rgba32);
    }
    // Screen pixel (x, y) from the lower-left, opaque colour channels only.
    static Color32 px(const Texture& t, int x, int y) {
        Color32 c = t.pixel32(x, y);
        // With alpha forced to 255, expected colours can be written as opaque constants whatever
        // alpha the blending left in the target.
        c.a = 255;
        return c;
    }

    std::unique_ptr<RenderDevice> device;
    CameraView camera;
};

constexpr Color32 kBlue{0, 0, 255, 255};
constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kGreen{0, 255, 0, 255};
constexpr Color32 kWhite{255, 255, 255, 255};

TEST_F(CaptureTest, SpriteLandsWhereTheCameraPutsIt) {
    auto white = solid({1, 1, 1, 1});
    FrameContent content;
    // The position becomes 40 + 1 x 10 = 50 and 30 + 0.5 x 10 = 35. The probes take two opposite
    // corner pixels and the pixels just beyond each side, so a shift of one pixel in any direction
    // fails.
    content.sprites.push_back(at(*white, {1, 0.5f}));  // pixels x 50..59, y 35..44
    auto shot = frame(content);
    EXPECT_EQ(shot->width(), 80);
    EXPECT_EQ(px(*shot, 50, 35), kWhite);
    EXPECT_EQ(px(*shot, 59, 44), kWhite);
    EXPECT_EQ(px(*shot, 49, 35), kBlue);
    EXPECT_EQ(px(*shot, 60, 35), kBlue);
    EXPECT_EQ(px(*shot, 50, 34), kBlue);
    EXPECT_EQ(px(*shot, 50, 45), kBlue);
    // Screen is never handed a size in this test; it has to follow the device opened in SetUp.
    EXPECT_EQ(Screen::size(), (PixelSize{80, 60}));
}

TEST_F(CaptureTest, ColourFlipAlphaAndOffsetTable) {
    auto white = solid({1, 1, 1, 1});
    auto redGreen = halves({1, 0, 0, 1}, {0, 1, 0, 1});
    auto redGreenRows = halves({1, 0, 0, 1}, {0, 1, 0, 1}, true);
    struct Case {
        const char* behaviour;
        const Sprite* sprite;
        Color color;
        bool flipX, flipY;
        // A fraction of the texture, not pixels. Column x of a ten-pixel texture shows column x +
        // 10 x offset, wrapped: at 1.2, column 3 shows column 15, which wraps to 5 and is green.
        // At -0.2, column 1 shows column -1, which wraps to 9, also green.
        Vec2 offset;
        // Probes: screen pixel and the colour expected there.
        std::vector<std::pair<std::pair<int, int>, Color32>> probes;
    };
    // Every sprite stands at the origin with its pivot in the lower-left corner, so unflipped it
    // covers pixels x 40..49 and y 30..39. Flipping about that pivot moves it to x 30..39 or y
    // 20..29, which is why those cases also expect blue at (42, 32). Tints round to the nearest
    // byte: 0.5 x 255 = 127.5 gives 128 and 0.25 x 255 = 63.75 gives 64.
    const Case cases[] = {
        {"colour tints the texture",
         white.get(),
         {1, 0.5f, 0.25f, 1},
         false,
         false,
         {},
         {{{42, 32}, {255, 128, 64, 255}}}},
        {"half alpha blends over the background",
         white.get(),
         {1, 1, 1, 0.5f},
         false,
         false,
         {},
         {{{42, 32}, {128, 128, 255, 255}}}},
        {"alpha above one draws opaque",
         white.get(),
         {1, 1, 1, 2.5f},
         false,
         false,
         {},
         {{{42, 32}, kWhite}}},
        {"negative alpha draws nothing",
         white.get(),
         {1, 1, 1, -1},
         false,
         false,
         {},
         {{{42, 32}, kBlue}}},
        {"unflipped halves",
         redGreen.get(),
         {1, 1, 1, 1},
         false,
         false,
         {},
         {{{41, 32}, kRed}, {{48, 32}, kGreen}}},
        {"flip x mirrors about the pivot",
         redGreen.get(),
         {1, 1, 1, 1},
         true,
         false,
         {},
         {{{31, 32}, kGreen}, {{38, 32}, kRed}, {{42, 32}, kBlue}}},
        {"flip y mirrors about the pivot",
         redGreenRows.get(),
         {1, 1, 1, 1},
         false,
         true,
         {},
         {{{42, 21}, kGreen}, {{42, 28}, kRed}, {{42, 32}, kBlue}}},
        {"half a texture of offset swaps the halves",
         redGreen.get(),
         {1, 1, 1, 1},
         false,
         false,
         {0.5f, 0},
         {{{41, 32}, kGreen}, {{48, 32}, kRed}}},
        {"offsets wrap: 1.2 shows like 0.2",
         redGreen.get(),
         {1, 1, 1, 1},
         false,
         false,
         {1.2f, 0},
         {{{40, 32}, kRed}, {{42, 32}, kRed}, {{43, 32}, kGreen}, {{48, 32}, kRed}}},
        {"negative offsets wrap too",
         redGreen.get(),
         {1, 1, 1, 1},
         false,
         false,
         {-0.2f, 0},
         {{{41, 32}, kGreen}, {{42, 32}, kRed}, {{46, 32}, kRed}, {{47, 32}, kGreen}}},
    };
    for (const auto& c : cases) {
        // Fresh content for each case, so sprites from earlier cases cannot cover the probes.
        FrameContent content;
        SpriteDraw d = at(*c.sprite, {0, 0});
        d.color = c.color;
        d.flipX = c.flipX;
        d.flipY = c.flipY;
        d.textureOffset = c.offset;
        content.sprites.push_back(d);
        auto shot = frame(content);
        for (const auto& [where, colour] : c.probes)
            EXPECT_EQ(px(*shot, where.first, where.second), colour)
                << c.behaviour << " at " << where.first << "," << where.second;
    }
}

TEST_F(CaptureTest, HigherOrderDrawsOnTop) {
    auto red = solid({1, 0, 0, 1});
    auto green = solid({0, 1, 0, 1});
    FrameContent content;
    // The sprite with the higher order is added first on purpose: if the order of adding decided,
    // red would win the overlap. Green covers x 45..54 and red 40..49, so they share 45..49.
    content.sprites.push_back(at(*green, {0.5f, 0}, 2));
    content.sprites.push_back(at(*red, {0, 0}, 1));
    auto shot = frame(content);
    EXPECT_EQ(px(*shot, 42, 32), kRed);
    EXPECT_EQ(px(*shot, 47, 32), kGreen);  // the overlap goes to the higher order
    EXPECT_EQ(px(*shot, 52, 32), kGreen);
}

TEST_F(CaptureTest, RotationAndScaleMoveTheCorners) {
    auto redGreen = halves({1, 0, 0, 1}, {0, 1, 0, 1});
    FrameContent content;
    SpriteDraw turned = at(*redGreen, {0, 0});
    // A quarter turn counter-clockwise takes (x, y) to (-y, x). The sprite then covers x 30..39,
    // and its red columns 0..4 become rows 30..34.
    turned.transform = Affine2::trs({0, 0, 0}, 90);  // red half now below the green, left of 0
    content.sprites.push_back(turned);
    SpriteDraw wide = at(*redGreen, {1, -2});
    wide.transform = Affine2::trs({1, -2, 0}, 0, {2, 0.5f});  // 20 x 5 pixels at (50, 10)
    content.sprites.push_back(wide);
    auto shot = frame(content);
    EXPECT_EQ(px(*shot, 35, 32), kRed);
    EXPECT_EQ(px(*shot, 35, 37), kGreen);
    // The place the sprite would cover without the rotation.
    EXPECT_EQ(px(*shot, 42, 32), kBlue);
    EXPECT_EQ(px(*shot, 51, 11), kRed);
    EXPECT_EQ(px(*shot, 68, 14), kGreen);
    // The scaled sprite ends at row 14. Without the 0.5 in height it would reach row 19 and cover
    // this pixel.
    EXPECT_EQ(px(*shot, 60, 16), kBlue);
}

TEST_F(CaptureTest, MasksShowSpritesOnlyInsideOrOutside) {
    auto white = solid({1, 1, 1, 1}, 40, 10);      // 4 x 1 units
    auto maskShape = solid({1, 1, 1, 1}, 20, 20);  // covers x 0..2
    struct Case {
        MaskInteraction mode;
        bool withMask;
        Color32 insideMask, outsideMask;
    };
    // The last two rows pin down what happens with no mask in the frame: nowhere counts as inside,
    // so an inside-only sprite vanishes and an outside-only sprite shows whole.
    const Case cases[] = {
        {MaskInteraction::None, true, kWhite, kWhite},
        {MaskInteraction::VisibleInsideMask, true, kWhite, kBlue},
        {MaskInteraction::VisibleOutsideMask, true, kBlue, kWhite},
        {MaskInteraction::VisibleInsideMask, false, kBlue, kBlue},
        {MaskInteraction::VisibleOutsideMask, false, kWhite, kWhite},
    };
    for (const auto& c : cases) {
        FrameContent content;
        // The sprite reaches past the mask on both sides. The mask covers pixels x 40..59 and y
        // 25..44, hence every row of the sprite, so x 45 is inside while 35 and 65 are outside to
        // the left and right.
        SpriteDraw d = at(*white, {-1, 0});  // x -1..3, pixels 30..69
        d.mask = c.mode;
        content.sprites.push_back(d);
        if (c.withMask)
            content.masks.push_back({maskShape.get(), Affine2::trs({0, -0.5f, 0}), 0.2f});
        auto shot = frame(content);
        int mode = static_cast<int>(c.mode);
        EXPECT_EQ(px(*shot, 45, 34), c.insideMask) << "mode " << mode << " mask " << c.withMask;
        EXPECT_EQ(px(*shot, 65, 34), c.outsideMask) << "mode " << mode << " mask " << c.withMask;
        EXPECT_EQ(px(*shot, 35, 34), c.outsideMask) << "mode " << mode << " mask " << c.withMask;
        EXPECT_EQ(px(*shot, 45, 50), kBlue) << "the mask itself is never drawn";
    }
}

TEST_F(CaptureTest, MaskedSpriteKeepsItsAlphaAndWhatIsBehindIt) {
    auto red = solid({1, 0, 0, 1}, 40, 10);
    auto white = solid({1, 1, 1, 1}, 40, 10);
    auto maskShape = solid({1, 1, 1, 1}, 20, 20);
    FrameContent content;
    // The red sprite keeps the default mask mode, so it must show on both sides of the mask's
    // edge.
    content.sprites.push_back(at(*red, {-1, 0}, 0));
    SpriteDraw over = at(*white, {-1, 0}, 1);
    over.color = {1, 1, 1, 0.5f};
    over.mask = MaskInteraction::VisibleInsideMask;
    content.sprites.push_back(over);
    content.masks.push_back({maskShape.get(), Affine2::trs({0, -0.5f, 0}), 0.2f});
    auto shot = frame(content);
    // Half-transparent white over red gives 0.5 x 255 + 0.5 x 255 = 255 in red and about 128 in
    // green and blue. Solid white here would mean the alpha was lost, and any blue background
    // showing through would lower the red.
    Color32 blended = px(*shot, 45, 34);
    EXPECT_NEAR(blended.r, 255, 1);
    EXPECT_NEAR(blended.g, 128, 2);
    EXPECT_NEAR(blended.b, 128, 2);
    // Outside the mask the white sprite must leave the red one untouched, not cut a hole in it.
    EXPECT_EQ(px(*shot, 65, 34), kRed);
}

TEST_F(CaptureTest, LightsScaleSpriteColour) {
    auto white = solid({1, 1, 1, 1});
    struct Case {
        const char* behaviour;
        std::vector<LightDraw> lights;
        Color32 expected;
    };
    // An empty list means full brightness, but once there is any light, a sprite gets only what
    // the lights give it. That is why the light out of reach yields black instead of white.
    // Intensity 22 goes far above one and must stop at 255.
    const Case cases[] = {
        {"no light leaves sprites as they are", {}, kWhite},
        {"a dim global light",
         {{LightType::Global, {}, {1, 1, 1, 1}, 0.5f, 0}},
         {128, 128, 128, 255}},
        {"a coloured global light", {{LightType::Global, {}, {1, 0, 0, 1}, 1, 0}}, kRed},
        {"a point light half its radius away",
         {{LightType::Point, {0.5f + 2, 0.5f}, {1, 1, 1, 1}, 1, 4}},
         {128, 128, 128, 255}},
        {"a point light out of reach",
         {{LightType::Point, {20, 0}, {1, 1, 1, 1}, 1, 4}},
         {0, 0, 0, 255}},
        {"intense lights saturate", {{LightType::Global, {}, {1, 1, 1, 1}, 22, 0}}, kWhite},
    };
    for (const auto& c : cases) {
        FrameContent content;
        content.sprites.push_back(at(*white, {0, 0}));
        content.lights = c.lights;
        auto shot = frame(content);
        // Pixel (45, 35) is at world (0.5, 0.5). The near point light stands at (2.5, 0.5), 2
        // units away with a radius of 4, and so gives half its strength.
        Color32 got = px(*shot, 45, 35);
        // One step of slack, because 127.5 may end up as 127 or 128.
        EXPECT_NEAR(got.r, c.expected.r, 1) << c.behaviour;
        EXPECT_NEAR(got.g, c.expected.g, 1) << c.behaviour;
        EXPECT_NEAR(got.b, c.expected.b, 1) << c.behaviour;
    }
}

TEST_F(CaptureTest, RenderScaleDrawsSmallerAndStretches) {
    auto white = solid({1, 1, 1, 1});
    // At half scale the scene is drawn at 40 x 30 and stretched, yet the capture keeps the
    // screen's 80 x 60. The probes stay at least one pixel inside the sprite's edges or two beyond
    // them, because stretching may soften the edges.
    device->setRenderScale(0.5f);
    FrameContent content;
    content.sprites.push_back(at(*white, {0, 0}));
    auto shot = frame(content);
    EXPECT_EQ(shot->width(), 80);
    EXPECT_EQ(px(*shot, 42, 32), kWhite);
    EXPECT_EQ(px(*shot, 48, 38), kWhite);
    EXPECT_EQ(px(*shot, 30, 32), kBlue);
    EXPECT_EQ(px(*shot, 52, 32), kBlue);
    EXPECT_FLOAT_EQ(device->renderScale(), 0.5f);
}

TEST_F(CaptureTest, CameraRendersIntoATextureAndPixelsReadBack) {
    auto red = solid({1, 0, 0, 1});
    FrameContent content;
    content.sprites.push_back(at(*red, {0, 0}));
    auto target = RenderTexture::create(20, 20);
    CameraView small;
    small.orthographicSize = 1;  // 2 units over 20 pixels: the sprite fills the upper right
    device->beginFrame();
    // From here on cameras draw into the 20 x 20 texture, and the small camera's view is fitted to
    // that size, not to the screen's.
    ASSERT_TRUE(device->bindRenderTexture(*target));
    FrameRenderer(*device).drawCamera(small, content, {0, 1, 0, 1});
    // Without this the second camera would also draw into the texture, and its blue background
    // would wipe out the red and green read back below.
    device->bindSceneTarget();
    FrameRenderer(*device).drawCamera(camera, {}, {0, 0, 1, 1});
    device->endFrame();

    // Remember the active target, read the new one, restore.
    auto previous = device->activeRenderTarget();
    // readPixels takes its source from the active target, a setting separate from the target that
    // cameras were bound to while drawing.
    device->setActiveRenderTarget(target);
    auto texture = Texture::create(20, 20, TextureFormat::Rgba32, "capture");
    ASSERT_TRUE(device->readPixels({0, 0, 20, 20}, *texture, 0, 0));
    texture->apply();
    // Restoring matters for the next read, which expects to find the screen as its source.
    device->setActiveRenderTarget(previous);
    EXPECT_EQ(texture->pixel32(15, 15), kRed);
    EXPECT_EQ(texture->pixel32(5, 5), kGreen);
    EXPECT_EQ(texture->pixel32(5, 15), kGreen);
    // With no active target the screen is read.
    auto screen = Texture::create(4, 4);
    device->readPixels({10, 10, 4, 4}, *screen, 0, 0);
    EXPECT_EQ(screen->pixel32(1, 1), kBlue);
    // A read partly outside the target fills only what overlaps, at the given place.
    auto part = Texture::create(8, 8);
    device->setActiveRenderTarget(target);
    // Only 16..19 of the requested 16..23 exists on each axis. Those 4 x 4 pixels land at 2..5 in
    // the destination, so (3, 3) holds source pixel (17, 17). Pixels (1, 1) and (6, 6) lie outside
    // the copied block and keep the zeros of a new texture.
    device->readPixels({16, 16, 8, 8}, *part, 2, 2);
    device->setActiveRenderTarget(nullptr);
    EXPECT_EQ(part->pixel32(3, 3), kRed);
    EXPECT_EQ(part->pixel32(6, 6), (Color32{0, 0, 0, 0}));
    EXPECT_EQ(part->pixel32(1, 1), (Color32{0, 0, 0, 0}));
}

TEST_F(CaptureTest, CapturedFrameSurvivesAPngRoundTrip) {
    auto redGreen = halves({1, 0, 0, 1}, {0, 1, 0, 1});
    FrameContent content;
    content.sprites.push_back(at(*redGreen, {0, 0}));
    // The RGBA capture returned here is dropped. The frame stays on the device, so it can be
    // captured again in another format.
    frame(content);
    auto capture = device->captureFrame();  // RGB, as screenshots are
    EXPECT_EQ(capture->format(), TextureFormat::Rgb24);
    auto decoded = Texture::create(2, 2);
    // Loading replaces the 2 x 2 size with the size stored in the PNG.
    ASSERT_TRUE(decoded->loadImage(capture->encodeToPng()));
    EXPECT_EQ(decoded->width(), 80);
    EXPECT_EQ(decoded->height(), 60);
    // PNG is lossless, so the pixels must match byte for byte.
    EXPECT_EQ(decoded->image().pixels, capture->image().pixels);
    // These rows also catch an image turned upside down: row 31 would then show row 28 of the
    // frame, which is blue.
    EXPECT_EQ(decoded->pixel32(41, 31), kRed);
    EXPECT_EQ(decoded->pixel32(48, 31), kGreen);
    EXPECT_EQ(decoded->pixel32(0, 0), kBlue);
}

TEST_F(CaptureTest, TexturesEditedAfterDrawingShowOnceApplied) {
    auto t = Texture::create(10, 10);
    t->fill({1, 0, 0, 1});
    t->apply();
    auto sprite = Sprite::wholeTexture(t, pivots::lowerLeft, 10);
    FrameContent content;
    content.sprites.push_back(at(*sprite, {0, 0}));
    // Drawing once first means the device has already used the red pixels, so the later frames
    // test replacing them and not a first use.
    EXPECT_EQ(px(*frame(content), 45, 35), kRed);
    // Changes the pixels held by the same texture the sprite refers to; what is drawn stays red
    // until apply.
    t->fill({0, 1, 0, 1});
    EXPECT_EQ(px(*frame(content), 45, 35), kRed);  // not applied yet
    t->apply();
    EXPECT_EQ(px(*frame(content), 45, 35), kGreen);
}

TEST_F(CaptureTest, CameraViewportLimitsWhereItDraws) {
    auto white = solid({1, 1, 1, 1}, 80, 60, pivots::center);
    FrameContent content;
    content.sprites.push_back(at(*white, {0, 0}));
    // The left half is 40 x 60 pixels. The view is still 6 units high, so the scale remains ten
    // pixels per unit and the 8 x 6 unit sprite overfills the viewport.
    camera.viewportRect = {0, 0, 0.5f, 1};
    device->beginFrame();
    // This camera paints the whole screen black first. The second must then confine both its blue
    // background and its sprite to the left half, or pixel (60, 30) would not stay black.
    FrameRenderer(*device).drawCamera(CameraView{}, {}, {0, 0, 0, 1});
    FrameRenderer(*device).drawCamera(camera, content, {0, 0, 1, 1});
    device->endFrame();
    auto shot = device->captureFrame();
    EXPECT_EQ(px(*shot, 20, 30), kWhite);
    EXPECT_EQ(px(*shot, 60, 30), (Color32{0, 0, 0, 255}));
}

TEST(HeadlessDevice, ScreenshotFileIsAPngOfTheLastFrame) {
    auto device = RenderDevice::openHeadless(32, 16);
    ASSERT_TRUE(device);
    device->beginFrame();
    FrameRenderer(*device).drawCamera(CameraView{}, {}, {1, 0, 0, 1});
    device->endFrame();
    auto path = (std::filesystem::temp_directory_path() / "render_shot_test.png").string();
    ASSERT_TRUE(device->saveScreenshot(path));
    auto image = loadImageFile(path);
    ASSERT_TRUE(image) << image.error;
    EXPECT_EQ(image.value->width, 32);
    EXPECT_EQ(image.value->at(3, 3), kRed);
    // No temporary file may remain beside a finished screenshot.
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
    std::filesystem::remove(path);
    // The capture has to exist before the failing save to count its message. The directory does
    // not exist, so the save must return false and log exactly one error.
    LogCapture log;
    EXPECT_FALSE(device->saveScreenshot("/nonexistent-dir/shot.png"));
    EXPECT_EQ(log.count(LogLevel::Error, "Cannot write screenshot '/nonexistent-dir/shot.png'"), 1);
}

TEST(HeadlessDevice, ResizingChangesTheScreenAndKeepsTexturesDrawable) {
    auto device = RenderDevice::openHeadless(40, 30);
    auto t = Texture::create(10, 10);
    t->fill({0, 1, 0, 1});
    t->apply();
    auto sprite = Sprite::wholeTexture(t, pivots::center, 10);
    FrameContent content;
    SpriteDraw d;
    d.sprite = sprite.get();
    content.sprites.push_back(d);
    CameraView camera;
    // 30 pixels over 3 units keeps ten pixels per unit, both before and after the resize, since
    // only the width changes.
    camera.orthographicSize = 1.5f;
    // This frame uses the texture before the resize, so the second one shows whether it can still
    // be drawn afterwards.
    device->beginFrame();
    FrameRenderer(*device).drawCamera(camera, content, {0, 0, 0, 1});
    device->endFrame();
    device->resizeHeadless(60, 30);
    EXPECT_EQ(device->screenSize(), (PixelSize{60, 30}));
    device->beginFrame();
    FrameRenderer(*device).drawCamera(camera, content, {0, 0, 0, 1});
    device->endFrame();
    auto shot = device->captureFrame();
    EXPECT_EQ(shot->width(), 60);
    // The centre moved from x 20 to x 30. The sprite now covers x 25..34; with the old centre it
    // would cover 15..24 and miss this pixel.
    EXPECT_EQ(shot->pixel32(30, 15), kGreen);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// The window path (a frame target texture, then present) under whatever video driver the run
// has; tests run with the offscreen driver, which still makes real windows and renderers.
TEST(WindowDevice, DrawsCapturesAndPresentsLikeHeadless) {
    WindowSettings settings;
    settings.title = "render test";
    settings.width = 40;
    settings.height = 30;
    // Zero keeps present from waiting for the display.
    settings.vSyncCount = 0;
    auto device = RenderDevice::openWindow(settings);
    // Some environments cannot open a window, which skips the test and does not fail it.
    if (!device) GTEST_SKIP() << "no window can be made with this video driver";
    EXPECT_FALSE(device->headless());
    auto t = Texture::create(10, 10);
    t->fill({1, 0, 0, 1});
    t->apply();
    auto sprite = Sprite::wholeTexture(t, pivots::lowerLeft, 10);
    FrameContent content;
    SpriteDraw d;
    d.sprite = sprite.get();
    content.sprites.push_back(d);
    CameraView camera;
    camera.orthographicSize = 1.5f;
    // Both scales run on the same window, so the second pass also covers changing the scale
    // between frames.
    for (float scale : {1.0f, 0.5f}) {
        device->setRenderScale(scale);
        device->beginFrame();
        // The size is asked of the device, not taken from the settings, because a window system
        // may grant a different size. The probes are derived from it.
        PixelSize screen = device->screenSize();
        ASSERT_GT(screen.width, 0);
        FrameRenderer(*device).drawCamera(camera, content, {0, 0, 1, 1});
        device->endFrame();
        auto shot = device->captureFrame();
        // The sprite's lower-left corner sits at the screen's centre.
        EXPECT_EQ(shot->pixel32(screen.width / 2 + 2, screen.height / 2 + 2),
                  (Color32{255, 0, 0, 255}))
            << "scale " << scale;
        EXPECT_EQ(shot->pixel32(2, 2), (Color32{0, 0, 255, 255})) << "scale " << scale;
        // Presenting comes after the capture, so the captured pixels do not depend on the window
        // having been shown.
        device->present();
    }
    device->setCursorVisible(false);
    device->setVSyncCount(1);
    EXPECT_FALSE(device->cursorVisible());
    EXPECT_EQ(device->vSyncCount(), 1);
}

}  // namespace
}  // namespace engine
