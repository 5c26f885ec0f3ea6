// PNG encoding and decoding, texture pixels and the placeholder for missing images.
#include "engine/render/image.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/log.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

// Red follows the column, green the row, blue their sum and alpha the column again, so swapped
// axes or channels show up in a comparison. The products fit a byte up to 7 x 6 pixels; at x = 7
// red would be 280 and wrap to 24.
Image pattern(int w, int h) {
    Image image(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.at(x, y) = {static_cast<uint8_t>(x * 40), static_cast<uint8_t>(y * 50),
                              static_cast<uint8_t>((x + y) * 20),
                              static_cast<uint8_t>(255 - x * 30)};
    return image;
}

// PNG colour type byte of the IHDR chunk: 2 = RGB, 6 = RGBA.
int pngColourType(const std::vector<uint8_t>& png) {
    // The type byte sits at index 25: 8 signature bytes, 4 of chunk length, 4 of chunk name, 4 of
    // width, 4 of height and 1 of bit depth come before it. Shorter data gives -1, which equals no
    // colour type, so the caller's check fails without a read past the end.
    return png.size() > 25 ? png[25] : -1;
}

TEST(Png, RoundTripKeepsEveryPixelAndAlpha) {
    Image original = pattern(5, 3);
    std::vector<uint8_t> png = encodePng(original, true);
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(png[1], 'P');
    EXPECT_EQ(pngColourType(png), 6);
    auto decoded = decodeImage(png, "memory");
    // Stops the test here on failure, because the lines below dereference the value.
    ASSERT_TRUE(decoded) << decoded.error;
    EXPECT_EQ(decoded.value->width, 5);
    EXPECT_EQ(decoded.value->height, 3);
    // Compares the whole buffers, so row order and alpha count as well as colour.
    EXPECT_EQ(decoded.value->pixels, original.pixels);
}

TEST(Png, RgbTextureEncodesWithoutAlphaAndDecodesOpaque) {
    auto texture = Texture::create(4, 2, TextureFormat::Rgb24, "rgb");
    texture->setPixel(0, 0, {1, 0, 0, 0.2f});  // alpha is not kept by RGB24
    // The far corner, last column and top row: a flipped row or a swapped width and height would
    // move it.
    texture->setPixel(3, 1, {0, 0, 1, 1});
    std::vector<uint8_t> png = texture->encodeToPng();
    EXPECT_EQ(pngColourType(png), 2);
    // Starts at 2 x 2 on purpose: loading must take on the size of the PNG, 4 x 2, and not keep
    // the old one.
    auto back = Texture::create(2, 2, TextureFormat::Rgba32, "decoded");
    ASSERT_TRUE(back->loadImage(png));
    EXPECT_EQ(back->width(), 4);
    EXPECT_EQ(back->height(), 2);
    EXPECT_EQ(back->pixel32(0, 0), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(back->pixel32(3, 1), (Color32{0, 0, 255, 255}));
    // A pixel never set: it comes back black, and opaque because the file carries no alpha.
    EXPECT_EQ(back->pixel32(1, 0), (Color32{0, 0, 0, 255}));
}

TEST(Texture, PixelsCountFromTheBottomRow) {
    auto texture = Texture::create(2, 2, TextureFormat::Rgba32, "t");
    // The list runs left to right from the bottom row: red and green below, blue and white above.
    ASSERT_TRUE(texture->setPixels({{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 1, 1}}));
    // Row 0 of the stored image is the top row.
    EXPECT_EQ(texture->image().at(0, 1), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(texture->image().at(0, 0), (Color32{0, 0, 255, 255}));
    // Reading outside the 2 x 2 area gives transparent black.
    EXPECT_EQ(texture->pixel32(5, 5), (Color32{0, 0, 0, 0}));
    LogCapture log;
    // One colour for 2 x 2 = 4 pixels is refused and logged once.
    EXPECT_FALSE(texture->setPixels({{1, 1, 1, 1}}));
    EXPECT_EQ(log.count(LogLevel::Error, "Texture 't': 1 colours given for 4 pixels"), 1);
}

TEST(Texture, ColoursOutsideTheRangeClampWhenStored) {
    struct Case {
        Color in;
        Color32 out;
    };
    // Each channel is clamped to 0..1 before scaling: 2 becomes 255, -1 becomes 0, and 0.5 gives
    // 127.5, stored as 128. NaN compares false with everything, so it needs its own row; it must
    // end as 0.
    const Case cases[] = {
        {{2, -1, 0.5f, 1}, {255, 0, 128, 255}},
        {{NAN, 0, 0, 1.5f}, {0, 0, 0, 255}},
        {{0, 0, 0, -0.3f}, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) EXPECT_EQ(toColor32(c.in), c.out);
}

TEST(Texture, UndecodableBytesAreAnErrorNamingTheTextureAndLeaveItUnchanged) {
    auto texture = Texture::create(3, 3, TextureFormat::Rgba32, "slot picture");
    LogCapture log;
    // Five bytes are fewer than the eight of a PNG signature.
    EXPECT_FALSE(texture->loadImage({1, 2, 3, 4, 5}));
    EXPECT_EQ(texture->width(), 3);
    EXPECT_EQ(log.count(LogLevel::Error, "Cannot decode image 'slot picture'"), 1);
}

TEST(LoadTexture, MissingOrBrokenFilesGiveThePlaceholderAndNameTheFile) {
    auto dir = std::filesystem::temp_directory_path() / "render_image_test";
    std::filesystem::create_directories(dir);
    std::string broken = (dir / "broken.png").string();
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // file is loaded.
    std::ofstream(broken) << "not a png";
    struct Case {
        std::string path;
        std::string fragment;
    };
    const Case cases[] = {
        {(dir / "absent.png").string(), "Cannot open image file '" + (dir / "absent.png").string()},
        {broken, "Cannot decode image '" + broken + "'"},
    };
    for (const auto& c : cases) {
        // A fresh capture for each case, so the count of 1 covers that file alone.
        LogCapture log;
        auto texture = loadTexture(c.path);
        // Compares pointers: both failures hand out the same shared placeholder, not an equal
        // copy.
        EXPECT_EQ(texture, placeholderTexture());
        EXPECT_EQ(log.count(LogLevel::Error, c.fragment), 1) << c.path;
    }
    // The placeholder is visible: opaque magenta and black.
    EXPECT_EQ(placeholderTexture()->pixel32(0, 63), (Color32{255, 0, 255, 255}));
    // Eight columns along the same row the colour has changed, so the placeholder is a pattern and
    // not one flat fill.
    EXPECT_EQ(placeholderTexture()->pixel32(8, 63), (Color32{0, 0, 0, 255}));
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace engine
