// Playing: the snap distance, drags injected through the UI system on a real canvas (fading,
// letting the pointer through, following it, snapping on release), placed pieces passing the
// pointer on, the win, restarting, and what a scene with missing pieces still does.
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "tests/game/puzzle/puzzle_fixture.h"

namespace puzzle_test {
namespace {

using PlayTest = PuzzleTest;

// The limit is 50, half of the piece's 100. Dropped at (-70, -60), the piece is off by (30, 40), a
// distance of exactly 50, and stays loose. At (-70, -60.1) it is off by (30, 39.9), about 49.9,
// and snaps.
TEST_F(PlayTest, APieceSnapsStrictlyCloserThanHalfAPiece) {
    struct Case {
        const char* name;
        Vec2 dropped;  // Piece_0_0, solved at (-100, -100)
        bool snaps;
    };
    const Case cases[] = {
        {"exactly half a piece off", {-70, -60}, false},
        {"a little closer", {-70, -60.1f}, true},
        {"on its place", {-100, -100}, true},
        {"on Piece_1_0's place", {0, -100}, false},
        {"far along y only: the x size serves both axes", {-100, -51}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        load();
        game::PuzzlePiece& p = piece("Piece_0_0");
        p.setAnchoredPosition(c.dropped);
        // Calls the manager's drop handler directly, so the distance rule is tested without the
        // pointer or the canvas.
        manager->OnPieceDropped(&p);
        EXPECT_EQ(p.isPlacedCorrectly, c.snaps);
        // A piece that snaps lands exactly on its solved position; one that does not is left where
        // it was dropped.
        EXPECT_EQ(p.anchoredPosition(), (c.snaps ? Vec2{-100, -100} : c.dropped));
        EXPECT_EQ(p.group()->blocksPointer, !c.snaps);
        // One placed piece out of nine must not count as a win.
        EXPECT_EQ(wins, 0);
        world.engine.unloadScene();
    }
}

TEST_F(PlayTest, DraggingAPieceOnTheCanvas) {
    load();
    // The last piece is drawn on top; the others wait in a corner, out of the way.
    game::PuzzlePiece& dragged = piece("Piece_2_2");
    for (game::PuzzlePiece* p : pieces())
        if (p != &dragged) p->setAnchoredPosition({-200, 150});
    dragged.setAnchoredPosition({-150, -100});
    int backdropDowns = 0;
    // The backdrop lies behind the pieces, so its counter rises only when no piece takes the
    // press.
    find("Backdrop")->getComponent<engine::PointerEventForwarder>()->onDown.addListener([&] {
        ++backdropDowns;
    });

    pointer(screenOf({-150, -100}), true);
    pointer(screenOf({-147, -100}), true);  // under the drag threshold
    EXPECT_FLOAT_EQ(dragged.group()->alpha, 1);
    // Now 10 units from the press on both axes, which is past the threshold: the drag begins and
    // the piece fades and stops blocking the pointer.
    pointer(screenOf({-140, -90}), true);
    EXPECT_FLOAT_EQ(dragged.group()->alpha, 0.6f);
    EXPECT_FALSE(dragged.group()->blocksPointer);
    EXPECT_EQ(dragged.anchoredPosition(), (Vec2{-140, -90})) << "under the pointer";
    EXPECT_EQ(ui.hitTest(*scene, screenOf({-140, -90})), find("Backdrop"))
        << "the pointer reaches what lies below";
    pointer(screenOf({60, 70}), true);
    EXPECT_EQ(dragged.anchoredPosition(), (Vec2{60, 70}));
    // Off by (40, 30), again exactly 50, so the release restores the group's opacity and blocking
    // without placing the piece.
    pointer(screenOf({60, 70}), false);  // 50 off its place: loose
    EXPECT_FLOAT_EQ(dragged.group()->alpha, 1);
    EXPECT_TRUE(dragged.group()->blocksPointer);
    EXPECT_FALSE(dragged.isPlacedCorrectly);
    EXPECT_EQ(backdropDowns, 0);

    pointer(screenOf({60, 70}), true);
    // Off by (-5, 10), about 11, which is well inside the snap distance.
    pointer(screenOf({95, 110}), true);
    pointer(screenOf({95, 110}), false);
    EXPECT_TRUE(dragged.isPlacedCorrectly);
    EXPECT_EQ(dragged.anchoredPosition(), (Vec2{100, 100})) << "snapped";
    EXPECT_FALSE(dragged.group()->blocksPointer);

    // A placed piece lets the pointer through, and a drag over it moves nothing.
    pointer(screenOf({100, 100}), true);
    // The first press to reach the backdrop; the earlier ones were taken by the piece while it was
    // loose.
    EXPECT_EQ(backdropDowns, 1);
    pointer(screenOf({0, 0}), true);
    pointer(screenOf({0, 0}), false);
    EXPECT_EQ(dragged.anchoredPosition(), (Vec2{100, 100}));
    EXPECT_FLOAT_EQ(dragged.group()->alpha, 1);
}

// On a camera canvas the drag converts through the press's camera.
TEST_F(PlayTest, DraggingOnACameraCanvasUsesThePressCamera) {
    std::string scene = sceneWith();
    const std::string canvas = R"({"type": "Canvas"})";
    // Only the canvas entry changes. An entry that is not found would make replace throw, so the
    // test cannot silently run on an overlay canvas.
    scene.replace(scene.find(canvas), canvas.size(),
                  R"({"type": "Canvas", "renderMode": "Camera", "planeDistance": 10})");
    load(scene);
    game::PuzzlePiece& dragged = piece("Piece_2_2");
    for (game::PuzzlePiece* p : pieces())
        if (p != &dragged) p->setAnchoredPosition({-200, 150});
    dragged.setAnchoredPosition({0, 0});
    pointer({400, 300}, true);
    // The pointer moves by (40, 30) pixels. The piece started at the origin, so its new position
    // equals that movement in canvas units.
    pointer({440, 330}, true);
    // The canvas covers the screen in front of its camera, one canvas unit a pixel; read as a
    // screen-overlay point the pointer would land far off.
    EXPECT_NEAR(dragged.anchoredPosition().x, 40, 1e-3f);
    EXPECT_NEAR(dragged.anchoredPosition().y, 30, 1e-3f);
    pointer({440, 330}, false);
}

TEST_F(PlayTest, AWinOncePerCompletedPuzzleAndAgainAfterARestart) {
    load();
    solve();
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(log.count(LogLevel::Info, "Пазл собран!"), 1);
    // After solve the pieces are placed, so the handler receives null for them. Such calls must
    // neither fail nor report the finished puzzle a second time.
    for (game::PuzzlePiece* p : pieces())
        manager->OnPieceDropped(p->isPlacedCorrectly ? nullptr : p);
    EXPECT_EQ(wins, 1);

    // A weak pointer watches the texture without keeping it alive; a shared one would make the
    // later check for its release fail.
    std::weak_ptr<engine::Texture> firstSquare =
        pieces()[0]->gameObject().getComponent<engine::UiImage>()->sprite->texture();
    // Unlike a raw pointer, this reference can still be tested after its object is destroyed.
    engine::Ref<engine::SceneObject> oldFirst(&pieces()[0]->gameObject());
    manager->ResetGame();
    EXPECT_EQ(log.count(LogLevel::Info, "Сброс игры"), 1);
    ASSERT_EQ(pieces().size(), 9u);
    for (game::PuzzlePiece* p : pieces()) EXPECT_FALSE(p->isPlacedCorrectly);
    EXPECT_NE(&pieces()[0]->gameObject(), oldFirst.get());
    // Nine old children waiting for destruction plus nine new ones. The manager's list already
    // holds just the new pieces, so a lookup by name alone could be ambiguous until the frame
    // ends.
    EXPECT_EQ(find("Pieces")->transform().childCount(), 18) << "the old ones go at the frame's end";
    EXPECT_EQ(oldFirst->name(), pieces()[0]->gameObject().name()) << "sharing their names";
    EXPECT_FALSE(firstSquare.expired());
    world.frames(1);
    EXPECT_FALSE(oldFirst);
    EXPECT_TRUE(firstSquare.expired()) << "the old square's texture is freed with its piece";
    EXPECT_EQ(find("Pieces")->transform().childCount(), 9);

    // A second win shows that the restart also reset whatever holds back repeated wins.
    solve();
    EXPECT_EQ(wins, 2);
}

TEST_F(PlayTest, PiecesGoneFromTheSceneAreSkippedByTheWinCheck) {
    load();
    pieces()[3]->gameObject().destroy();
    // Destruction takes effect at the end of a frame, so one has to run before the puzzle is
    // solved with the eight pieces left.
    world.frames(1);
    solve();
    EXPECT_EQ(wins, 1);
}

// Loading needs all three references and builds nothing if one is missing. A restart needs only
// the template and the pieces area, so without the grid area it still builds the nine pieces.
TEST_F(PlayTest, MissingReferences) {
    struct Case {
        const char* name;
        const char* fields;
        int piecesAfterReset;
    };
    const Case cases[] = {
        {"no template", R"("puzzleGridArea": 3, "puzzlePiecesArea": 4)", 0},
        {"no pieces area", R"("puzzlePieceTemplate": 5, "puzzleGridArea": 3)", 0},
        {"no grid area: the restart does not need it",
         R"("puzzlePieceTemplate": 5, "puzzlePiecesArea": 4)", 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared before the load, because the load itself reports the missing reference.
        log.clear();
        load(sceneWith(c.fields));
        EXPECT_EQ(log.count(LogLevel::Error, "Не все ссылки в UIPuzzleGameManager назначены!"), 1);
        EXPECT_TRUE(pieces().empty());
        manager->ResetGame();
        EXPECT_EQ(log.count(LogLevel::Info, "Сброс игры"), 1);
        // The load accounts for one error. The restart adds a second only where it cannot build
        // either.
        EXPECT_EQ(log.count(LogLevel::Error), c.piecesAfterReset ? 1 : 2);
        EXPECT_EQ(pieces().size(), size_t(c.piecesAfterReset));
        world.engine.unloadScene();
    }
}

TEST_F(PlayTest, ARestartWithoutTheTemplateKeepsThePieces) {
    load();
    // Taken away after a normal load, so there are pieces to lose when the restart fails.
    manager->puzzlePieceTemplate = nullptr;
    manager->ResetGame();
    EXPECT_EQ(log.count(LogLevel::Error), 1);
    EXPECT_EQ(pieces().size(), 9u);
    // Runs a frame so that any destruction requested by the restart would show. Nine children left
    // means it gave up before touching the old pieces.
    world.frames(1);
    EXPECT_EQ(find("Pieces")->transform().childCount(), 9);
}

TEST_F(PlayTest, APieceWithNoCanvasAboveDoesNotMove) {
    std::string scene = sceneWith();
    // The pieces area leaves the canvas.
    const std::string area = R"("name": "Pieces", "parent": 1,)";
    // Without its parent entry the area is no longer below the canvas, so a piece searching
    // upwards finds none.
    scene.replace(scene.find(area), area.size(), R"("name": "Pieces",)");
    load(scene);
    game::PuzzlePiece& p = piece("Piece_0_0");
    p.setAnchoredPosition({10, 10});
    engine::PointerEvent event;
    event.position = {500, 500};
    // The handlers are called directly, with no press going through the UI system.
    p.onBeginDrag(event);
    p.onDrag(event);
    p.onDrag(event);
    p.onEndDrag(event);
    EXPECT_EQ(p.anchoredPosition(), (Vec2{10, 10}));
    // Two moves but a single warning: the message must not repeat with every pointer movement.
    EXPECT_EQ(log.count(LogLevel::Warning, "no canvas above it"), 1);
}

}  // namespace
}  // namespace puzzle_test
