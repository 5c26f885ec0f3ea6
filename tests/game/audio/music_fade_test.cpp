// The fades, frame by frame: one step per rendered frame on unscaled time, the first at once
// (also inside a trigger notification), the last one frame after the target was reached; the
// time scale has no say; a fade stopped part-way leaves its volumes and at most one runs.
#include <gtest/gtest.h>

#include "tests/game/audio/audio_fixture.h"

namespace audio_test {
namespace {

using MusicFadeTest = AudioTest;

// Crossfade from the default clip "a" on A (0.8) to "b" on B (0.6): every frame `from` is
// s·(1 - k) and `to` is k·target with k = t / d; `to` holds its target from the frame where
// t reaches d, and `from` stops one frame later.
TEST_F(MusicFadeTest, CrossfadeStepsOncePerFrameOnUnscaledTime) {
    struct Case {
        const char* name;
        float frame;  // unscaled frame time
        float fadeDuration;
        float timeScale;
        bool byTrigger;  // started by the hero entering a zone, else by SetDefaultMusic
        int reachFrame;  // frames after the start where `to` reaches the target
    };
    const Case cases[] = {
        {"1.5 s at 0.25 s frames", 0.25f, 1.5f, 1, false, 5},
        {"started inside a trigger notification", 0.25f, 1.5f, 1, true, 5},
        {"time scale 0", 0.25f, 1.5f, 0, false, 5},
        {"time scale 2", 0.25f, 1.5f, 2, false, 5},
        {"time scale 2, by a trigger", 0.25f, 1.5f, 2, true, 5},
        {"a duration of 0 lasts 0.01 s", 0.004f, 0, 1, false, 2},
    };
    const float s = 0.8f, target = 0.6f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        load(sceneData({{"_fadeDuration", c.fadeDuration}, {"_defaultClip", clipPath("a")}},
                       {{"Zone", 0, 2, "b", target}}));
        frames(1, c.frame);
        world.time().timeScale = c.timeScale;
        engine::SoundSource& a = sourceA();
        engine::SoundSource& b = sourceB();
        ASSERT_FLOAT_EQ(a.volume(), s);
        if (c.byTrigger) {
            heroTo(0);
            frames(1, c.frame);  // the zone hears the hero in this frame's first step
        } else {
            manager().SetDefaultMusic(clip("b"), target);
        }
        EXPECT_EQ(manager().GetActiveSource(), &b);
        EXPECT_EQ(clipName(b), "b");
        EXPECT_TRUE(b.isPlaying());
        const float d = std::max(c.fadeDuration, 0.01f);
        float t = 0;
        for (int frame = 0; frame <= c.reachFrame + 1; ++frame) {
            SCOPED_TRACE(testing::Message() << "frame " << frame << " after the start");
            if (frame > 0) frames(1, c.frame);
            if (frame <= c.reachFrame) {
                t += c.frame;
                const float k = std::min(t / d, 1.0f);
                EXPECT_FLOAT_EQ(a.volume(), s + (0 - s) * k);
                EXPECT_FLOAT_EQ(b.volume(), k * target);
                EXPECT_TRUE(a.isPlaying()) << "only the last step stops it";
                EXPECT_TRUE(manager().fading());
            } else {
                EXPECT_FLOAT_EQ(a.volume(), 0);
                EXPECT_FLOAT_EQ(b.volume(), target);
                EXPECT_FALSE(a.isPlaying());
                EXPECT_FALSE(manager().fading());
            }
        }
        EXPECT_FLOAT_EQ(b.volume(), target) << "reached in frame " << c.reachFrame;
        EXPECT_TRUE(b.isPlaying());
        world.time().timeScale = 1;
    }
}

// Leaving the last zone without a default clip fades both sources to 0 over the fade duration;
// nothing is stopped.
TEST_F(MusicFadeTest, FadeToSilenceFadesBothAndStopsNothing) {
    load(sceneData({{"_fadeDuration", 1.0}}, {{"Zone", 0, 2, "a", 0.8f}}));
    frames(1, 0.25f);
    heroTo(0);
    frames(6, 0.25f);
    engine::SoundSource& active = *manager().GetActiveSource();
    ASSERT_FLOAT_EQ(active.volume(), 0.8f);
    heroTo(kNowhere);
    frames(1, 0.25f);
    const float expected[] = {0.6f, 0.4f, 0.2f, 0, 0};
    for (float v : expected) {
        EXPECT_NEAR(active.volume(), v, 1e-6f);
        EXPECT_TRUE(active.isPlaying());
        frames(1, 0.25f);
    }
    EXPECT_FALSE(manager().fading());
    EXPECT_TRUE(active.isPlaying()) << "keeps playing at 0";
    EXPECT_FLOAT_EQ(active.volume(), 0);
}

// A new fade stops the running one: the old one's last volumes stay and the new one starts from
// them (a crossfade's incoming source from 0 whatever it held); only one fade routine runs.
TEST_F(MusicFadeTest, ANewFadeStopsTheRunningOneAndStartsFromItsLastVolumes) {
    load(sceneData(
        {{"_fadeDuration", 1.0}, {"_defaultClip", clipPath("a")}, {"_defaultVolume", 1.0}}, {}));
    frames(1, 0.25f);
    engine::SoundSource& a = sourceA();
    engine::SoundSource& b = sourceB();
    manager().SetDefaultMusic(clip("b"), 0.8f);  // A 1 -> 0, B 0 -> 0.8
    frames(1, 0.25f);                            // k = 0.5
    EXPECT_FLOAT_EQ(a.volume(), 0.5f);
    EXPECT_FLOAT_EQ(b.volume(), 0.4f);
    EXPECT_EQ(scene->routineCount(), 1u);

    manager().SetDefaultMusic(clip("c"), 1.0f);  // back onto A: B 0.4 -> 0, A 0 -> 1
    EXPECT_EQ(scene->routineCount(), 1u) << "the first fade was stopped";
    EXPECT_EQ(manager().GetActiveSource(), &a);
    EXPECT_EQ(clipName(a), "c");
    EXPECT_FLOAT_EQ(a.volume(), 0.25f) << "from 0, first step at once";
    EXPECT_FLOAT_EQ(b.volume(), 0.4f * 0.75f);
    EXPECT_TRUE(b.isPlaying());
    frames(4, 0.25f);
    EXPECT_FLOAT_EQ(a.volume(), 1);
    EXPECT_FALSE(b.isPlaying());
    EXPECT_EQ(scene->routineCount(), 0u);
}

}  // namespace
}  // namespace audio_test
