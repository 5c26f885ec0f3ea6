/*
 * Checks the numbers that come out of Mixer::mix. AudioPlayers register as sources with a mixer
 * and feed named groups, whose levels in decibels multiply down to Master; mix then renders
 * interleaved stereo and moves the sources on by as many frames. Most inputs are constant or ramp
 * clips, so an expected output can be worked out by hand from volume, group gain and read
 * position. The remaining tests cover exposed parameters, refused input, the limit on one-shots,
 * and what happens when a mixer or a player goes away.
 */
#include "engine/audio/mixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "engine/audio/audio_player.h"
#include "engine/core/log.h"

namespace {

using engine::AudioClip;
using engine::AudioPlayer;
using engine::ClipPtr;
using engine::LogCapture;
using engine::LogLevel;
using engine::Mixer;

constexpr int kRate = 8000;

// A mono clip at the mixer's rate holding `frames` copies of `value`.
ClipPtr constant(float value, int frames = 100, int rate = kRate) {
    return AudioClip::fromSamples("constant", 1, rate, std::vector<float>(size_t(frames), value));
}

// A mono clip whose frame i holds i / 1000, so the output shows which frame was read.
ClipPtr ramp(int frames = 100) {
    // A wrong read position shows up as a wrong value: an output of 0.05 means frame 50 was read,
    // and 0.0105 means halfway between frames 10 and 11.
    std::vector<float> s(static_cast<size_t>(frames));
    for (int i = 0; i < frames; ++i) s[size_t(i)] = float(i) / 1000.0f;
    return AudioClip::fromSamples("ramp", 1, kRate, std::move(s));
}

// Mixes `frames` frames and returns the left channel.
std::vector<float> mixLeft(Mixer& mixer, int frames) {
    // The mixer writes two floats per frame, left first, so the left channel sits at the even
    // indexes. Sources keep their position between calls, so successive calls yield one continuous
    // signal.
    std::vector<float> out(size_t(frames) * 2);
    mixer.mix(out.data(), frames);
    std::vector<float> left(static_cast<size_t>(frames));
    for (int i = 0; i < frames; ++i) left[size_t(i)] = out[size_t(i) * 2];
    return left;
}

struct Probe {
    int frame;
    float left;
};

// One mixing scenario: set up the players, mix in stages (an action, then some frames), and
// check the left channel of the whole output at a few frames.
struct Stage {
    // Runs before this stage's frames are mixed, so its effect is heard from the first of them.
    std::function<void(Mixer&, std::vector<AudioPlayer>&)> action;
    int frames;
};
struct MixCase {
    const char* name;
    int players;
    std::vector<Stage> stages;
    // Frames are counted over the joined output of the stages: with stages of 10 and 10, frame 15
    // is the sixth of the second.
    std::vector<Probe> probes;
};

TEST(Mixer, MixingTable) {
    auto play = [](ClipPtr clip, float volume = 1.0f, float pitch = 1.0f, bool loop = false) {
        // Captures by value, because the action is stored in the table and runs long after the
        // outer call's parameters are gone.
        return [=](Mixer&, std::vector<AudioPlayer>& p) {
            p[0].setClip(clip);
            p[0].setVolume(volume);
            p[0].setPitch(pitch);
            p[0].setLoop(loop);
            p[0].play();
        };
    };
    // Resampling rows follow from read position = output frame * pitch * clip rate / output rate.
    // At pitch 0.5, frame 21 reads 10.5, the mean of 0.010 and 0.011, while frame 199 reads 99.5
    // and holds the last value because nothing follows it. A clip of 100 frames at 4000 Hz fills
    // 200 output frames.
    const std::vector<MixCase> cases = {
        {"volume scales the clip and the clip ends on time",
         1,
         {{play(constant(0.4f), 0.5f), 150}},
         {{0, 0.2f}, {99, 0.2f}, {100, 0.0f}, {149, 0.0f}}},
        {"group level in dB scales the source",
         1,
         {{[](Mixer& m, std::vector<AudioPlayer>& p) {
               // The gain is 10^(dB / 20), so -6.0206 dB is 0.5 and 0.4 comes out as 0.2.
               m.addGroup("Music", "Master", -6.0206f);
               p[0].setOutputGroup("Music");
               p[0].setClip(constant(0.4f));
               p[0].play();
           },
           10}},
         {{0, 0.2f}, {9, 0.2f}}},
        {"nested groups multiply down to the master",
         1,
         {{[](Mixer& m, std::vector<AudioPlayer>& p) {
               // The parent has to exist before its child is added. Two halvings turn 0.4 into
               // 0.1.
               m.addGroup("Effects", "Master", -6.0206f);
               m.addGroup("Steps", "Effects", -6.0206f);
               p[0].setOutputGroup("Steps");
               p[0].setClip(constant(0.4f));
               p[0].play();
           },
           10}},
         {{5, 0.1f}}},
        {"one-shots overlap each other and the clip",
         1,
         {{[](Mixer&, std::vector<AudioPlayer>& p) {
               // The clip gives 0.1 throughout. The first one-shot adds 0.2 up to frame 99, and
               // the second adds 0.3 * 0.5 = 0.15 from frame 50 to 149, hence 0.3, 0.45, 0.25 and
               // 0.1 at the probes.
               p[0].setClip(constant(0.1f, 400));
               p[0].play();
               p[0].playOneShot(constant(0.2f));
           },
           50},
          {[](Mixer&, std::vector<AudioPlayer>& p) { p[0].playOneShot(constant(0.3f), 0.5f); },
           200}},
         {{10, 0.3f}, {60, 0.45f}, {120, 0.25f}, {160, 0.1f}}},
        {"a looping clip wraps to its start",
         1,
         {{play(ramp(), 1.0f, 1.0f, true), 260}},
         {{99, 0.099f}, {100, 0.0f}, {150, 0.05f}, {250, 0.05f}}},
        {"pitch 2 reads every other frame and halves the length",
         1,
         {{play(ramp(), 1.0f, 2.0f), 100}},
         {{10, 0.020f}, {49, 0.098f}, {50, 0.0f}}},
        {"pitch 0.5 interpolates and doubles the length",
         1,
         {{play(ramp(), 1.0f, 0.5f), 220}},
         {{21, 0.0105f}, {198, 0.099f}, {199, 0.099f}, {200, 0.0f}}},
        {"a clip at half the output rate is resampled to last as long",
         1,
         {{play(constant(0.3f, 100, kRate / 2)), 220}},
         {{199, 0.3f}, {200, 0.0f}}},
        {"sums stay unclipped inside a group and clip only at the output",
         3,
         {{[](Mixer& m, std::vector<AudioPlayer>& p) {
               // Two sources of 0.8 sum to 1.6, and the group halves that to 0.8. Clipping the sum
               // to 1 inside the group would give 0.5 instead.
               m.addGroup("Loud", "Master", -6.0206f);
               for (int i = 0; i < 2; ++i) {
                   p[size_t(i)].setOutputGroup("Loud");
                   p[size_t(i)].setClip(constant(0.8f));
                   p[size_t(i)].play();
               }
           },
           10},
          {[](Mixer&, std::vector<AudioPlayer>& p) {
               // Goes straight to Master and raises the total to 0.8 + 0.9 = 1.7, which the output
               // limits to 1.0.
               p[2].setClip(constant(0.9f, 50));
               p[2].play();
           },
           10}},
         {{5, 0.8f}, {15, 1.0f}}},
        {"stop silences the clip and its one-shots",
         1,
         {{[](Mixer&, std::vector<AudioPlayer>& p) {
               p[0].setClip(constant(0.1f));
               p[0].play();
               p[0].playOneShot(constant(0.2f));
           },
           10},
          {[](Mixer&, std::vector<AudioPlayer>& p) { p[0].stop(); }, 10}},
         {{5, 0.3f}, {15, 0.0f}}},
        {"pause holds the position and play resumes it",
         1,
         {{play(ramp()), 10},
          {[](Mixer&, std::vector<AudioPlayer>& p) { p[0].pause(); }, 10},
          {[](Mixer&, std::vector<AudioPlayer>& p) { p[0].play(); }, 10}},
         {{9, 0.009f}, {15, 0.0f}, {20, 0.010f}, {29, 0.019f}}},
    };
    for (const MixCase& c : cases) {
        // Each case needs its own mixer, since groups and playing sources would carry over into
        // the next.
        Mixer mixer(kRate);
        std::vector<AudioPlayer> players;
        // The vector may move players as it grows; that works because a moved player keeps its
        // place in the mixer.
        for (int i = 0; i < c.players; ++i) players.emplace_back(mixer);
        std::vector<float> left;
        for (const Stage& stage : c.stages) {
            stage.action(mixer, players);
            auto part = mixLeft(mixer, stage.frames);
            left.insert(left.end(), part.begin(), part.end());
        }
        for (const Probe& p : c.probes) {
            // Stops the test if a probe lies beyond the mixed frames, before the next line would
            // index past the end.
            ASSERT_LT(size_t(p.frame), left.size()) << c.name;
            EXPECT_NEAR(left[size_t(p.frame)], p.left, 1e-5f) << c.name << " at frame " << p.frame;
        }
    }
}

TEST(Mixer, StereoClipsKeepTheirSidesAndMonoFeedsBoth) {
    Mixer mixer(kRate);
    AudioPlayer stereo(mixer), mono(mixer);
    // The mono clip adds 0.05 to both sides, so 0.1 and -0.2 become 0.15 and -0.15. Sides swapped
    // or averaged would not match.
    stereo.setClip(AudioClip::fromSamples("lr", 2, kRate, {0.1f, -0.2f, 0.1f, -0.2f}));
    mono.setClip(constant(0.05f, 2));
    stereo.play();
    mono.play();
    std::vector<float> out(4);
    mixer.mix(out.data(), 2);
    EXPECT_NEAR(out[0], 0.15f, 1e-6f);
    EXPECT_NEAR(out[1], -0.15f, 1e-6f);
}

TEST(Mixer, ExposedParameterInDecibelsMapsToGain) {
    struct Case {
        const char* name;
        float db;
        float readBack;
        float gain;
    };
    const Case cases[] = {
        {"-80 dB is silent", -80.0f, -80.0f, 0.0f},
        {"below -80 dB clamps to silence", -200.0f, -80.0f, 0.0f},
        {"0 dB is unity", 0.0f, 0.0f, 1.0f},
        {"-6 dB halves", -6.0206f, -6.0206f, 0.5f},
        {"+20 dB is ten times", 20.0f, 20.0f, 10.0f},
        {"+23 dB, the loudest volume setting", 23.0f, 23.0f, 14.125375f},
        {"+24 dB is the cap", 24.0f, 24.0f, 15.848932f},
        {"above +24 dB clamps", 30.0f, 24.0f, 15.848932f},
        {"-inf is silent", -std::numeric_limits<float>::infinity(), -80.0f, 0.0f},
    };
    for (const Case& c : cases) {
        Mixer mixer(kRate);
        // The group starts at -3 dB, yet the expected gains leave that out: a set parameter
        // replaces the authored level and does not add to it. Clearing the parameter brings -3 dB
        // back.
        ASSERT_TRUE(mixer.addGroup("Scene", "Master", -3.0f));
        ASSERT_TRUE(mixer.exposeParameter("SexScene", "Scene"));
        AudioPlayer player(mixer);
        player.setOutputGroup("Scene");
        // Quiet enough that the largest gain stays below the output limit: 0.05 * 15.85 is about
        // 0.79.
        player.setClip(constant(0.05f));
        player.play();
        ASSERT_TRUE(mixer.setParameter("SexScene", c.db)) << c.name;
        EXPECT_NEAR(*mixer.getParameter("SexScene"), c.readBack, 1e-4f) << c.name;
        EXPECT_NEAR(mixLeft(mixer, 4)[3], 0.05f * c.gain, 1e-5f) << c.name;
        EXPECT_TRUE(mixer.clearParameter("SexScene"));
        EXPECT_FLOAT_EQ(*mixer.getParameter("SexScene"), -3.0f) << c.name << ": authored level";
    }
}

TEST(Mixer, UnknownNamesAndNaNAreRefusedWithAWarning) {
    LogCapture log;
    Mixer mixer(kRate);
    mixer.addGroup("Music");
    mixer.exposeParameter("MusicVolume", "Music");
    mixer.setParameter("MusicVolume", -12.0f);

    // A refused value leaves the earlier level of -12 dB in force.
    EXPECT_FALSE(mixer.setParameter("MusicVolume", std::nanf("")));
    EXPECT_FLOAT_EQ(*mixer.getParameter("MusicVolume"), -12.0f);
    EXPECT_FALSE(mixer.setParameter("Nope", 0.0f));
    EXPECT_FALSE(mixer.getParameter("Nope"));
    EXPECT_FALSE(mixer.clearParameter("Nope"));
    EXPECT_FALSE(mixer.addGroup("Music"));
    EXPECT_FALSE(mixer.addGroup("Voices", "Nowhere"));
    EXPECT_FALSE(mixer.exposeParameter("Other", "Missing"));
    EXPECT_FALSE(mixer.exposeParameter("Again", "Music")) << "one parameter per group";
    AudioPlayer player(mixer, "radio");
    EXPECT_FALSE(player.setOutputGroup("Missing"));
    EXPECT_EQ(player.outputGroup(), "Master");
    EXPECT_EQ(log.count(LogLevel::Warning, "Nope"), 3);
    EXPECT_EQ(log.count(LogLevel::Warning, "radio"), 1);
    // One warning for each refused call: the NaN level, three for Nope, two from addGroup, two
    // from exposeParameter and one from the player.
    EXPECT_EQ(log.count(LogLevel::Warning), 9);
}

TEST(Mixer, VolumeAndPitchAreClampedAndNaNNeverReachesTheMix) {
    LogCapture log;
    Mixer mixer(kRate);
    AudioPlayer player(mixer, "glitch");
    player.setVolume(0.5f);
    player.setVolume(std::nanf(""));
    EXPECT_EQ(player.volume(), 0.5f);
    player.setVolume(4.0f);
    EXPECT_EQ(player.volume(), 1.0f);
    player.setVolume(-1.0f);
    EXPECT_EQ(player.volume(), 0.0f);
    player.setPitch(9.0f);
    EXPECT_EQ(player.pitch(), 3.0f);
    player.setPitch(-2.0f);
    EXPECT_EQ(player.pitch(), 0.0f);
    player.setPitch(std::nanf(""));
    EXPECT_EQ(player.pitch(), 0.0f);
    // Only the two NaN values warn. Values outside 0 to 1 for volume or 0 to 3 for pitch are
    // clamped without a message.
    EXPECT_EQ(log.count(LogLevel::Warning, "glitch"), 2);

    player.setVolume(1.0f);
    player.setPitch(1.0f);
    // Feeds NaN in by three routes, as a sample, a one-shot volume and a seek position; none of
    // them may reach the output, where one NaN would spoil the whole sum.
    player.setClip(AudioClip::fromSamples("nan", 1, kRate, {std::nanf(""), 0.5f, 0.5f}));
    player.play();
    player.playOneShot(constant(0.25f), std::nanf(""));
    player.setTime(std::nanf(""));
    for (float v : mixLeft(mixer, 3)) EXPECT_TRUE(std::isfinite(v));
}

TEST(Mixer, ASilentSourceKeepsTime) {
    // A faded-out music source resumes where it would have been, as when faded back in.
    Mixer mixer(kRate);
    AudioPlayer player(mixer);
    // The clip must outlast the 300 silent frames. Frame 300 then holds 0.3, which shows that the
    // position moved on at volume 0.
    player.setClip(ramp(1000));
    player.setVolume(0.0f);
    player.play();
    mixLeft(mixer, 300);
    EXPECT_EQ(player.timeSamples(), 300);
    player.setVolume(1.0f);
    EXPECT_NEAR(mixLeft(mixer, 1)[0], 0.3f, 1e-6f);
}

TEST(Mixer, ManyOneShotsReplaceTheOldest) {
    Mixer mixer(kRate);
    AudioPlayer player(mixer);
    // Equal clips make the sum count the voices: 16 * 0.01 is 0.16, while all 20 would give 0.20.
    for (int i = 0; i < 20; ++i) player.playOneShot(constant(0.01f));
    EXPECT_NEAR(mixLeft(mixer, 1)[0], 0.16f, 1e-5f) << "16 overlap at most";
}

TEST(Mixer, PlayerOutlivingItsMixerIsDetached) {
    // Held by pointer so that the mixer can be destroyed while the player lives on. The player
    // must then report itself detached and take further calls without touching the mixer.
    auto mixer = std::make_unique<Mixer>(kRate);
    AudioPlayer player(*mixer);
    player.setClip(constant(0.1f));
    player.play();
    EXPECT_TRUE(player.attached());
    EXPECT_EQ(mixer->sourceCount(), 1);
    mixer.reset();
    EXPECT_FALSE(player.attached());
    EXPECT_FALSE(player.isPlaying());
    player.play();  // harmless

    Mixer other(kRate);
    {
        AudioPlayer a(other);
        // The move hands over the registration, so the count stays at one, and it falls to zero
        // when the new owner leaves the scope.
        AudioPlayer b = std::move(a);
        EXPECT_FALSE(a.attached());  // NOLINT: checking the moved-from state on purpose
        EXPECT_EQ(other.sourceCount(), 1);
    }
    EXPECT_EQ(other.sourceCount(), 0);
}

}  // namespace
