// Shared set-up of the puzzle suites: a test world with the UI system on an 800 x 600 screen and
// a scene read from scene data — an overlay canvas holding a backdrop that records presses, the
// board, the pieces area (500 x 400, centred) and the hidden piece template (rectangle, image,
// piece); the manager; a scripted random source.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/scripted_random.h"
#include "engine/core/transform.h"
#include "engine/render/render_registration.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_event_forwarder.h"
#include "engine/ui/rect_box.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_types.h"
#include "game/minigames/puzzle/puzzle_manager.h"
#include "game/minigames/puzzle/puzzle_piece.h"
#include "game/minigames/puzzle/register_puzzle_types.h"
#include "tests/support/test_world.h"

namespace puzzle_test {

using engine::LogLevel;
using engine::Vec2;

/// The manager's references in the standard scene.
constexpr const char* kReferences =
    R"("puzzlePieceTemplate": 5, "puzzleGridArea": 3, "puzzlePiecesArea": 4)";

/// Ids: 1 Canvas, 2 Backdrop, 3 Board, 4 Pieces, 5 Template (hidden), 6 Manager, whose fields
/// are `managerFields`.
inline std::string sceneWith(const std::string& managerFields = kReferences) {
    return R"({"objects": [
  {"id": 1, "name": "Canvas", "components": [{"type": "Canvas"}, {"type": "RectBox"}]},
  {"id": 2, "name": "Backdrop", "parent": 1, "components": [
    {"type": "RectBox", "sizeDelta": [800, 600]}, {"type": "Image"},
    {"type": "PointerEventForwarder"}]},
  {"id": 3, "name": "Board", "parent": 1, "components": [
    {"type": "RectBox", "sizeDelta": [300, 300]}]},
  {"id": 4, "name": "Pieces", "parent": 1, "components": [
    {"type": "RectBox", "sizeDelta": [500, 400]}]},
  {"id": 5, "name": "Template", "parent": 1, "active": false, "components": [
    {"type": "RectBox", "sizeDelta": [100, 100]}, {"type": "Image"}, {"type": "PuzzlePiece"}]},
  {"id": 6, "name": "Manager", "components": [{"type": "PuzzleManager", )" +
           managerFields + "}]}\n]}";
}

class PuzzleTest : public ::testing::Test {
protected:
    PuzzleTest() {
        engine::Log::setStderrEnabled(false);
        engine::Screen::setSize({800, 600});
        world.engine.addSystem(&ui);
        auto& registry = world.registry();
        engine::registerRenderTypes(registry);
        engine::registerUiTypes(registry);
        game::registerPuzzleTypes(registry);
        world.engine.context().random.setSource(&script);
    }
    ~PuzzleTest() override {
        world.engine.context().random.setSource(nullptr);
        world.engine.unloadScene();
        world.engine.removeSystem(&ui);
        engine::Screen::setSize({1280, 720});
    }

    /// Loads the scene and runs its first frame (the manager builds and shuffles).
    void load(const std::string& sceneText = sceneWith()) {
        world.loadJson(sceneText);
        scene = &world.scene();
        manager = scene->find("Manager")->getComponent<game::PuzzleManager>();
        manager->Win.addListener([this] { ++wins; });
        world.frames(1);
    }
    engine::SceneObject* find(const std::string& name) const { return scene->find(name, true); }
    game::PuzzlePiece& piece(const std::string& name) const {
        return *find(name)->getComponent<game::PuzzlePiece>();
    }
    std::vector<game::PuzzlePiece*> pieces() const {
        std::vector<game::PuzzlePiece*> out;
        for (const auto& ref : manager->allPieces()) out.push_back(ref.get());
        return out;
    }
    /// Places every existing piece by dropping it on its solved position.
    void solve() {
        for (game::PuzzlePiece* p : pieces()) {
            if (!p) continue;
            p->setAnchoredPosition(p->correctPosition);
            manager->OnPieceDropped(p);
        }
    }
    /// One pointer state, handled in the next frame's input step.
    void pointer(Vec2 screen, bool pressed) {
        ui.pointer({-1, screen, pressed});
        world.frames(1);
    }
    /// The screen point of a canvas-local point (the overlay canvas covers the screen).
    static Vec2 screenOf(Vec2 canvasLocal) { return canvasLocal + Vec2{400, 300}; }

    testing_support::TestWorld world;
    engine::UiSystem ui;
    engine::ScriptedRandom script;
    engine::LogCapture log;
    engine::Scene* scene = nullptr;
    game::PuzzleManager* manager = nullptr;
    int wins = 0;
};

}  // namespace puzzle_test
