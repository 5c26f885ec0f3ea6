// The music manager's setup: its two sources, the default clip, the single-instance rule; the
// zones' triggers; and the scene-data surface of the four audio components.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/component_registry.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/authoring.h"
#include "engine/settings/data_folder.h"
#include "tests/game/audio/audio_fixture.h"
#include "tests/support/temp_data_folder.h"

namespace audio_test {
namespace {

using MusicSetupTest = AudioTest;

// Sources the scene leaves unset become children of the manager; both loop at volume 0 and
// wait; a default clip is put on A at once, at its volume, with no fade.
TEST_F(MusicSetupTest, MissingSourcesBecomeSilentLoopingChildrenAndTheDefaultClipStartsAtOnce) {
    struct Case {
        const char* name;
        json fields;
        bool aPlaysDefault;
    };
    const Case cases[] = {
        {"no default clip: nothing plays", json::object(), false},
        {"a default clip plays on A at its volume",
         {{"_defaultClip", clipPath("d")}, {"_defaultVolume", 0.6}},
         true},
        {"a default volume above 1 is clamped",
         {{"_defaultClip", clipPath("d")}, {"_defaultVolume", 1.7}},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        load(sceneData(c.fields, {}));
        game::MusicManager& m = manager();
        EXPECT_EQ(game::MusicManager::Instance.get(), &m);
        for (const char* name : {"MusicSourceA", "MusicSourceB"}) {
            SCOPED_TRACE(name);
            engine::SceneObject* o = find(name);
            ASSERT_NE(o, nullptr);
            EXPECT_EQ(o->transform().parent(), &m.transform());
            engine::SoundSource& s = *child(name);
            EXPECT_TRUE(s.loop());
            EXPECT_FALSE(s.playOnCreate());
        }
        EXPECT_EQ(m.GetActiveSource(), &sourceA());
        EXPECT_EQ(m.GetIdleSource(), &sourceB());
        EXPECT_EQ(sourceA().isPlaying(), c.aPlaysDefault);
        EXPECT_EQ(clipName(sourceA()), c.aPlaysDefault ? "d" : "");
        const float defaultVolume =
            c.aPlaysDefault ? std::min(c.fields["_defaultVolume"].get<float>(), 1.0f) : 0.0f;
        EXPECT_FLOAT_EQ(sourceA().volume(), defaultVolume);
        EXPECT_FALSE(sourceB().isPlaying());
        EXPECT_EQ(sourceB().clip(), nullptr);
        EXPECT_FLOAT_EQ(sourceB().volume(), 0);
        EXPECT_FALSE(m.fading()) << "no fade at setup";
        frames(1, 0.05f);
        EXPECT_EQ(sourceA().isPlaying(), c.aPlaysDefault) << "and it goes on";
    }
}

// Sources set in the scene are used as they are: only the missing one is made, and both are set
// to loop at 0 without playing on creation.
TEST_F(MusicSetupTest, SourcesSetInTheSceneAreUsedAndOnlyTheMissingOneIsMade) {
    json data = sceneData({{"_sourceA", {{"object", 5}, {"type", "SoundSource"}}}}, {});
    data["objects"].push_back(
        {{"id", 5},
         {"name", "Own Source"},
         {"components", {{{"type", "SoundSource"}, {"volume", 0.5}, {"loop", false}}}}});
    load(data);
    engine::SoundSource* own = child("Own Source");
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(manager().GetActiveSource(), own);
    EXPECT_EQ(find("MusicSourceA"), nullptr);
    ASSERT_NE(find("MusicSourceB"), nullptr);
    EXPECT_EQ(manager().GetIdleSource(), &sourceB());
    EXPECT_TRUE(own->loop());
    EXPECT_FLOAT_EQ(own->volume(), 0);
    EXPECT_FALSE(own->playOnCreate());
}

// A second manager in the scene destroys its own object and does nothing else: no sources, no
// music, the first stays the instance and keeps playing.
TEST_F(MusicSetupTest, ASecondManagerDestroysItsOwnObjectAndLeavesTheFirstAlone) {
    json data = sceneData({{"_defaultClip", clipPath("a")}}, {});
    data["objects"].push_back(
        {{"id", 6},
         {"name", "Music 2"},
         {"components",
          {{{"type", "MusicManager"}, {"_defaultClip", clipPath("b")}, {"_defaultVolume", 0.3}}}}});
    load(data);
    game::MusicManager& first = manager();
    EXPECT_EQ(game::MusicManager::Instance.get(), &first);
    EXPECT_EQ(scene->findAll<engine::SoundSource>().size(), 2u) << "it made no sources";
    frames(1, 0.05f);
    EXPECT_EQ(find("Music 2"), nullptr);
    EXPECT_EQ(game::MusicManager::Instance.get(), &first);
    EXPECT_EQ(clipName(sourceA()), "a");
    EXPECT_TRUE(sourceA().isPlaying());
    EXPECT_FLOAT_EQ(sourceA().volume(), 0.8f);
    int playing = 0;
    for (auto* s : scene->findAll<engine::SoundSource>()) playing += s->isPlaying();
    EXPECT_EQ(playing, 1);
}

// A destroyed manager counts as absent: zones then ignore the player.
TEST_F(MusicSetupTest, ZonesIgnoreThePlayerWhileNoManagerLives) {
    load(sceneData({}, {{"A", 0, 2, "a"}}));
    find("Music")->destroy();
    frames(1, 0.05f);
    EXPECT_FALSE(game::MusicManager::Instance);
    heroTo(0);
    frames(2, 0.05f);
    heroTo(kNowhere);
    frames(2, 0.05f);
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0);
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 0);
}

// A zone makes its collider a trigger on creation; a zone without a collider does nothing.
TEST_F(MusicSetupTest, AZoneMakesItsColliderATrigger) {
    json data = sceneData({}, {{"A", 0, 2, "a"}});
    data["objects"].push_back(
        {{"id", 30}, {"name", "Bare Zone"}, {"components", {{{"type", "MusicZone"}}}}});
    load(data);
    EXPECT_TRUE(find("A")->getComponent<engine::BoxCollider>()->isTrigger());
    EXPECT_NE(find("Bare Zone")->getComponent<game::MusicZone>(), nullptr);
    frames(2, 0.05f);
    EXPECT_EQ(log.count(engine::LogLevel::Error), 0);
}

// "Reset" as an authoring command brings a scene file's zone collider in line.
TEST_F(MusicSetupTest, ResetAsAnAuthoringCommandWritesTheTriggerFlagBack) {
    test::TempDataFolder dir;
    auto file = dir.path() / "zone.json";
    std::ofstream(file) << sceneData({}, {{"A", 0, 2, "a"}}).dump();
    ASSERT_TRUE(engine::runAuthoringCommand(world.engine, world.assets, file, "A", "Reset"));
    json doc = json::parse(*engine::readFile(file));
    json box = doc["objects"][2]["components"][0];
    EXPECT_EQ(box["type"], "BoxCollider");
    EXPECT_EQ(box["isTrigger"], true);
}

// The scene-called methods reach the components through the registry, as scene events do.
TEST_F(MusicSetupTest, SceneCalledMethodsAreRegistered) {
    load(sceneData({{"_fadeDuration", 0.5}}, {}));
    const engine::Value args[] = {engine::AssetPtr(clip("c")), 0.4f};
    ASSERT_TRUE(world.registry().call(manager(), "SetDefaultMusic", args));
    EXPECT_EQ(clipName(*manager().GetActiveSource()), "c") << "crossfaded in on B";
    EXPECT_EQ(manager().GetActiveSource(), &sourceB());
    frames(12, 0.05f);
    EXPECT_FLOAT_EQ(sourceB().volume(), 0.4f);
    EXPECT_FALSE(manager().fading());
}

}  // namespace
}  // namespace audio_test
