// The rhythm game over a cut-scene walk: a dialogue sequence starts the TimelineMover, whose
// point events spawn notes where the walked marker stands; the player points at each note and
// presses Z, and the dialogue variable holds the sum that Lua and the score text see.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/shared/engine_scene_bridge.h"
#include "tests/game/rhythm/rhythm_fixture.h"

namespace rhythm_test {
namespace {

class RhythmRoadTest : public RhythmTest {
protected:
    RhythmRoadTest() {
        runtime.setSceneBridge(&bridge);
        world.engine.services().provide(&bridge);
    }
    ~RhythmRoadTest() override {
        world.engine.unloadScene();
        runtime.setSceneBridge(nullptr);
        world.engine.services().remove<game::EngineSceneBridge>();
    }

    /// The fixture's scene with three points 200 px apart, each spawning a note on arrival.
    static std::string walkScene() {
        std::string text = kScene;
        const std::string plain = R"({"type": "TimelineMover", "Hero": 6})";
        const std::string spawn =
            R"("onUse": [{"target": 8, "component": "OsuNoteSpawner", "method": "SpawnNote"}])";
        const std::string walking = R"({"type": "TimelineMover", "Hero": 6, "MovementSpeeds": 400,
          "PathElements": [{"PathElementPosition": [200, 300, 0], )" +
                                    spawn + R"(},
                           {"PathElementPosition": [400, 300, 0], )" +
                                    spawn + R"(},
                           {"PathElementPosition": [600, 300, 0], )" +
                                    spawn + "}]}";
        text.replace(text.find(plain), plain.size(), walking);
        return text;
    }

    game::EngineSceneBridge bridge{world.engine};
};

TEST_F(RhythmRoadTest, CutSceneWalkSpawnsNotesAndHitsAddUpInTheDialogueVariable) {
    load(walkScene());
    hero().setPosition({200, 300, 0});
    runtime.playSequence("Call(Path, TimelineMover.StartIndexPos, 0)");

    // When each note is hit: its clickTimer at the press (Perfect, Good, Perfect).
    const float hitAt[] = {0.3125f, 0.125f, 0.3125f};
    std::vector<engine::Ref<game::OsuNote>> notes;
    std::vector<Vec3> spawnedAt;
    size_t next = 0;
    for (int frame = 0; frame < 200; ++frame) {
        bool press = false;
        if (next < notes.size() && notes[next]) {
            game::OsuNote& note = *notes[next];
            Vec3 at = note.transform().position();
            if (!note.pointerOver())
                ui.pointer({-1, {at.x, at.y}});
            else if (note.clickable() && note.clickTime() == hitAt[next])
                press = true;
        }
        if (press) {
            tap(Key::Z);
            EXPECT_TRUE(notes[next]->clicked()) << "note " << next + 1;
            ++next;
        } else {
            frames(1);
        }
        for (game::OsuNote* n : scene->findAll<game::OsuNote>()) {
            if (!n->enabled()) continue;
            auto known = [n](const engine::Ref<game::OsuNote>& r) { return r.get() == n; };
            if (std::none_of(notes.begin(), notes.end(), known)) {
                notes.push_back(n);
                spawnedAt.push_back(n->transform().position());
            }
        }
    }

    EXPECT_EQ(spawnedAt, (std::vector<Vec3>{{200, 300, 0}, {400, 300, 0}, {600, 300, 0}}))
        << "each note where the walked marker stood at its point";
    EXPECT_FALSE(find("Path")->getComponent<game::TimelineMover>()->_moving);
    ASSERT_EQ(next, 3u) << "every note was hit";
    EXPECT_EQ(infoLines("Perfect! +100 очков"), 2);
    EXPECT_EQ(infoLines("Good! +50 очков"), 1);
    EXPECT_EQ(infoLines("Miss!"), 0);
    EXPECT_TRUE(std::none_of(notes.begin(), notes.end(), [](const engine::Ref<game::OsuNote>& r) {
        return bool(r);
    })) << "every note has faded out and gone";

    EXPECT_EQ(score(), 250);
    dialogue::LuaResult lua =
        runtime.lua().evaluateCondition(R"(Variable["Drink.ScoreDance"] == 250)");
    EXPECT_TRUE(lua.ok) << lua.error;
    EXPECT_TRUE(lua.value) << "Lua sees the sum as the integer 250";
    EXPECT_EQ(find("ScoreText")->getComponent<engine::Text>()->text, "Score: 250");
}

}  // namespace
}  // namespace rhythm_test
