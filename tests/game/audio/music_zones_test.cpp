// Which music the player hears as it walks through zones: priorities, ties to the zone entered
// last, zones without a clip, leaving the last zone, the same clip at another volume, the
// hero's two colliders; zones that are destroyed or disabled while listed.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/game/audio/audio_fixture.h"

namespace audio_test {
namespace {

using MusicZonesTest = AudioTest;

/// Zone "A" covers x in [-2, 2] and zone "B" [1, 5]: the hero at -1 stands in A, at 1.5 in
/// both, at 4 in B. At 2.25 its solid box (half width 0.2) is out of A while its sensor
/// (radius 0.3) is still in.
constexpr float kInA = -1, kInBoth = 1.5f, kInB = 4, kSensorOnlyInA = 2.25f;
constexpr float kFrame = 0.05f;
constexpr float kFade = 1.0f;

/// What a walk step does to the music.
enum class Change { Crossfade, VolumeFade, Silence, None };

const char* name(Change c) {
    switch (c) {
        case Change::Crossfade:
            return "crossfade";
        case Change::VolumeFade:
            return "volume fade";
        case Change::Silence:
            return "fade to silence";
        case Change::None:
            return "nothing";
    }
    return "";
}

struct Step {
    float heroX;
    Change change;
    const char* clip;  // heard afterwards ("" for silence: the clip that plays on at 0)
    float volume;
    size_t listed;  // zones listed afterwards
};

struct Case {
    const char* name;
    std::vector<ZoneDef> zones;
    const char* defaultClip;  // "" for none
    std::vector<Step> walk;
};

TEST_F(MusicZonesTest, TheHeardMusicFollowsTheZonesEnteredAndLeft) {
    const Case cases[] = {
        {"priorities 1 and 2 overlapping: 2 wins, leaving it crossfades back to 1",
         {{"A", 0, 2, "a", 0.9f, 1}, {"B", 3, 2, "b", 0.7f, 2}},
         "",
         {{kInA, Change::Crossfade, "a", 0.9f, 1},
          {kInBoth, Change::Crossfade, "b", 0.7f, 2},
          {kInA, Change::Crossfade, "a", 0.9f, 1},
          {kNowhere, Change::Silence, "a", 0, 0}}},
        {"equal priorities: the zone entered last wins, leaving it returns to the first",
         {{"A", 0, 2, "a", 0.9f, 1}, {"B", 3, 2, "b", 0.7f, 1}},
         "",
         {{kInA, Change::Crossfade, "a", 0.9f, 1},
          {kInBoth, Change::Crossfade, "b", 0.7f, 2},
          {kInA, Change::Crossfade, "a", 0.9f, 1}}},
        {"equal priorities the other way round: it is the order, not the zone",
         {{"A", 0, 2, "a", 0.9f, 1}, {"B", 3, 2, "b", 0.7f, 1}},
         "",
         {{kInB, Change::Crossfade, "b", 0.7f, 1},
          {kInBoth, Change::Crossfade, "a", 0.9f, 2},
          {kInB, Change::Crossfade, "b", 0.7f, 1}}},
        {"a chosen zone without a clip plays the default, not the lower zone's clip",
         {{"A", 0, 2, "a", 0.9f, 1}, {"B", 3, 2, "", 0.7f, 2}},
         "d",
         {{kInA, Change::Crossfade, "a", 0.9f, 1},
          {kInBoth, Change::Crossfade, "d", 0.5f, 2},
          {kInA, Change::Crossfade, "a", 0.9f, 1}}},
        {"leaving the last zone with a default clip crossfades to it",
         {{"A", 0, 2, "a", 0.9f, 0}},
         "d",
         {{kInA, Change::Crossfade, "a", 0.9f, 1}, {kNowhere, Change::Crossfade, "d", 0.5f, 0}}},
        {"leaving the last zone without one fades to silence; re-entering fades the clip back",
         {{"A", 0, 2, "a", 0.9f, 0}},
         "",
         {{kInA, Change::Crossfade, "a", 0.9f, 1},
          {kNowhere, Change::Silence, "a", 0, 0},
          {kInA, Change::VolumeFade, "a", 0.9f, 1}}},
        {"the same clip at another volume is a volume fade, no restart",
         {{"A", 0, 2, "a", 0.9f, 1}, {"B", 3, 2, "a", 0.5f, 2}},
         "",
         {{kInA, Change::Crossfade, "a", 0.9f, 1},
          {kInBoth, Change::VolumeFade, "a", 0.5f, 2},
          {kInA, Change::VolumeFade, "a", 0.9f, 1}}},
        {"the same clip at the same volume changes nothing",
         {{"A", 0, 2, "a", 0.9f, 1}, {"B", 3, 2, "a", 0.9f, 2}},
         "",
         {{kInA, Change::Crossfade, "a", 0.9f, 1}, {kInBoth, Change::None, "a", 0.9f, 2}}},
        {"two tagged colliders of one body: listed once, the first exit unlists",
         {{"A", 0, 2, "a", 0.9f, 0}},
         "",
         {{kInA, Change::Crossfade, "a", 0.9f, 1},
          {kSensorOnlyInA, Change::Silence, "a", 0, 0},
          {kInA, Change::VolumeFade, "a", 0.9f, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        json fields = {{"_fadeDuration", kFade}, {"_defaultVolume", 0.5}};
        if (*c.defaultClip) fields["_defaultClip"] = clipPath(c.defaultClip);
        load(sceneData(fields, c.zones));
        frames(1, kFrame);
        game::MusicManager& m = manager();
        for (size_t i = 0; i < c.walk.size(); ++i) {
            const Step& step = c.walk[i];
            SCOPED_TRACE(testing::Message()
                         << "step " << i << ": to x " << step.heroX << ", " << name(step.change));
            engine::SoundSource* before = m.GetActiveSource();
            const float positionBefore = before->time();
            heroTo(step.heroX);
            int n = 0;
            do {
                frames(1, kFrame);
                ++n;
            } while (m.fading() && n < 100);
            EXPECT_EQ(m.activeZones().size(), step.listed);
            engine::SoundSource& active = *m.GetActiveSource();
            engine::SoundSource& idle = *m.GetIdleSource();
            EXPECT_EQ(clipName(active), step.clip);
            EXPECT_FLOAT_EQ(active.volume(), step.volume);
            EXPECT_FLOAT_EQ(idle.volume(), 0);
            EXPECT_TRUE(active.isPlaying());
            const float expectedLength = step.change == Change::VolumeFade ? 0.2f
                                         : step.change == Change::None     ? 0
                                                                           : kFade;
            if (step.change == Change::None)
                EXPECT_EQ(n, 1) << "no fade was started";
            else
                EXPECT_NEAR(n * kFrame, expectedLength + kFrame, 1.5f * kFrame)
                    << "fade length in frames: " << n;
            switch (step.change) {
                case Change::Crossfade:
                    EXPECT_NE(&active, before) << "the idle source came in";
                    EXPECT_FALSE(idle.isPlaying()) << "the outgoing source stopped";
                    EXPECT_LT(active.time(), n * kFrame + 1e-3f) << "started from 0";
                    break;
                case Change::VolumeFade:
                case Change::Silence:
                case Change::None:
                    EXPECT_EQ(&active, before);
                    EXPECT_GT(active.time(), positionBefore + (n - 1) * kFrame)
                        << "played on from where it was";
                    break;
            }
        }
    }
}

// A listed zone that is destroyed hears no exit and stays listed, and its destruction starts
// nothing; the next evaluation drops it and never chooses it.
TEST_F(MusicZonesTest, ADestroyedListedZoneIsDroppedAtTheNextEvaluationAndNeverChosen) {
    // C covers [-5, -1]: at -1.5 the hero stands in A and C.
    load(sceneData(
        {{"_fadeDuration", kFade}},
        {{"A", 0, 2, "a", 0.9f, 1}, {"B", 3, 2, "b", 0.7f, 2}, {"C", -3, 2, "c", 0.6f, 0}}));
    frames(1, kFrame);
    game::MusicManager& m = manager();
    heroTo(kInBoth);
    frames(30, kFrame);
    ASSERT_EQ(clipName(*m.GetActiveSource()), "b");

    find("B")->destroy();
    frames(30, kFrame);
    EXPECT_FALSE(m.fading()) << "the destruction started no evaluation";
    EXPECT_EQ(m.activeZones().size(), 2u) << "still listed";
    EXPECT_EQ(clipName(*m.GetActiveSource()), "b");

    heroTo(-1.5f);  // out of B's old place, into C
    frames(1, kFrame);
    EXPECT_EQ(m.activeZones().size(), 2u);
    for (const auto& z : m.activeZones()) EXPECT_TRUE(z) << "the dead zone was dropped";
    EXPECT_EQ(clipName(*m.GetActiveSource()), "a") << "A (priority 1) beats C, B is gone";
    frames(30, kFrame);
    EXPECT_FLOAT_EQ(m.GetActiveSource()->volume(), 0.9f);
}

// A disabled zone still hears the player come and go, so it is listed and chosen as usual.
TEST_F(MusicZonesTest, ADisabledZoneStillCounts) {
    json data = sceneData({{"_fadeDuration", kFade}}, {{"A", 0, 2, "a", 0.9f, 0}});
    data["objects"][2]["components"][1]["enabled"] = false;
    load(data);
    frames(1, kFrame);
    heroTo(kInA);
    frames(1, kFrame);
    EXPECT_EQ(manager().activeZones().size(), 1u);
    EXPECT_EQ(clipName(*manager().GetActiveSource()), "a");
    heroTo(kNowhere);
    frames(1, kFrame);
    EXPECT_TRUE(manager().activeZones().empty());
}

}  // namespace
}  // namespace audio_test
