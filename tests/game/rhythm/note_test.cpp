// A note's life: the fade-in with its approach circle, the clickable phase, the fade-out and
// removal, frame by frame at 1/16 s (so every float sum is exact); grading on both hit paths
// with its log lines, colours, clips and points; what a note without its pieces still does.
#include <gtest/gtest.h>

#include "tests/game/rhythm/rhythm_fixture.h"

namespace rhythm_test {
namespace {

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kYellow{1, 0.92156863f, 0.015686275f, 1};
constexpr Color kCircle{0.5f, 0.5f, 1, 1};

Color alpha(Color c, float a) {
    c.a = a;
    return c;
}

using NoteTest = RhythmTest;

// An unhit note with the defaults: alpha 1 at 0.5 s, clickable from the next frame, the circle
// routine ends the clickable state at 1.0 s, red when the phase runs out at about 1.5 s, gone at
// about 2.0 s; it logs nothing and plays nothing. Twice the game speed at half the frame step
// gives the same frames: every timer runs on the scaled step.
TEST_F(NoteTest, UnhitNoteTimelineOnTheScaledFrameStep) {
    struct Checkpoint {
        int frame;  // frames since the spawn
        bool alive;
        float alpha;  // of the note image
        Color color;  // the note image's colour without its alpha
        bool clickable;
        float clickTime;
        float circleSize;  // side of the approach circle's rectangle
    };
    const float first = 100, last = 50 / 2.1f;
    const Checkpoint table[] = {
        {1, true, 0.125f, kWhite, false, 0, first},  // the circle holds its first size 0.1 s
        {5, true, 0.625f, kWhite, false, 0, first + (last - first) * (0.625f - 0.2f)},
        {7, true, 0.875f, kWhite, false, 0, first + (last - first) * (0.875f - 0.2f)},
        {8, true, 1, kWhite, false, 0, first + (last - first) * 0.8f},         // alpha reaches 1
        {9, true, 1, kWhite, true, 0.0625f, first + (last - first) * 0.925f},  // first clickable
        {10, true, 1, kWhite, true, 0.125f, last},  // the circle has shrunk fully at 0.6 s
        {16, true, 1, kWhite, true, 0.5f, last},
        {17, true, 1, kWhite, false, 0.5625f, last},  // the circle routine has ended
        {24, true, 1, kWhite, false, 1, last},
        {25, true, 0.875f, kRed, false, 1, last},  // the phase ran out: red, fading
        {32, true, 0, kRed, false, 1, last},
        {33, false, 0, kRed, false, 0, 0},  // destroyed at the end of this frame
    };
    struct Clock {
        float frame;
        float timeScale;
    };
    for (Clock clock : {Clock{kFrame, 1}, Clock{kFrame / 2, 2}}) {
        SCOPED_TRACE(testing::Message() << "time scale " << clock.timeScale);
        load();
        world.time().timeScale = clock.timeScale;
        hero().setPosition({400, 300, 0});
        engine::Ref<game::OsuNote> note = spawn();
        ASSERT_TRUE(note);
        EXPECT_FALSE(templateNote().enabled()) << "only the copy runs";
        int frame = 0;
        for (const Checkpoint& c : table) {
            for (; frame < c.frame; ++frame) {
                world.frames(1, clock.frame);
                EXPECT_FLOAT_EQ(soundLevel(), 0) << "frame " << frame + 1;
            }
            SCOPED_TRACE(testing::Message() << "frame " << c.frame);
            ASSERT_EQ(note.get() != nullptr, c.alive);
            if (!c.alive) continue;
            EXPECT_EQ(imageOf(*note).color, alpha(c.color, c.alpha));
            EXPECT_EQ(circleOf(*note).color, alpha(kCircle, c.alpha)) << "fades with the note";
            EXPECT_EQ(note->clickable(), c.clickable);
            EXPECT_FLOAT_EQ(note->clickTime(), c.clickTime);
            EXPECT_FLOAT_EQ(circleBoxOf(*note).size().x, c.circleSize);
        }
        EXPECT_FALSE(sounds->isPlaying());
        EXPECT_EQ(infoLines("kek"), 0);
        EXPECT_EQ(infoLines("очков"), 0);
        EXPECT_FALSE(runtime.variables().exists(kScore));
        world.engine.unloadScene();
        world.time().timeScale = 1;
    }
}

// The key path needs the pointer over the note and the clickable phase: a press during the
// fade-in, or with the pointer elsewhere, does nothing; a press at clickTimer 0.5 (the middle of
// the window, d = 0) grades Good. The points are read and written as an integer; a second hit, by
// either path, is ignored.
TEST_F(NoteTest, KeyHitInTheClickablePhaseGradesOnceAndScoresAsInteger) {
    load();
    runtime.variables().setNumber(kScore, 2.9);
    hero().setPosition({400, 300, 0});
    engine::Ref<game::OsuNote> note = spawn();
    ui.pointer({-1, {400, 300}});
    frames(3);
    ASSERT_TRUE(note->pointerOver()) << "the copy's own pointer events reach the copy";
    EXPECT_FALSE(templateNote().pointerOver());
    tap(Key::Z);  // frame 4: fading in
    EXPECT_EQ(infoLines("kek"), 0);
    EXPECT_FALSE(note->clicked());

    ui.pointer({-1, {700, 100}});
    frames(6);
    ASSERT_TRUE(note->clickable());
    EXPECT_FALSE(note->pointerOver()) << "the pointer-exit event cleared it";
    tap(Key::Z);  // frame 11: clickable, but the pointer is elsewhere
    EXPECT_EQ(infoLines("kek"), 0);

    ui.pointer({-1, {400, 300}});
    frames(5);
    ASSERT_TRUE(note->pointerOver());
    ASSERT_FLOAT_EQ(note->clickTime(), 0.5f);
    tap(Key::Z);  // frame 17: the input step comes before the circle routine ends the phase
    EXPECT_TRUE(log.contains(LogLevel::Info, "0kek0.5"));
    EXPECT_EQ(infoLines("Good! +50 очков"), 1);
    // The hit ended the clickable phase in this frame's routine pass: the fade-out has begun
    // and keeps the grade's colour.
    EXPECT_EQ(imageOf(*note).color, alpha(kYellow, 0.875f));
    EXPECT_EQ(score(), 52) << "2.9 read as the integer 2";
    EXPECT_EQ(runtime.variables().get(kScore), dialogue::Value(52));
    EXPECT_NEAR(soundLevel(), kWellLevel, 1e-4f) << "Well played as a one-shot";
    ASSERT_FALSE(started.empty());
    EXPECT_EQ(started.back(), "NoteSounds rhythm/well.wav once");

    tap(Key::X);
    note->Klik();
    frames(1);
    EXPECT_EQ(infoLines("kek"), 1) << "a graded note takes no second hit";
    EXPECT_EQ(score(), 52);
    frames(5);
    ASSERT_TRUE(note);
    frames(1);
    EXPECT_FALSE(note) << "removed when its fade-out ends (frame 25)";
}

// Once the circle routine has ended, Z and X do nothing while a click (down and up on the note)
// grades Miss: red, the circle black and clear, the Fail clip, no points; the note is gone after
// both fade-outs.
TEST_F(NoteTest, AfterTheCircleEndsKeysAreDeadAndAClickGradesMiss) {
    load();
    hero().setPosition({400, 300, 0});
    engine::Ref<game::OsuNote> note = spawn();
    ui.pointer({-1, {400, 300}});
    frames(17);
    ASSERT_FALSE(note->clickable());
    tap(Key::Z);
    tap(Key::X);
    EXPECT_EQ(infoLines("kek"), 0);
    ASSERT_FLOAT_EQ(note->clickTime(), 0.6875f);

    ui.pointer({-1, {400, 300}, true});
    ui.pointer({-1, {400, 300}, false});
    frames(1);  // the click: ct 0.6875, d = 0.375
    EXPECT_TRUE(log.contains(LogLevel::Info, "0.375kek0.5"));
    EXPECT_EQ(infoLines("Miss! 0 очков"), 1);
    EXPECT_TRUE(note->failed());
    // The Miss's own fade began at the click, the life cycle's in this frame's routine pass;
    // each has stepped once.
    EXPECT_EQ(imageOf(*note).color, alpha(kRed, 0.875f));
    EXPECT_EQ(circleOf(*note).color, alpha(Color{0, 0, 0, 0}, 0.875f)) << "black, fading";
    EXPECT_NEAR(soundLevel(), kFailLevel, 1e-4f);
    EXPECT_FALSE(runtime.variables().exists(kScore)) << "a Miss leaves the variable alone";

    note->Klik();
    tap(Key::Z);
    EXPECT_EQ(infoLines("kek"), 1) << "a missed note takes no second hit";

    frames(8);
    EXPECT_FALSE(note) << "the life cycle's own fade ran beside the first and removed it";
}

// Grading bands with clickWindow 2.5 (w/5 = 0.5, w/2 = 1.25), every boundary exact: the note's
// appearTime of 3 keeps it clickable for ct up to 3, so both Perfect bands are in reach. A click
// before the clickable phase grades Miss.
TEST_F(NoteTest, GradingTableWithClickWindowTwoAndAHalf) {
    load();
    templateNote().clickWindow = 2.5f;
    templateNote().appearTime = 3;
    enum Grade { Perfect, Good, Miss };
    struct Case {
        float clickTime;  // < 0: a click during the fade-in
        const char* kek;
        Grade grade;
    };
    const Case cases[] = {
        {0.5f, "1.5kek1.25", Good},    {0.625f, "1.25kek1.25", Perfect},
        {1.0f, "0.5kek1.25", Perfect}, {1.25f, "0kek1.25", Good},
        {1.5f, "0.5kek1.25", Perfect}, {1.875f, "1.25kek1.25", Perfect},
        {2.0f, "1.5kek1.25", Good},    {-1, "2.5kek1.25", Miss},
    };
    struct Outcome {
        const char* line;
        Color color;
        float level;
        const char* sound;
        int points;
    };
    const Outcome outcomes[] = {
        {"Perfect! +100 очков", kGreen, kNiceLevel, "NoteSounds rhythm/nice.wav once", 100},
        {"Good! +50 очков", kYellow, kWellLevel, "NoteSounds rhythm/well.wav once", 50},
        {"Miss! 0 очков", kRed, kFailLevel, "NoteSounds rhythm/fail.wav once", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "ct " << c.clickTime);
        log.clear();
        started.clear();
        const int before = score();
        engine::Ref<game::OsuNote> note = spawn();
        ASSERT_TRUE(note);
        frames(1);
        note->PointerEnter();
        if (c.clickTime < 0) {
            frames(4);
            note->Klik();
        } else {
            for (int i = 0; i < 200 && note->clickTime() != c.clickTime; ++i) frames(1);
            ASSERT_EQ(note->clickTime(), c.clickTime);
            ASSERT_TRUE(note->clickable());
            tap(Key::X);
        }
        const Outcome& o = outcomes[c.grade];
        EXPECT_EQ(started, std::vector<std::string>{o.sound}) << "the grade's sound, once";
        EXPECT_TRUE(log.contains(LogLevel::Info, c.kek));
        EXPECT_EQ(log.count(LogLevel::Info, "очков"), 1);
        EXPECT_TRUE(log.contains(LogLevel::Info, o.line));
        EXPECT_EQ(imageOf(*note).color, alpha(o.color, 0.875f)) << "the fade-out has begun";
        frames(1);
        EXPECT_NEAR(soundLevel(), o.level, 1e-4f);
        EXPECT_EQ(score() - before, o.points);
        frames(8);  // the clip has ended before the next note
    }
    EXPECT_EQ(score(), 100 * 4 + 50 * 3);
}

// The pieces a note can lack: its image (the creation error), its circle, its Source and its
// clips. Each missing piece skips only its own visual or sound step, warning once per note;
// the timing, the grade, the points and the removal still happen.
TEST_F(NoteTest, ANoteWithoutItsPiecesStillTimesGradesScoresAndLeaves) {
    load(R"({"objects": [
      {"id": 1, "name": "Canvas", "components": [{"type": "Canvas"}, {"type": "RectBox"}]},
      {"id": 3, "name": "NoteTemplate", "parent": 1, "components": [
        {"type": "RectBox"}, {"type": "OsuNote", "enabled": false}]},
      {"id": 6, "name": "Hero", "parent": 1, "components": [{"type": "RectBox"}]},
      {"id": 7, "name": "Path", "components": [{"type": "TimelineMover", "Hero": 6}]},
      {"id": 8, "name": "Spawner", "components": [{"type": "OsuNoteSpawner",
        "noteTemplate": 3, "pos": 7}]}]})");
    EXPECT_EQ(log.count(LogLevel::Error, "Image отсутствует на ноте!"), 1) << "the template";
    engine::Ref<game::OsuNote> note = spawn();
    ASSERT_TRUE(note);
    EXPECT_EQ(log.count(LogLevel::Error, "Image отсутствует на ноте!"), 2);
    EXPECT_EQ(log.count(LogLevel::Warning, "Дочерний объект с компонентом Text не найден у ноты!"),
              1);
    frames(9);
    ASSERT_TRUE(note->clickable()) << "the timing holds without an image or a circle";
    note->PointerEnter();
    tap(Key::Z);  // ct 0.0625: d = 0.875, Good
    EXPECT_EQ(infoLines("Good! +50 очков"), 1);
    EXPECT_EQ(score(), 50);
    frames(9);
    EXPECT_FALSE(note);
    EXPECT_EQ(log.count(LogLevel::Warning, "no circle set"), 1);
    EXPECT_EQ(log.count(LogLevel::Warning, "no Source set"), 1);

    // With a Source but no clips, each missing clip is named once.
    auto* source = find("Spawner")->addComponent<engine::SoundSource>();
    source->setPlayOnCreate(false);
    templateNote().Source = source;
    note = spawn();
    frames(9);
    note->PointerEnter();
    tap(Key::Z);
    note->Klik();
    EXPECT_EQ(log.count(LogLevel::Warning, "no Well clip set"), 1);
    EXPECT_EQ(score(), 100);
}

// A note's key action goes with the note: once it is destroyed, Z reaches nothing of it.
TEST_F(NoteTest, ADestroyedNotesKeyActionNeverCallsIntoIt) {
    load();
    hero().setPosition({400, 300, 0});
    engine::Ref<game::OsuNote> note = spawn();
    frames(9);
    note->PointerEnter();
    ASSERT_TRUE(note->clickable());
    note->gameObject().destroy();
    frames(1);
    ASSERT_FALSE(note);
    tap(Key::Z);
    tap(Key::X);
    frames(2);
    EXPECT_EQ(infoLines("kek"), 0);
    EXPECT_FALSE(runtime.variables().exists(kScore));
}

}  // namespace
}  // namespace rhythm_test
