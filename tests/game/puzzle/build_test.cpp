// Building and scattering: piece names and solved positions by grid, the coloured squares of
// pieces without their part of the picture, the scatter's draws, and the hidden template.
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "tests/game/puzzle/puzzle_fixture.h"

namespace puzzle_test {
namespace {

using BuildTest = PuzzleTest;

// Names read Piece_column_row, with the column running fastest. The grid is centred on the area:
// with pieces of 100, column c of n lies at (c - (n - 1) / 2) * 100. For four columns, column 0
// gives -1.5 * 100 = -150; for two rows, row 0 gives -0.5 * 100 = -50.
TEST_F(BuildTest, NamesAndSolvedPositionsFollowTheGrid) {
    struct Piece {
        const char* name;
        Vec2 solved;
    };
    struct Case {
        const char* fields;
        std::vector<Piece> pieces;  // in creation order
    };
    // The empty entry leaves the fixture's grid as it is, three by three. Other entries begin with
    // a comma because they are appended to the JSON fields in kReferences.
    const Case cases[] = {
        {"",
         {{"Piece_0_0", {-100, -100}},
          {"Piece_1_0", {0, -100}},
          {"Piece_2_0", {100, -100}},
          {"Piece_0_1", {-100, 0}},
          {"Piece_1_1", {0, 0}},
          {"Piece_2_1", {100, 0}},
          {"Piece_0_2", {-100, 100}},
          {"Piece_1_2", {0, 100}},
          {"Piece_2_2", {100, 100}}}},
        {R"(, "gridSizeX": 4, "gridSizeY": 2)",
         {{"Piece_0_0", {-150, -50}},
          {"Piece_1_0", {-50, -50}},
          {"Piece_2_0", {50, -50}},
          {"Piece_3_0", {150, -50}},
          {"Piece_0_1", {-150, 50}},
          {"Piece_1_1", {-50, 50}},
          {"Piece_2_1", {50, 50}},
          {"Piece_3_1", {150, 50}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        load(sceneWith(std::string(kReferences) + c.fields));
        std::vector<game::PuzzlePiece*> built = pieces();
        // Fatal on failure, since the loop below indexes both lists with the same counter.
        ASSERT_EQ(built.size(), c.pieces.size());
        engine::Transform& area = find("Pieces")->transform();
        ASSERT_EQ(area.childCount(), int(c.pieces.size()));
        for (size_t i = 0; i < built.size(); ++i) {
            SCOPED_TRACE(c.pieces[i].name);
            EXPECT_EQ(built[i]->gameObject().name(), c.pieces[i].name);
            // Compares addresses: the piece list and the area's children must hold the same
            // objects in the same order.
            EXPECT_EQ(&built[i]->transform(), area.child(int(i))) << "a child of the pieces area";
            EXPECT_EQ(built[i]->correctPosition, c.pieces[i].solved);
            EXPECT_FALSE(built[i]->isPlacedCorrectly);
            EXPECT_TRUE(built[i]->gameObject().activeInHierarchy());
        }
        EXPECT_FALSE(find("Template")->activeSelf()) << "the template stays hidden";
        // Unloads before the next grid is built, so its pieces and children are counted alone.
        world.engine.unloadScene();
    }
}

TEST_F(BuildTest, PiecesWithoutTheirPictureGetColouredSquares) {
    load();
    std::vector<std::string> warnings;
    for (const auto& line : log.lines())
        if (line.level == LogLevel::Warning) warnings.push_back(line.text);
    // One warning per piece in creation order. The number is the piece's place in the list, row *
    // 3 + column, so Piece_1_2 is number 7.
    std::vector<std::string> expected;
    for (int i = 0; i < 9; ++i)
        expected.push_back("Спрайт для пазла " + std::to_string(i) +
                           " не найден. Создаю цветной квадрат.");
    // Comparing the complete lists also catches an extra, repeated or misordered warning.
    EXPECT_EQ(warnings, expected);

    for (game::PuzzlePiece* p : pieces()) {
        SCOPED_TRACE(p->gameObject().name());
        const auto& sprite = p->gameObject().getComponent<engine::UiImage>()->sprite;
        ASSERT_TRUE(sprite);
        const engine::Texture& texture = *sprite->texture();
        EXPECT_EQ(texture.width(), 100);
        EXPECT_EQ(texture.height(), 100);
        EXPECT_EQ(sprite->pivot(), engine::pivots::center);
        EXPECT_EQ(sprite->rect(), (engine::Rect{0, 0, 100, 100}));
        // Column and row back from the solved position.
        const float column = p->correctPosition.x / 100 + 1, row = p->correctPosition.y / 100 + 1;
        // Two opposite corners and one inner point stand for the whole square, which must be one
        // flat colour up to its edges.
        for (Vec2 at : {Vec2{0, 0}, Vec2{99, 99}, Vec2{50, 20}}) {
            const engine::Color c = texture.pixel(int(at.x), int(at.y));
            EXPECT_NEAR(c.r, column / 3, 1.0f / 255);
            EXPECT_NEAR(c.g, row / 3, 1.0f / 255);
            // The tolerance allows a channel to be rounded to steps of 1/255: 0.5 falls between
            // steps 127 and 128.
            EXPECT_NEAR(c.b, 0.5f, 1.0f / 255);
            EXPECT_EQ(c.a, 1);
        }
    }
}

// Fractions are cut off, not rounded: 100.9 gives 100 and 2.9 gives 2. Whatever ends up below one
// pixel is raised to 1, so 0.4, 0 and -20 all give a side of 1.
TEST_F(BuildTest, SquareSidesAreWholePixelsOfAtLeastOne) {
    struct Case {
        const char* pieceSize;
        int width, height;
    };
    const Case cases[] = {
        {"[100.9, 40.2]", 100, 40},
        {"[0.4, 2.9]", 1, 2},
        {"[-20, 0]", 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pieceSize);
        // A single piece is enough here, and it keeps the lookup below at index 0.
        load(sceneWith(std::string(kReferences) + R"(, "gridSizeX": 1, "gridSizeY": 1,
                       "pieceSize": )" +
                       c.pieceSize));
        ASSERT_EQ(pieces().size(), 1u);
        const auto& texture =
            pieces()[0]->gameObject().getComponent<engine::UiImage>()->sprite->texture();
        EXPECT_EQ(texture->width(), c.width);
        EXPECT_EQ(texture->height(), c.height);
        world.engine.unloadScene();
    }
}

TEST_F(BuildTest, TheSpritesArrayGivesEachPieceItsPart) {
    std::vector<std::shared_ptr<engine::Sprite>> parts;
    for (int i = 0; i < 3; ++i) {
        parts.push_back(engine::Sprite::wholeTexture(engine::Texture::create(4, 4)));
        // The sprites go into the cache under the paths the scene names, so no image files are
        // needed. This must happen before the scene is loaded.
        world.assets.put("puzzle/part" + std::to_string(i) + ".png", parts.back());
    }
    // Entry 1 is unset, and the array stops after entry 3.
    load(sceneWith(std::string(kReferences) +
                   R"(, "puzzleSprites": ["puzzle/part0.png", null, "puzzle/part2.png"])"));
    std::vector<std::string> warned;
    for (const auto& line : log.lines())
        if (line.level == LogLevel::Warning) warned.push_back(line.text);
    std::vector<std::string> expected;
    // Piece 1 has a null entry and pieces 3 to 8 lie past the end of the array; both count as a
    // missing picture and give the same warning.
    for (int i : {1, 3, 4, 5, 6, 7, 8})
        expected.push_back("Спрайт для пазла " + std::to_string(i) +
                           " не найден. Создаю цветной квадрат.");
    EXPECT_EQ(warned, expected);
    // Pointer equality: the piece shows the cached sprite itself, not a copy of it.
    EXPECT_EQ(pieces()[0]->gameObject().getComponent<engine::UiImage>()->sprite, parts[0]);
    EXPECT_EQ(pieces()[2]->gameObject().getComponent<engine::UiImage>()->sprite, parts[2]);
    // The null entry still ends in a visible piece, because the coloured square takes its place.
    EXPECT_NE(pieces()[1]->gameObject().getComponent<engine::UiImage>()->sprite, nullptr);
}

TEST_F(BuildTest, ATemplateWithoutImageOrPiece) {
    std::string scene = sceneWith();
    const std::string parts = R"({"type": "Image"}, {"type": "PuzzlePiece"})";
    // Swaps the template's image and piece for a lone canvas group. If the fixture's text ever
    // differs from parts, find returns npos and replace throws, so the test cannot pass on an
    // unchanged scene.
    scene.replace(scene.find(parts), parts.size(), R"({"type": "CanvasGroup", "alpha": 0.9})");
    load(scene);
    ASSERT_EQ(pieces().size(), 9u);
    for (game::PuzzlePiece* p : pieces()) {
        ASSERT_NE(p, nullptr) << "the piece component is added";
        EXPECT_EQ(p->gameObject().getComponent<engine::UiImage>(), nullptr);
        // An alpha of 0.9 tells the group copied from the template from one newly added at full
        // opacity.
        EXPECT_FLOAT_EQ(p->group()->alpha, 0.9f) << "the copy's own canvas group is kept";
    }
    EXPECT_EQ(log.count(LogLevel::Warning), 0) << "no image, no sprite, no warning";
}

// The scatter draws x then y for each loose piece in list order, both bounds reachable.
TEST_F(BuildTest, TheScatterDrawsXThenYForEachLoosePiece) {
    // Queued before the load, because building the scene already scatters the pieces. Lowest then
    // highest makes the order visible: x first gives (-200, 150), y first would give (200, -150).
    for (int i = 0; i < 9; ++i) {
        script.pushLowest();
        script.pushHighest();
    }
    load();
    // Nine loose pieces with two draws each.
    ASSERT_EQ(script.draws().size(), 18u);
    for (size_t i = 0; i < 18; ++i) {
        const auto& d = script.draws()[i];
        EXPECT_FALSE(d.integer);
        // Even draws are x and odd ones y, each with its own range.
        EXPECT_EQ(d.min, i % 2 ? -150 : -200) << i;
        EXPECT_EQ(d.max, i % 2 ? 150 : 200) << i;
    }
    for (game::PuzzlePiece* p : pieces()) EXPECT_EQ(p->anchoredPosition(), (Vec2{-200, 150}));

    // Placed pieces keep their place; the loose ones draw again in order.
    pieces()[4]->PlaceCorrectly();
    // Forgets the draws made during the load, so the count below covers the second scatter only.
    script.clearDraws();
    for (int i = 0; i < 8; ++i) {
        // The opposite pattern to the first scatter: a loose piece that failed to move would still
        // be at (-200, 150).
        script.pushHighest();
        script.pushLowest();
    }
    manager->ShufflePieces();
    // Eight pieces with two draws each; the placed one takes none, so it cannot shift the values
    // meant for those after it.
    EXPECT_EQ(script.draws().size(), 16u);
    for (game::PuzzlePiece* p : pieces())
        EXPECT_EQ(p->anchoredPosition(), (p->isPlacedCorrectly ? Vec2{0, 0} : Vec2{200, -150}));
}

}  // namespace
}  // namespace puzzle_test
