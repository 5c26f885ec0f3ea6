/*
 * Tests SoundSource as a component in a running scene, from its JSON data to the sound position it
 * reaches. The fixture joins a TestWorld to an AudioSystem: loading a scene creates the sources,
 * clips come from the asset cache, and world.frames moves both game time and audio forward.
 * Registration has to come before any scene is loaded, because the loader needs the types and
 * assets. The last tests work without the fixture and cover a world with no mixer and the JSON
 * layouts that add groups and parameters to a mixer.
 */
#include "engine/audio/sound_source.h"

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "engine/audio/audio_registration.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/mixer_asset.h"
#include "engine/core/log.h"
#include "tests/support/temp_data_folder.h"
#include "tests/support/test_world.h"

namespace {

using engine::AudioClip;
using engine::LogCapture;
using engine::LogLevel;
using engine::SoundSource;

constexpr int kRate = 8000;

class SoundSourceTest : public testing::Test {
protected:
    // Runs after the members exist, so the registry, cache and mixer are ready. Putting the clips
    // in the cache under their paths lets scenes name them with no file on disk. The beep has
    // 16000 frames, and the clap has 800.
    SoundSourceTest() {
        engine::registerAudioTypes(world.registry());
        engine::registerAudioAssets(world.assets, audio.mixer());
        audio.mixer().addGroup("Music");
        world.assets.put("sounds/beep.wav",
                         AudioClip::tone("beep", engine::Waveform::Sine, 440, 2.0f, kRate, 0.2f));
        world.assets.put("sounds/clap.wav",
                         AudioClip::tone("clap", engine::Waveform::Square, 200, 0.1f, kRate, 0.2f));
    }
    SoundSource& source(const char* object = "Speaker") {
        // The object and its SoundSource must already be in the scene, because both results are
        // dereferenced without a check.
        return *world.scene().find(object)->getComponent<SoundSource>();
    }
    std::shared_ptr<AudioClip> asset(const char* path) {
        // Returns the cached clip itself, so tests can compare pointers to show that a source uses
        // that very asset.
        return world.assets.load<AudioClip>(path);
    }

    // Declared before the audio system, which is built on this world's engine and is destroyed
    // first.
    testing_support::TestWorld world;
    engine::AudioSystem audio{world.engine, true, kRate};
};

TEST_F(SoundSourceTest, SceneDataConfiguresAndStartsTheSource) {
    world.loadJson(R"({"objects": [{"id": 1, "name": "Speaker", "components": [
        {"type": "SoundSource", "clip": "sounds/beep.wav", "loop": true, "volume": 1.5,
         "pitch": 0.5, "outputGroup": "Music"}]}]})");
    SoundSource& s = source();
    EXPECT_EQ(s.clip(), asset("sounds/beep.wav"));
    EXPECT_TRUE(s.loop());
    EXPECT_EQ(s.volume(), 1.0f) << "clamped when applied";
    EXPECT_EQ(s.outputGroup(), "Music");
    EXPECT_TRUE(s.isPlaying()) << "plays on creation by default";
    // 50 frames of 0.02 s are one second, and pitch 0.5 reads half a second of clip in that time.
    world.frames(50, 0.02f);
    EXPECT_NEAR(s.time(), 0.5f, 1e-4f) << "one second of real time at pitch 0.5";
}

TEST_F(SoundSourceTest, MusicRunsOnUnscaledTimeEvenAtTimeScaleZero) {
    world.loadJson(R"({"objects": [{"id": 1, "name": "Speaker", "components": [
        {"type": "SoundSource", "clip": "sounds/beep.wav", "loop": true}]}]})");
    // 25 frames of 0.02 s are half a second, or 4000 samples. A clock that followed the time scale
    // would leave the position at 0 here.
    world.time().timeScale = 0.0f;
    world.frames(25, 0.02f);
    EXPECT_EQ(source().timeSamples(), kRate / 2);
    world.time().timeScale = 2.0f;
    world.frames(25, 0.02f);
    EXPECT_EQ(source().timeSamples(), kRate) << "game speed reaches music only through pitch";
}

TEST_F(SoundSourceTest, RegisteredMethodsPlayStopAndOneShot) {
    world.loadJson(R"({"objects": [{"id": 1, "name": "Speaker", "components": [
        {"type": "SoundSource", "clip": "sounds/beep.wav", "playOnCreate": false}]}]})");
    SoundSource& s = source();
    EXPECT_FALSE(s.isPlaying());
    // Goes through the registry by method name, with the arguments as a list of values, and not
    // through the C++ method.
    EXPECT_TRUE(world.registry().call(s, "play", {}));
    EXPECT_TRUE(s.isPlaying());
    EXPECT_TRUE(world.registry().call(s, "stop", {}));
    EXPECT_FALSE(s.isPlaying());

    std::vector<engine::Value> once{engine::AssetPtr(asset("sounds/clap.wav"))};
    EXPECT_TRUE(world.registry().call(s, "playOneShot", once));
    // The second argument is the volume scale; the call above shows that it may be left out.
    std::vector<engine::Value> scaled{engine::AssetPtr(asset("sounds/clap.wav")), 0.5f};
    EXPECT_TRUE(world.registry().call(s, "playOneShot", scaled));
    EXPECT_TRUE(s.isPlaying());
    EXPECT_EQ(s.clip(), asset("sounds/beep.wav")) << "one-shots leave the clip alone";
    // Six frames are 0.12 s, just past the end of the 0.1 s clips.
    world.frames(6, 0.02f);
    EXPECT_FALSE(s.isPlaying()) << "the 0.1 s one-shots have ended";
}

TEST_F(SoundSourceTest, DisablingStopsAndADisabledSourceDoesNotPlay) {
    world.loadJson(R"({"objects": [{"id": 1, "name": "Speaker", "components": [
        {"type": "SoundSource", "clip": "sounds/beep.wav"}]}]})");
    SoundSource& s = source();
    ASSERT_TRUE(s.isPlaying());
    s.setEnabled(false);
    EXPECT_FALSE(s.isPlaying());
    // Starts after the source was disabled, so the two warnings come from play and playOneShot.
    LogCapture log;
    s.play();
    s.playOneShot(asset("sounds/clap.wav"));
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(log.count(LogLevel::Warning, "\"Speaker\" is disabled"), 2);
    s.setEnabled(true);
    EXPECT_FALSE(s.isPlaying()) << "play on creation happens once";
    // The component is enabled again by now, so it is the inactive object that keeps play from
    // starting.
    world.scene().find("Speaker")->setActive(false);
    s.play();
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(SoundSourceTest, MadeAtRunTimeLikeAMusicManagerSource) {
    world.loadJson(R"({"objects": [{"id": 1, "name": "Manager"}]})");
    engine::SceneObject* child = &world.scene().createObject("MusicSourceA");
    auto* s = child->addComponent<SoundSource>();
    // Turned off before any frame runs, so the source starts only through the explicit play below.
    s->setPlayOnCreate(false);
    s->setLoop(true);
    s->setVolume(0.0f);
    s->setClip(asset("sounds/beep.wav"));
    s->setTime(0.0f);
    s->play();
    EXPECT_TRUE(s->isPlaying());
    // Ten frames of 0.02 s are 0.2 s, or 1600 samples, and they count even at volume 0.
    world.frames(10, 0.02f);
    EXPECT_EQ(s->timeSamples(), kRate / 5) << "silent, still keeping time";
    child->destroy();
    // The source count is read after one more frame, by which time the destroyed object must have
    // left the mixer.
    world.frames(1, 0.02f);
    EXPECT_EQ(audio.mixer().sourceCount(), 0) << "a destroyed source leaves the mixer";
}

TEST_F(SoundSourceTest, MissingClipFileLoadsAsAbsentAndTheSourceStaysSilent) {
    LogCapture log;
    // This clip is not in the cache, so the load has to look under the content root, where it
    // fails and leaves the source with a null clip.
    world.assets.setContentRoot(testing_support::contentRoot());
    world.loadJson(R"({"objects": [{"id": 1, "name": "Speaker", "components": [
        {"type": "SoundSource", "clip": "sounds/no_such_door.wav"}]}]})");
    EXPECT_EQ(source().clip(), nullptr);
    EXPECT_FALSE(source().isPlaying());
    EXPECT_EQ(log.count(LogLevel::Error, "no_such_door.wav"), 1);
}

TEST(SoundSourceWithoutMixer, WarnsOnceAndStaysSilent) {
    testing_support::TestWorld world;
    engine::registerAudioTypes(world.registry());
    // Placed before the load, so a warning raised while the source is created counts as well.
    // Creation, play and setVolume together may log only one, and the volume is still stored.
    LogCapture log;
    world.loadJson(R"({"objects": [{"id": 1, "name": "Radio", "components": [
        {"type": "SoundSource"}]}]})");
    auto* s = world.scene().find("Radio")->getComponent<SoundSource>();
    s->play();
    s->setVolume(0.3f);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->volume(), 0.3f);
    EXPECT_EQ(log.count(LogLevel::Warning, "no audio mixer"), 1);
}

TEST(MixerAsset, LayoutAddsGroupsAndParametersToTheMixer) {
    engine::Mixer mixer;
    std::string error;
    // Entries are applied in order, so Music must come before Scene, which names it as parent.
    auto layout = nlohmann::json::parse(R"({
        "groups": [{"name": "Music", "volumeDb": -6}, {"name": "Scene", "parent": "Music"}],
        "parameters": [{"name": "SexScene", "group": "Scene"}]})");
    auto asset = engine::MixerAsset::fromJson(layout, "main.mixer.json", mixer, error);
    ASSERT_TRUE(asset) << error;
    EXPECT_EQ(mixer.groupParent(mixer.findGroup("Scene")), mixer.findGroup("Music"));
    EXPECT_TRUE(asset->setParameter("SexScene", -42.0f));
    EXPECT_FLOAT_EQ(*mixer.getParameter("SexScene"), -42.0f);
    // Mixer::addGroup refuses a name it already has, but a layout accepts a group that exists
    // under the same parent, so loading the same layout twice works.
    EXPECT_TRUE(engine::MixerAsset::fromJson(layout, "again.json", mixer, error))
        << "a second layout may share the same groups: " << error;
}

TEST(MixerAsset, BadLayoutsNameTheFileAndEntry) {
    struct Case {
        const char* json;
        const char* error;
    };
    // Indexes in the messages count from zero. In the last case, B exists under A and the third
    // entry names no parent, which counts as a different one.
    const Case cases[] = {
        {R"([])", "bad.json: a mixer layout must be an object"},
        {R"({"group": []})", "bad.json: unknown member \"group\""},
        {R"({"groups": [{"name": "A", "parent": "Nowhere"}]})",
         "bad.json: groups[0]: parent group \"Nowhere\" not found"},
        {R"({"groups": [{"volumeDb": 3}]})", "bad.json: groups[0] has no \"name\""},
        {R"({"groups": [{"name": "A", "volumeDb": "loud"}]})",
         "bad.json: groups[0]: \"volumeDb\" must be a number"},
        {R"({"parameters": [{"name": "P", "group": "Missing"}]})",
         "bad.json: parameters[0]: group \"Missing\" not found"},
        {R"({"groups": [{"name": "A"}, {"name": "B", "parent": "A"}, {"name": "B"}]})",
         "bad.json: groups[2]: group \"B\" already exists under another parent"},
    };
    for (const Case& c : cases) {
        // A new mixer for each case keeps groups added before a failure out of the next one.
        engine::Mixer mixer;
        std::string error;
        EXPECT_FALSE(
            engine::MixerAsset::fromJson(nlohmann::json::parse(c.json), "bad.json", mixer, error));
        EXPECT_EQ(error, c.error) << c.json;
    }
}

TEST(MixerAsset, LoadsFromAFileThroughTheAssetCache) {
    test::TempDataFolder folder;
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // the cache reads it.
    std::ofstream(folder / "main_mixer.json")
        << R"({"groups": [{"name": "Music"}], "parameters": [{"name": "Vol", "group": "Music"}]})";
    std::ofstream(folder / "broken_mixer.json") << R"({"groups": [)";
    // 1e309 is beyond the largest double, about 1.8e308, so parsing itself fails and the layout
    // checks are not reached.
    std::ofstream(folder / "huge_mixer.json") << R"({"groups": [{"name": "Music", "volume": 1e309}]})";
    engine::Mixer mixer;
    engine::AssetCache assets(folder.path());
    engine::registerAudioAssets(assets, mixer);
    std::string error;
    auto asset = assets.load<engine::MixerAsset>("main_mixer.json", &error);
    ASSERT_TRUE(asset) << error;
    // The asset refers to the mixer given at registration, so setting a parameter on the asset
    // acts on that mixer.
    EXPECT_EQ(asset->mixer(), &mixer);
    EXPECT_TRUE(asset->setParameter("Vol", 20.0f));
    EXPECT_FALSE(assets.load<engine::MixerAsset>("broken_mixer.json", &error));
    EXPECT_NE(error.find("broken_mixer.json: not valid JSON at byte"), std::string::npos) << error;
    EXPECT_FALSE(assets.load<engine::MixerAsset>("huge_mixer.json", &error));
    EXPECT_NE(error.find("huge_mixer.json: not valid JSON (number overflow"), std::string::npos)
        << error;
}

}  // namespace
