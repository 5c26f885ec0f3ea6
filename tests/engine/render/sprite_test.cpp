// Sprites, sprite sheets and sorting layers: validation and the JSON formats.
#include "engine/render/sprite.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/log.h"
#include "engine/render/draw_list.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/sprite_sheet.h"

namespace engine {
namespace {

// Sprite::create accepts a rectangle that lies wholly inside the texture and has a real, positive
// size. Otherwise it returns null and logs a single error with the sprite's name.
TEST(Sprite, RectangleOutsideItsTextureIsAnErrorNamingTheSprite) {
    auto texture = Texture::create(32, 16, TextureFormat::Rgba32, "sheet");
    struct Case {
        Rect rect;
        bool ok;
    };
    // The texture is 32 by 16. {16, 8, 16, 8} ends exactly at 32 and 16 and is accepted, while
    // {17, 0, 16, 16} ends at 33, one pixel too far. Ordered comparisons with NaN are false, so a
    // check written as "width <= 0" would let the NaN width through.
    const Case cases[] = {
        {{0, 0, 32, 16}, true}, {{16, 8, 16, 8}, true}, {{17, 0, 16, 16}, false},
        {{0, -1, 4, 4}, false}, {{0, 0, 0, 4}, false},  {{0, 0, NAN, 4}, false},
    };
    for (const auto& c : cases) {
        LogCapture log;
        auto sprite = Sprite::create(texture, c.rect, pivots::center, 16, "door");
        EXPECT_EQ(sprite != nullptr, c.ok) << c.rect.x << "," << c.rect.width;
        EXPECT_EQ(log.count(LogLevel::Error, "Sprite 'door'"), c.ok ? 0 : 1);
    }
}

// The local bounds are the pixel size divided by pixels per unit, shifted back by the pivot's
// share of that size. Here 20 by 10 pixels at 10 per unit give 2 by 1 units, so pivot (1, 1)
// starts the rectangle at (-2, -1).
TEST(Sprite, PivotPlacesTheRectangleAroundTheOrigin) {
    auto texture = Texture::create(20, 10);
    struct Case {
        Vec2 pivot;
        Rect bounds;
    };
    const Case cases[] = {
        {pivots::center, {-1, -0.5f, 2, 1}},
        {pivots::lowerLeft, {0, 0, 2, 1}},
        {pivots::bottomCenter, {-1, 0, 2, 1}},
        {{1, 1}, {-2, -1, 2, 1}},
    };
    for (const auto& c : cases) {
        auto sprite = Sprite::wholeTexture(texture, c.pivot, 10);
        EXPECT_EQ(sprite->localBounds(), c.bounds);
    }
}

TEST(SpriteWorldBounds, FollowScaleRotationAndFlipAboutThePivot) {
    auto sprite = Sprite::wholeTexture(Texture::create(20, 10), pivots::lowerLeft, 10);
    struct Case {
        Affine2 transform;
        bool flipX;
        Rect bounds;
    };
    // Before the transform the sprite covers x 0 to 2 and y 0 to 1. Flipping mirrors it about the
    // pivot to x -2 to 0, and the move by 3 then gives 1 to 3. The quarter turn sends (x, y) to
    // (-y, x), so x runs from -1 to 0 and y from 0 to 2.
    const Case cases[] = {
        {Affine2::trs({3, 4, 0}), false, {3, 4, 2, 1}},
        {Affine2::trs({3, 4, 0}), true, {1, 4, 2, 1}},
        {Affine2::trs({0, 0, 0}, 0, {2, 3}), false, {0, 0, 4, 3}},
        {Affine2::trs({0, 0, 0}, 90), false, {-1, 0, 1, 2}},
    };
    for (const auto& c : cases) {
        Rect b = spriteWorldBounds(*sprite, c.transform, c.flipX, false);
        EXPECT_NEAR(b.x, c.bounds.x, 1e-5f);
        EXPECT_NEAR(b.y, c.bounds.y, 1e-5f);
        EXPECT_NEAR(b.width, c.bounds.width, 1e-5f);
        EXPECT_NEAR(b.height, c.bounds.height, 1e-5f);
    }
}

TEST(SpriteSheet, RectanglesCountFromTheTopAndDefaultsApply) {
    auto texture = Texture::create(64, 32, TextureFormat::Rgba32, "hero.png");
    const char* text = R"({"pixelsPerUnit": 32, "pivot": [0.5, 0],
        "sprites": [{"name": "a", "rect": [0, 0, 16, 8]},
                    {"name": "b", "rect": [16, 8, 16, 24], "pivot": [0, 1], "pixelsPerUnit": 8}]})";
    auto sheet = parseSpriteSheet(text, texture, "hero.json");
    ASSERT_TRUE(sheet) << sheet.error;
    auto a = sheet.value->find("a");
    auto b = sheet.value->find("b");
    ASSERT_TRUE(a && b);
    // The JSON counts y from the top and Sprite::rect from the bottom, so y becomes texture height
    // - y - rectangle height: 32 - 0 - 8 = 24 for a, and 32 - 8 - 24 = 0 for b.
    EXPECT_EQ(a->rect(), (Rect{0, 24, 16, 8}));
    EXPECT_EQ(a->pivot(), (Vec2{0.5f, 0}));
    EXPECT_EQ(a->pixelsPerUnit(), 32);
    EXPECT_EQ(b->rect(), (Rect{16, 0, 16, 24}));
    EXPECT_EQ(b->pivot(), (Vec2{0, 1}));
    EXPECT_EQ(b->pixelsPerUnit(), 8);
    EXPECT_EQ(sheet.value->find("c"), nullptr);
}

// Mistakes count at two levels. A text that is no sheet, or has a malformed default, fails the
// whole parse; a bad entry in the sprite list is logged and left out, and the others still load.
TEST(SpriteSheet, BadTextsNameTheFileAndBadEntriesAreSkipped) {
    auto texture = Texture::create(16, 16);
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"{\"sprites\": [", "Sprite sheet 'x.json': invalid JSON at byte"},
        {R"({"sprites": [], "pivot": [1e309, 0]})",
         "Sprite sheet 'x.json': invalid JSON (number overflow parsing '1e309')"},
        {R"({"sprites": [], "pivot": [-1e309, 0]})", "Sprite sheet 'x.json': invalid JSON (number"},
        {"[]", "Sprite sheet 'x.json': expected an object with a \"sprites\" array"},
        {R"({"sprites": [], "pivot": 3})", "Sprite sheet 'x.json': \"pivot\" must be [x, y]"},
    };
    for (const auto& c : cases) {
        auto sheet = parseSpriteSheet(c.text, texture, "x.json");
        EXPECT_FALSE(sheet);
        // rfind with start position 0 can match at the very beginning and nowhere else, so this
        // checks how the message starts and lets details such as the byte offset follow.
        EXPECT_EQ(sheet.error.rfind(c.error, 0), 0u) << sheet.error;
    }
    LogCapture log;
    // The texture is 16 wide, so 'wide' ends at 8 + 16 = 24. The third entry has no name and is
    // reported by its index, 2, counted from zero. 'short' gives two numbers where a rectangle
    // needs four.
    auto sheet = parseSpriteSheet(
        R"({"sprites": [{"name": "ok", "rect": [0, 0, 4, 4]}, {"name": "wide", "rect": [8, 0, 16, 4]},
                        {"rect": [0, 0, 1, 1]}, {"name": "short", "rect": [0, 0]}]})",
        texture, "x.json");
    ASSERT_TRUE(sheet);
    ASSERT_EQ(sheet.value->sprites.size(), 1u);
    EXPECT_EQ(sheet.value->sprites[0]->name(), "ok");
    EXPECT_EQ(log.count(LogLevel::Error, "Sprite 'wide'"), 1);
    EXPECT_EQ(log.count(LogLevel::Error, "Sprite sheet 'x.json', sprite 2: needs a \"name\" text"),
              1);
    EXPECT_EQ(log.count(LogLevel::Error, "Sprite sheet 'x.json', sprite 'short'"), 1);
}

TEST(SpriteSheet, LoadsTheJsonBesideThePngOrSlicesNothing) {
    auto dir = std::filesystem::temp_directory_path() / "render_sheet_test";
    std::filesystem::create_directories(dir);
    auto texture = Texture::create(8, 4);
    texture->fill({0, 1, 0, 1});
    auto png = texture->encodeToPng();
    for (const char* name : {"sliced.png", "whole.png"}) {
        std::ofstream out(dir / name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(png.data()),
                  static_cast<std::streamsize>(png.size()));
    }
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // loadSpriteSheet looks for it.
    std::ofstream(dir / "sliced.json")
        << R"({"sprites": [{"name": "left", "rect": [0, 0, 4, 4]}, {"name": "right", "rect": [4, 0, 4, 4]}]})";
    auto sliced = loadSpriteSheet((dir / "sliced.png").string());
    ASSERT_TRUE(sliced) << sliced.error;
    EXPECT_EQ(sliced.value->sprites.size(), 2u);
    EXPECT_EQ(sliced.value->texture->pixel32(7, 3), (Color32{0, 255, 0, 255}));
    // With no JSON beside the image, the loader makes one sprite that covers the whole texture and
    // takes the file's name without its extension.
    auto whole = loadSpriteSheet((dir / "whole.png").string());
    ASSERT_TRUE(whole);
    ASSERT_EQ(whole.value->sprites.size(), 1u);
    EXPECT_EQ(whole.value->sprites[0]->name(), "whole");
    EXPECT_EQ(whole.value->sprites[0]->rect(), (Rect{0, 0, 8, 4}));
    // A sheet whose image is missing shows the placeholder in each of its sprites.
    std::ofstream(dir / "gone.json") << R"({"sprites": [{"name": "g", "rect": [100, 100, 4, 4]}]})";
    LogCapture log;
    // Here the JSON exists and the PNG does not. The load still succeeds, and one error reports
    // the path of the missing image.
    auto gone = loadSpriteSheet((dir / "gone.png").string());
    ASSERT_TRUE(gone);
    ASSERT_EQ(gone.value->sprites.size(), 1u);
    EXPECT_EQ(gone.value->sprites[0]->texture(), placeholderTexture());
    EXPECT_EQ(log.count(LogLevel::Error, (dir / "gone.png").string()), 1);
    std::filesystem::remove_all(dir);
}

// The id identifies a layer; the rank is its place in the list. Plain names other than Default
// take ids 1, 2 and so on in list order. Default is 0 and an explicit id such as 77 does not
// advance the count, so UI gets 2 although it stands fourth.
TEST(SortingLayers, UnknownNamesWarnAndFallBackToDefault) {
    auto layers = SortingLayers::fromJson(
        R"({"sortingLayers": ["Background", "Default", {"name": "Characters", "id": 77}, "UI"]})",
        "layers.json");
    ASSERT_TRUE(layers) << layers.error;
    const SortingLayers& l = *layers.value;
    EXPECT_EQ(l.idOf("Background"), 1);
    EXPECT_EQ(l.idOf("Characters"), 77);
    EXPECT_EQ(l.idOf("UI"), 2);
    EXPECT_EQ(l.rankOf(1), 0);
    EXPECT_EQ(l.rankOf(0), 1);
    EXPECT_EQ(l.rankOf(77), 2);
    EXPECT_EQ(l.rankOf(12345), 1);  // an unknown id ranks as Default
    EXPECT_EQ(l.nameOf(77), "Characters");
    LogCapture log;
    EXPECT_EQ(l.idOf("Foreground"), 0);
    EXPECT_TRUE(
        log.contains(LogLevel::Warning, "Unknown sorting layer 'Foreground'; using 'Default'"));
}

TEST(SortingLayers, MalformedListsAreErrorsNamingTheFile) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {R"({"sortingLayers": ["A", "A"]})",
         "Sorting layers 'p.json': layer 'A' (id 2) is listed twice"},
        {R"({"sortingLayers": [{"name": "Default", "id": 4}]})",
         "Sorting layers 'p.json': \"Default\" must have id 0"},
        {R"({"layers": []})", "Sorting layers 'p.json': expected an object"},
        {R"({"sortingLayers": [3]})", "Sorting layers 'p.json': entry 0 must be"},
        {R"({"sortingLayers": [{"name": "A", "id": 1e309}]})",
         "Sorting layers 'p.json': invalid JSON (number overflow parsing '1e309')"},
    };
    for (const auto& c : cases) {
        auto layers = SortingLayers::fromJson(c.text, "p.json");
        EXPECT_FALSE(layers);
        EXPECT_EQ(layers.error.rfind(c.error, 0), 0u) << layers.error;
    }
    auto noDefault = SortingLayers::fromJson(R"({"sortingLayers": ["Back"]})", "p.json");
    ASSERT_TRUE(noDefault);
    // A list that leaves Default out gets it added at the front, so the fallback for unknown names
    // has a layer to point to.
    EXPECT_EQ(noDefault.value->layers().front().name, "Default");
}

}  // namespace
}  // namespace engine
