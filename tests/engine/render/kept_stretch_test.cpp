// Stretched sprites kept between frames on the CPU renderer: the same picture as stretching on
// every draw, and no stretching while nothing about a sprite changes.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>

#include "engine/render/frame_renderer.h"
#include "engine/render/render_device.h"

namespace engine {
namespace {

// A 16 x 12 picture with a different colour in every pixel and a soft alpha border, so any
// misplaced source pixel changes the result.
std::shared_ptr<Texture> patterned(int w = 16, int h = 12) {
    auto t = Texture::create(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float edge = (x == 0 || y == 0 || x == w - 1 || y == h - 1) ? 0.5f : 1.0f;
            t->setPixel(x, y, {float(x) / w, float(y) / h, float((x * 7 + y * 3) % 11) / 10, edge});
        }
    t->apply();
    return t;
}

class KeptStretchTest : public testing::Test {
protected:
    void SetUp() override {
        device = RenderDevice::openHeadless(320, 180);
        ASSERT_TRUE(device);
        camera.orthographicSize = 9;  // ten pixels per unit
        camera.position = {0, 0, -10};
        texture = patterned();
        sprite = Sprite::wholeTexture(texture, pivots::center, 10);
        half = Sprite::create(texture, {4, 2, 8, 6}, pivots::lowerLeft, 10);
    }

    SpriteDraw at(const Sprite& s, Vec2 p, Vec2 scale, bool flipX = false, bool flipY = false,
                  Color color = Color::white()) {
        SpriteDraw d;
        d.sprite = &s;
        d.transform = Affine2::trs({p.x, p.y, 0}, 0, scale);
        d.flipX = flipX;
        d.flipY = flipY;
        d.color = color;
        d.order = order++;
        d.sortPoint = {p.x, p.y, 0};
        return d;
    }

    // Scaled up and down by uneven factors, flipped, tinted, half off the screen, overlapping.
    FrameContent scene() {
        FrameContent c;
        c.sprites.push_back(at(*sprite, {-12, 5}, {3.37f, 2.21f}));
        c.sprites.push_back(at(*sprite, {-4, 5}, {1, 1}));
        c.sprites.push_back(at(*sprite, {3, 4.5f}, {2.5f, 2.5f}, true, false));
        c.sprites.push_back(at(*sprite, {10, 4}, {1.73f, 3.1f}, false, true, {1, 0.5f, 0.8f, 0.7f}));
        c.sprites.push_back(at(*half, {-16.5f, -9.5f}, {4.3f, 3.9f}, true, true));
        c.sprites.push_back(at(*sprite, {0.33f, -3.71f}, {0.63f, 0.41f}));
        c.sprites.push_back(at(*sprite, {15.2f, -7.9f}, {5.55f, 4.45f}, false, false,
                               {0.3f, 1, 1, 0.9f}));
        c.sprites.push_back(at(*half, {1.2f, -6.3f}, {6.1f, 2.7f}));
        return c;
    }

    std::shared_ptr<Texture> frame(const FrameContent& content) {
        device->beginFrame();
        FrameRenderer renderer(*device);
        renderer.drawCamera(camera, content, {0.1f, 0.1f, 0.2f, 1});
        device->endFrame();
        return device->captureFrame(TextureFormat::Rgba32);
    }

    std::unique_ptr<RenderDevice> device;
    CameraView camera;
    std::shared_ptr<Texture> texture;
    std::shared_ptr<Sprite> sprite, half;
    int order = 0;
};

bool near(Color32 a, Color32 b) {
    return std::abs(a.r - b.r) <= 1 && std::abs(a.g - b.g) <= 1 && std::abs(a.b - b.b) <= 1;
}

// Pixels of `a` not found in `b` at the same place or one pixel away.
int pixelsFurtherThanOne(const Texture& a, const Texture& b) {
    int misses = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            bool found = false;
            for (int dy = -1; dy <= 1 && !found; ++dy)
                for (int dx = -1; dx <= 1 && !found; ++dx)
                    found = near(a.pixel32(x, y), b.pixel32(x + dx, y + dy));
            misses += found ? 0 : 1;
        }
    return misses;
}

int differingPixels(const Texture& a, const Texture& b) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) n += near(a.pixel32(x, y), b.pixel32(x, y)) ? 0 : 1;
    return n;
}

TEST_F(KeptStretchTest, PictureMatchesStretchingEveryFrameWithinOnePixel) {
    ASSERT_TRUE(device->keepsStretchedSprites());
    FrameContent content = scene();
    device->setKeepStretchedSprites(false);
    auto everyFrame = frame(content);
    EXPECT_EQ(device->stretchCache().stretchCount(), 0u);
    device->setKeepStretchedSprites(true);
    auto first = frame(content);   // stretches and keeps
    auto second = frame(content);  // draws what it kept
    EXPECT_GT(device->stretchCache().entries(), 0u);
    for (const auto* kept : {first.get(), second.get()}) {
        EXPECT_EQ(pixelsFurtherThanOne(*kept, *everyFrame), 0);
        EXPECT_EQ(pixelsFurtherThanOne(*everyFrame, *kept), 0);
        // Only edges may move: far fewer pixels than the sprites cover.
        EXPECT_LT(differingPixels(*kept, *everyFrame), 320 * 180 / 50);
    }
    EXPECT_EQ(differingPixels(*first, *second), 0);
}

TEST_F(KeptStretchTest, UnchangedSpritesAreNotStretchedAgain) {
    FrameContent content = scene();
    frame(content);
    const uint64_t made = device->stretchCache().stretchCount();
    EXPECT_GT(made, 0u);
    frame(content);
    EXPECT_EQ(device->stretchCache().stretchCount(), made);

    // The tint is applied when copying: no new stretch.
    for (auto& d : content.sprites) d.color = {0.5f, 0.9f, 0.2f, 0.6f};
    frame(content);
    EXPECT_EQ(device->stretchCache().stretchCount(), made);

    // A new size on screen is one new stretch, kept from then on.
    content.sprites[0].transform = Affine2::trs({-12, 5, 0}, 0, {3.0f, 2.0f});
    frame(content);
    EXPECT_EQ(device->stretchCache().stretchCount(), made + 1);
    frame(content);
    EXPECT_EQ(device->stretchCache().stretchCount(), made + 1);
}

TEST_F(KeptStretchTest, ChangedPixelsAreStretchedAgainAndShow) {
    FrameContent content;
    content.sprites.push_back(at(*sprite, {0, 0}, {2, 2}));
    frame(content);
    texture->fill({1, 0, 0, 1});
    texture->apply();
    auto red = frame(content);
    Color32 centre = red->pixel32(160, 90);
    EXPECT_EQ(centre.r, 255);
    EXPECT_EQ(centre.g, 0);
    EXPECT_EQ(device->stretchCache().entries(), 1u);
}

TEST_F(KeptStretchTest, KeptPicturesGoWithTheirTexture) {
    FrameContent content = scene();
    frame(content);
    EXPECT_GT(device->stretchCache().bytes(), 0u);
    content.sprites.clear();
    sprite.reset();
    half.reset();
    texture.reset();
    EXPECT_EQ(device->stretchCache().bytes(), 0u);
    EXPECT_EQ(device->stretchCache().entries(), 0u);
}

TEST_F(KeptStretchTest, MemoryStaysUnderTheCap) {
    // About 4 MB a size: sixty sizes would pass the cap several times over.
    FrameContent content;
    content.sprites.push_back({});
    for (int i = 0; i < 60; ++i) {
        float s = 64.0f + i * 0.125f;
        content.sprites[0] = at(*sprite, {0, 0}, {s, s * 1.3f});
        frame(content);
        EXPECT_LE(device->stretchCache().bytes(), StretchCache::kCapBytes);
    }
    EXPECT_GT(device->stretchCache().bytes(), StretchCache::kCapBytes / 2);
}

TEST_F(KeptStretchTest, HugeSizesAreDrawnWithoutKeepingThem) {
    FrameContent content;
    content.sprites.push_back(at(*sprite, {0, 0}, {400, 400}));  // 6400 x 4800 pixels
    auto picture = frame(content);
    EXPECT_EQ(device->stretchCache().entries(), 0u);
    EXPECT_EQ(picture->pixel32(160, 90).a, 255);
}

TEST(KeptStretchRenderers, OnlyCpuRenderersKeepStretchedSprites) {
    struct Case {
        uint32_t flags;
        bool cpu;
    };
    const Case cases[] = {
        {SDL_RENDERER_SOFTWARE, true},
        {SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE, true},
        {0, true},
        {SDL_RENDERER_ACCELERATED, false},
        {SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE, false},
    };
    for (const Case& c : cases) EXPECT_EQ(stretchesOnCpu(c.flags), c.cpu) << c.flags;
}

}  // namespace
}  // namespace engine
