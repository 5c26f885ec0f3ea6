/*
 * Drives an AudioPlayer through a Mixer with a NullAudioDevice as the clock, so playback moves
 * only when a test calls advance and results are exact to the frame. The player holds the clip,
 * position and pause state; the device turns seconds into frames and has the mixer render them,
 * which moves the player on. Tests therefore set a clip, call play, advance, and then read the
 * position or isPlaying. Later tests also listen to the rendered blocks and to the mixer's
 * soundStarted event.
 */
#include "engine/audio/audio_player.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/mixer.h"
#include "engine/audio/null_audio_device.h"
#include "engine/core/log.h"

namespace {

using engine::AudioClip;
using engine::AudioPlayer;
using engine::LogCapture;
using engine::LogLevel;
using engine::Mixer;
using engine::NullAudioDevice;

// At 8000 Hz a quarter of a second is 2000 frames, and the one-second clip ends after frame 7999.
constexpr int kRate = 8000;

// One second of a quiet tone at the mixer's rate.
engine::ClipPtr oneSecond() {
    return AudioClip::tone("beep", engine::Waveform::Sine, 440.0f, 1.0f, kRate, 0.1f);
}

// Advances in steps the device takes whole (it caps one step at a second).
void advanceBy(NullAudioDevice& device, double seconds) {
    // A remainder of exactly 0.5 leaves the loop and is played by the last call; 1.95 becomes
    // three steps of 0.5 and one of 0.45.
    while (seconds > 0.5) {
        device.advance(0.5);
        seconds -= 0.5;
    }
    device.advance(seconds);
}

// The mixer is declared first because the device and the player are built on it, and members are
// destroyed in reverse order.
struct PlayerFixture : testing::Test {
    Mixer mixer{kRate};
    NullAudioDevice device{mixer};
    AudioPlayer player{mixer, "music"};
};

TEST_F(PlayerFixture, PositionAndIsPlayingThroughTheEndOfAClip) {
    player.setClip(oneSecond());
    EXPECT_FALSE(player.isPlaying());
    player.play();
    struct Step {
        double advance;
        bool playing;
        float time;
        int64_t samples;
    };
    // The steps add up on one running clip: 2000, then 6000, then 1999 more frames to 7999, the
    // last valid position. One further frame reaches 8000, which ends the clip.
    const Step steps[] = {
        {0.25, true, 0.25f, 2000},
        {0.5, true, 0.75f, 6000},
        {0.25 - 1.0 / kRate, true, 1.0f - 1.0f / kRate, 7999},
        {1.0 / kRate, false, 0.0f, 0},  // the last frame played: stopped and rewound
        {0.5, false, 0.0f, 0},
    };
    for (const Step& s : steps) {
        device.advance(s.advance);
        EXPECT_EQ(player.isPlaying(), s.playing) << "after " << device.framesMixed();
        EXPECT_NEAR(player.time(), s.time, 1e-6f) << "after " << device.framesMixed();
        EXPECT_EQ(player.timeSamples(), s.samples) << "after " << device.framesMixed();
    }
    player.play();
    device.advance(0.5);
    EXPECT_EQ(player.timeSamples(), 4000) << "a finished clip plays again from the start";
}

TEST_F(PlayerFixture, LoopingClipWrapsAndKeepsPlaying) {
    player.setClip(oneSecond());
    player.setLoop(true);
    player.play();
    // Played in two calls because 1.25 seconds at once would exceed the device's cap. The total is
    // a quarter second past the end of the clip, so it wraps to 0.25.
    device.advance(1.0);
    device.advance(0.25);
    EXPECT_TRUE(player.isPlaying());
    EXPECT_NEAR(player.time(), 0.25f, 1e-6f);
}

TEST_F(PlayerFixture, PitchChangesHowLongTheClipSounds) {
    struct Case {
        float pitch;
        double stillPlayingAt;
        double stoppedAt;
    };
    // One second of clip lasts 1 / pitch: 0.5 s at pitch 2, 2 s at 0.5 and about 0.667 s at 1.5.
    // Each pair of times brackets that end by about 0.05 s.
    const Case cases[] = {{2.0f, 0.45, 0.55}, {0.5f, 1.95, 2.05}, {1.5f, 0.6, 0.7}};
    for (const Case& c : cases) {
        Mixer m(kRate);
        NullAudioDevice d(m);
        AudioPlayer p(m);
        p.setClip(oneSecond());
        p.setPitch(c.pitch);
        p.play();
        advanceBy(d, c.stillPlayingAt);
        EXPECT_TRUE(p.isPlaying()) << "pitch " << c.pitch;
        advanceBy(d, c.stoppedAt - c.stillPlayingAt);
        EXPECT_FALSE(p.isPlaying()) << "pitch " << c.pitch;
    }
}

TEST_F(PlayerFixture, OneShotKeepsIsPlayingTrueUntilItEndsAndStopSilencesIt) {
    auto shortClip = AudioClip::tone("clap", engine::Waveform::Square, 100.0f, 0.1f, kRate, 0.2f);
    player.playOneShot(shortClip);
    player.playOneShot(shortClip);
    EXPECT_EQ(player.clip(), nullptr) << "a one-shot leaves the source's clip alone";
    EXPECT_TRUE(player.isPlaying());
    // The one-shots last 800 frames. This step reaches frame 720 and the next one 880, on either
    // side of the end.
    device.advance(0.09);
    EXPECT_TRUE(player.isPlaying());
    device.advance(0.02);
    EXPECT_FALSE(player.isPlaying());

    player.playOneShot(shortClip);
    player.stop();
    EXPECT_FALSE(player.isPlaying());
}

TEST_F(PlayerFixture, PauseHoldsTimeAndPlayResumes) {
    player.setClip(oneSecond());
    player.play();
    device.advance(0.25);
    player.pause();
    EXPECT_FALSE(player.isPlaying());
    EXPECT_TRUE(player.isPaused());
    // Half a second passes while paused and must not count, so the quarter second after play
    // brings the time to 0.5 and not to 1.0.
    device.advance(0.5);
    EXPECT_NEAR(player.time(), 0.25f, 1e-6f);
    player.play();
    device.advance(0.25);
    EXPECT_NEAR(player.time(), 0.5f, 1e-6f);
    player.play();  // playing: restarts
    EXPECT_EQ(player.timeSamples(), 0);
}

TEST_F(PlayerFixture, SettingThePositionSeeksAndIsClampedToTheClip) {
    player.setClip(oneSecond());
    struct Case {
        float seconds;
        int64_t samples;
    };
    // The upper clamp is the last frame, 7999, and not the length 8000, so a seek past the end
    // still leaves a frame to play.
    const Case cases[] = {{0.5f, 4000}, {-1.0f, 0}, {5.0f, 7999}};
    for (const Case& c : cases) {
        player.setTime(c.seconds);
        EXPECT_EQ(player.timeSamples(), c.samples) << c.seconds;
    }
    player.setTimeSamples(2000);
    player.play();
    device.advance(0.25);
    EXPECT_EQ(player.timeSamples(), 4000) << "play starts from a position set while stopped";
    player.setClip(oneSecond());
    EXPECT_FALSE(player.isPlaying()) << "a new clip stops and rewinds the source";
    EXPECT_EQ(player.timeSamples(), 0);
}

TEST_F(PlayerFixture, AbsentClipStaysSilentWithAWarning) {
    LogCapture log;
    // The failed load yields a null clip, which setClip accepts. The load logs the error and play
    // logs the warning, so each count is one.
    player.setClip(AudioClip::loadWav("content/sounds/missing_door.wav"));
    player.play();
    EXPECT_FALSE(player.isPlaying());
    EXPECT_EQ(log.count(LogLevel::Error, "missing_door.wav"), 1);
    EXPECT_EQ(log.count(LogLevel::Warning, "\"music\" has no clip"), 1);
}

TEST(NullAudioDevice, PacedByTheUnscaledClockWhateverTheSplit) {
    auto capture = [](const std::vector<double>& steps) {
        Mixer mixer(kRate);
        NullAudioDevice device(mixer);
        AudioPlayer player(mixer);
        player.setClip(oneSecond());
        player.setLoop(true);
        player.play();
        std::vector<float> heard;
        device.setListener([&](std::span<const float> block) {
            heard.insert(heard.end(), block.begin(), block.end());
        });
        for (double s : steps) device.advance(s);
        return std::make_pair(device.framesMixed(), heard);
    };
    // A step of 1/60 s is 133.33 frames, so the device has to carry the fraction over: dropping it
    // would give 133 * 120 = 15960 frames instead of 16000.
    std::vector<double> sixtieths(120, 1.0 / 60.0);
    auto [framesA, heardA] = capture(sixtieths);
    // The zero and negative steps add nothing, which leaves 0.5 + 0.75 + 0.75 = 2 seconds. The
    // samples are compared exactly, so block boundaries must not alter them.
    auto [framesB, heardB] = capture({0.5, 0.75, 0.0, -1.0, 0.75});
    EXPECT_EQ(framesA, 2 * kRate);
    EXPECT_EQ(framesB, 2 * kRate);
    EXPECT_EQ(heardA, heardB);
}

}  // namespace

namespace {

TEST_F(PlayerFixture, ObserversSeeEverySoundThatStartsOneShotsIncluded) {
    std::vector<std::string> seen;
    // The listener gets the source's name, the clip and a one-shot flag, and joins them into one
    // string per sound so that order and content are checked together.
    mixer.soundStarted.addListener([&](const engine::SoundStarted& s) {
        seen.push_back(s.source + " " + (s.clip ? s.clip->name() : "?") +
                       (s.oneShot ? " once" : ""));
    });
    auto click = AudioClip::tone("click", engine::Waveform::Square, 880.0f, 0.1f, kRate, 0.1f);
    LogCapture quiet;
    player.play();  // no clip yet: nothing starts
    player.setClip(oneSecond());
    player.play();
    player.pause();
    player.play();  // a resumed pause is no new start
    player.play();  // playing: it starts over
    player.playOneShot(click);
    player.playOneShot(nullptr);  // refused
    EXPECT_EQ(seen, (std::vector<std::string>{"music beep", "music beep", "music click once"}));

    AudioPlayer detached;
    detached.playOneShot(click);  // no mixer: nothing to tell
    EXPECT_EQ(seen.size(), 3u);
}

}  // namespace
