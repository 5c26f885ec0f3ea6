// The clip players: SoundSwitcher's clips by index and its pitch sweep on scaled frame time;
// PlaySoundMy's pool of one-shot sources with the random spread of volume and pitch.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "engine/core/math.h"
#include "engine/core/random.h"
#include "game/audio/play_sound_my.h"
#include "game/audio/sound_switcher.h"
#include "tests/game/audio/audio_fixture.h"

namespace audio_test {
namespace {

using engine::LogLevel;

class ClipPlayersTest : public AudioTest {
protected:
    /// A switcher over the clips a, (empty slot), b, on its own source.
    void loadSwitcher(json fields = json::object()) {
        json switcher = {{"type", "SoundSwitcher"},
                         {"audioClips", {clipPath("a"), nullptr, clipPath("b")}}};
        switcher.update(fields);
        load(
            {{"objects",
              {{{"id", 1},
                {"name", "Switcher"},
                {"components", {{{"type", "SoundSource"}, {"playOnCreate", false}}, switcher}}}}}});
    }
    game::SoundSwitcher& switcher() const {
        return *find("Switcher")->getComponent<game::SoundSwitcher>();
    }
    engine::SoundSource& switcherSource() const { return *child("Switcher"); }

    /// The DC level of the source's last output (the one-shot below is a constant).
    static float dcLevel(engine::SoundSource& s) {
        std::array<float, 64> bins{};
        s.spectrum(bins, 0, engine::FftWindow::Rectangular);
        return bins[0];
    }
    std::shared_ptr<engine::AudioClip> constantClip(float level, float seconds) const {
        std::vector<float> samples(static_cast<size_t>(seconds * kRate), level);
        return engine::AudioClip::fromSamples("constant", 1, kRate, std::move(samples));
    }
};

// Out of range and empty slots warn with the index and change nothing; the clip already set
// restarts from 0 without being stopped first (a one-shot sounding on the source goes on);
// another clip stops the source first (the one-shot is silenced) and plays from 0.
TEST_F(ClipPlayersTest, PlayAudioClipByIndex) {
    struct Case {
        const char* name;
        int index;
        const char* warning;  // "" for none
        const char* clipAfter;
        bool restarted;
        bool oneShotGoesOn;
    };
    const Case cases[] = {
        {"-1 is out of range", -1, "Индекс -1 выходит за пределы массива аудиоклипов.", "a", false,
         true},
        {"the clip count is out of range", 3, "Индекс 3 выходит за пределы массива аудиоклипов.",
         "a", false, true},
        {"an empty slot", 1, "Аудиоклип с индексом 1 не назначен.", "a", false, true},
        {"the clip already set restarts, not stopped first", 0, "", "a", true, true},
        {"another clip stops the source first", 2, "", "b", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        loadSwitcher();
        engine::SoundSource& source = switcherSource();
        switcher().PlayAudioClip(0);
        source.playOneShot(constantClip(0.25f, 20));
        dcLevel(source);  // arms the spectrum
        frames(10, 0.05f);
        ASSERT_NEAR(dcLevel(source), 0.25f, 1e-3f);
        const float before = source.time();
        ASSERT_GT(before, 0.4f);
        log.clear();

        switcher().PlayAudioClip(c.index);
        if (*c.warning) {
            EXPECT_TRUE(log.contains(LogLevel::Warning, c.warning));
            EXPECT_EQ(log.count(LogLevel::Warning), 1);
        } else {
            EXPECT_EQ(log.count(LogLevel::Warning), 0);
        }
        EXPECT_EQ(clipName(source), c.clipAfter);
        EXPECT_TRUE(source.isPlaying());
        if (c.restarted)
            EXPECT_FLOAT_EQ(source.time(), 0);
        else
            EXPECT_FLOAT_EQ(source.time(), before);
        frames(2, 0.05f);
        EXPECT_NEAR(dcLevel(source), c.oneShotGoesOn ? 0.25f : 0, 1e-3f);
    }
}

TEST_F(ClipPlayersTest, StopAudioStopsAPlayingSource) {
    loadSwitcher();
    switcher().StopAudio();
    EXPECT_FALSE(switcherSource().isPlaying());
    switcher().PlayAudioClip(2);
    frames(2, 0.05f);
    switcher().StopAudio();
    EXPECT_FALSE(switcherSource().isPlaying());
    EXPECT_EQ(clipName(switcherSource()), "b") << "the clip stays";
}

// The sweep: pitch = 0.9 + 0.2·(0.5·sin(t) + 0.5) with t the game seconds it has run, so it
// stays in 0.9..1.1 and passes 1.0 at multiples of π; twice as fast under time scale 2, still
// under time scale 0. The counter grows before the pitch is computed and keeps its value while
// the sweep is off.
TEST_F(ClipPlayersTest, PitchSweepRunsOnScaledFrameTime) {
    const float frame = engine::kPi / 16;
    for (float timeScale : {1.0f, 2.0f, 0.0f}) {
        SCOPED_TRACE(testing::Message() << "time scale " << timeScale);
        loadSwitcher({{"Pitched", true}, {"MinPtched", 0.9}, {"MaxPtched", 1.1}});
        engine::SoundSource& source = switcherSource();
        world.time().timeScale = timeScale;
        float t = 0;
        for (int i = 1; i <= 64; ++i) {
            frames(1, frame);
            t += frame * timeScale;
            EXPECT_FLOAT_EQ(switcher().sweepTime(), t);
            const float expected =
                0.9f + engine::clamp01(0.5f * std::sin(t) + 0.5f) * (1.1f - 0.9f);
            EXPECT_FLOAT_EQ(source.pitch(), timeScale == 0 ? 1.0f : expected) << "frame " << i;
            EXPECT_GE(source.pitch(), 0.9f - 1e-6f);
            EXPECT_LE(source.pitch(), 1.1f + 1e-6f);
            // Multiples of π: every 16 frames at time scale 1, every 8 at 2.
            if (timeScale > 0 && i % int(16 / timeScale) == 0)
                EXPECT_NEAR(source.pitch(), 1.0f, 1e-5f) << "frame " << i;
        }

        // Off: nothing moves; on again: the sweep goes on from the kept counter.
        switcher().Pitched = false;
        source.setPitch(1.5f);
        frames(5, frame);
        EXPECT_FLOAT_EQ(switcher().sweepTime(), t);
        EXPECT_FLOAT_EQ(source.pitch(), 1.5f);
        switcher().Pitched = true;
        frames(1, frame);
        t += frame * timeScale;
        EXPECT_FLOAT_EQ(switcher().sweepTime(), t);
        if (timeScale > 0)
            EXPECT_FLOAT_EQ(source.pitch(),
                            0.9f + engine::clamp01(0.5f * std::sin(t) + 0.5f) * 0.2f);
        world.time().timeScale = 1;
    }
}

class PlaySoundMyTest : public ClipPlayersTest {
protected:
    /// A pool object "Pool" over the idle looping sources "S0".."S3" (volume 0.3, pitch 0.7),
    /// with the spread centres `volume` and `pitch`.
    void loadPool(float volume, float pitch) {
        json objects = json::array();
        json pool = json::array();
        for (int i = 0; i < 4; ++i) {
            objects.push_back({{"id", 10 + i},
                               {"name", "S" + std::to_string(i)},
                               {"components",
                                {{{"type", "SoundSource"},
                                  {"playOnCreate", false},
                                  {"clip", clipPath("a")},
                                  {"loop", true},
                                  {"volume", 0.3},
                                  {"pitch", 0.7}}}}});
            pool.push_back({{"object", 10 + i}, {"type", "SoundSource"}});
        }
        objects.push_back(
            {{"id", 1},
             {"name", "Pool"},
             {"components",
              {{{"type", "PlaySoundMy"}, {"Sus", pool}, {"volume", volume}, {"pitch", pitch}}}}});
        load({{"objects", objects}});
    }
    game::PlaySoundMy& pool() const { return *find("Pool")->getComponent<game::PlaySoundMy>(); }
    engine::Random& random() { return world.engine.context().random; }
};

// The first idle source in list order gets the clip once, at a volume drawn first and a pitch
// drawn second, within ±0.15 and ±0.05 of the centres; the values stay on the source.
TEST_F(PlaySoundMyTest, TheFirstIdleSourcePlaysWithTheDrawnVolumeAndPitch) {
    loadPool(0.5f, 1.2f);
    child("S1")->play();  // busy
    find("S0")->destroy();
    frames(1, 0.05f);
    random().seed(99);
    engine::Random same(99);
    const float volume = same.range(0.5f - 0.15f, 0.5f + 0.15f);
    const float pitch = same.range(1.2f - 0.05f, 1.2f + 0.05f);

    pool().PlaySound(clip("c"));
    engine::SoundSource& s2 = *child("S2");
    EXPECT_TRUE(s2.isPlaying());
    EXPECT_FLOAT_EQ(s2.volume(), volume);
    EXPECT_FLOAT_EQ(s2.pitch(), pitch);
    EXPECT_EQ(clipName(s2), "a") << "a one-shot: the source keeps its clip";
    EXPECT_FLOAT_EQ(s2.time(), 0) << "and its clip is not playing";
    EXPECT_FLOAT_EQ(child("S1")->volume(), 0.3f);
    EXPECT_FLOAT_EQ(child("S3")->volume(), 0.3f);
    EXPECT_FALSE(child("S3")->isPlaying());
    frames(10, 0.05f);
    EXPECT_FLOAT_EQ(s2.volume(), volume) << "kept";
    EXPECT_FLOAT_EQ(s2.pitch(), pitch);
}

// With every source busy the sound is dropped: nothing is drawn, volumes and pitches stay.
// Without a clip nothing happens either.
TEST_F(PlaySoundMyTest, AllBusyOrNoClipPlaysNothingAndChangesNoSource) {
    loadPool(0.9f, 1.0f);
    find("S0")->destroy();
    frames(1, 0.05f);
    pool().PlaySound(nullptr);
    for (const char* name : {"S1", "S2", "S3"}) EXPECT_FALSE(child(name)->isPlaying()) << name;

    for (const char* name : {"S1", "S2", "S3"}) child(name)->play();
    random().seed(5);
    pool().PlaySound(clip("c"));
    for (const char* name : {"S1", "S2", "S3"}) {
        SCOPED_TRACE(name);
        EXPECT_FLOAT_EQ(child(name)->volume(), 0.3f);
        EXPECT_FLOAT_EQ(child(name)->pitch(), 0.7f);
    }
    engine::Random fresh(5);
    EXPECT_EQ(random().range(0.0f, 1.0f), fresh.range(0.0f, 1.0f)) << "nothing was drawn";
    EXPECT_EQ(log.count(LogLevel::Warning), 0) << "dropped silently";
}

// The source keeps volumes within 0..1: a draw above 1 around a centre of 0.9 is stored as 1.
TEST_F(PlaySoundMyTest, ADrawnVolumeAboveOneIsStoredAsOne) {
    loadPool(0.9f, 1.0f);
    frames(1, 0.05f);
    uint64_t seed = 1;
    for (;; ++seed) {
        engine::Random probe(seed);
        if (probe.range(0.9f - 0.15f, 0.9f + 0.15f) > 1.0f) break;
    }
    random().seed(seed);
    pool().PlaySound(clip("c"));
    EXPECT_FLOAT_EQ(child("S0")->volume(), 1.0f);
    EXPECT_TRUE(child("S0")->isPlaying());
}

}  // namespace
}  // namespace audio_test
