// The spawner: a note copy placed at the mover's hero under the template's parent, numbered by
// one counter for the whole process; the bass pulse from the music's spectrum; the score text;
// the one-time fade-in of the pulse image; what it does without its pieces.
#include <gtest/gtest.h>

#include "engine/audio/spectrum.h"
#include "tests/game/rhythm/rhythm_fixture.h"

namespace rhythm_test {
namespace {

using SpawnerTest = RhythmTest;

std::string numberOf(game::OsuNote& note) {
    return note.gameObject().getComponentInChildren<engine::Text>()->text;
}

// The copy is a sibling of the template, stands where the hero's rectangle is, without the
// template's rotation and with its local scale (the parent is scaled by 2); its note is
// switched on, the template's stays off.
TEST_F(SpawnerTest, ANoteIsPlacedAtTheHeroUnderTheTemplatesParent) {
    load();
    hero().setPosition({250, 180, 0});
    game::OsuNote* note = spawn();
    ASSERT_NE(note, nullptr);
    engine::Transform& t = note->transform();
    EXPECT_EQ(t.parent(), &find("Notes")->transform());
    EXPECT_EQ(t.position(), Vec3(250, 180, 0));
    EXPECT_EQ(t.localRotation(), engine::Quat::identity());
    EXPECT_EQ(t.localScale(), Vec3(1, 1, 1));
    EXPECT_TRUE(note->enabled());
    EXPECT_FALSE(templateNote().enabled());
    EXPECT_EQ(numberOf(*note), "1");

    frames(2);
    EXPECT_EQ(t.position(), Vec3(250, 180, 0)) << "the layout keeps the copy where it was put";
    EXPECT_EQ(ui.hitTest(*scene, {250, 180})->transform().parent(), &t)
        << "the copy's number is hit there";
}

// Notes are numbered 1, 2, 3, 4, 1 across every spawner; a copy without a text warns every
// time and does not move the counter.
TEST_F(SpawnerTest, NumberingRunsAcrossSpawnersAndSkipsNotesWithoutText) {
    load();
    engine::SceneObject& bare = scene->createObject("BareTemplate", find("Notes"));
    bare.addComponent<engine::RectBox>();
    bare.addComponent<game::OsuNote>()->setEnabled(false);
    auto makeSpawner = [&](const char* name, engine::SceneObject& templateObject) {
        auto* s = scene->createObject(name).addComponent<game::OsuNoteSpawner>();
        s->noteTemplate = &templateObject;
        s->pos = find("Path")->getComponent<game::TimelineMover>();
        return s;
    };
    game::OsuNoteSpawner* second = makeSpawner("Second", *find("NoteTemplate"));
    game::OsuNoteSpawner* noText = makeSpawner("NoText", bare);
    struct Case {
        game::OsuNoteSpawner* by;
        const char* number;  // null: the copy has no text
    };
    const Case cases[] = {{spawner, "1"},    {second, "2"}, {noText, nullptr}, {spawner, "3"},
                          {noText, nullptr}, {second, "4"}, {second, "1"},     {spawner, "2"}};
    int warnings = 0;
    for (const Case& c : cases) {
        game::OsuNote* note = spawn(c.by);
        ASSERT_NE(note, nullptr);
        if (c.number) {
            EXPECT_EQ(numberOf(*note), c.number);
        } else {
            ++warnings;
            EXPECT_EQ(note->gameObject().getComponentInChildren<engine::Text>(), nullptr);
        }
        EXPECT_EQ(
            log.count(LogLevel::Warning, "Дочерний объект с компонентом Text не найден у ноты!"),
            warnings);
    }
    EXPECT_EQ(game::OsuNoteSpawner::lastNumber(), 2);
}

// A spawner missing a piece warns, naming it, and makes no note.
TEST_F(SpawnerTest, SpawnWithoutItsPiecesWarnsAndMakesNothing) {
    struct Case {
        const char* missing;
        void (*strip)(game::OsuNoteSpawner&, game::TimelineMover&);
        const char* warning;
    };
    const Case cases[] = {
        {"template",
         [](game::OsuNoteSpawner& s, game::TimelineMover&) { s.noteTemplate = nullptr; },
         "no noteTemplate"},
        {"mover", [](game::OsuNoteSpawner& s, game::TimelineMover&) { s.pos = nullptr; },
         "no pos (TimelineMover)"},
        {"hero", [](game::OsuNoteSpawner&, game::TimelineMover& m) { m.Hero = nullptr; },
         "has no Hero"},
        {"hero rectangle",
         [](game::OsuNoteSpawner& s, game::TimelineMover& m) { m.Hero = &s.gameObject(); },
         "the Hero 'Spawner' has no RectBox"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.missing);
        load();
        c.strip(*spawner, *find("Path")->getComponent<game::TimelineMover>());
        const size_t notes = scene->findAll<game::OsuNote>().size();
        const size_t objects = scene->objects().size();
        spawner->SpawnNote();
        EXPECT_EQ(scene->findAll<game::OsuNote>().size(), notes);
        EXPECT_EQ(scene->objects().size(), objects);
        EXPECT_EQ(log.count(LogLevel::Warning, c.warning), 1);
        EXPECT_EQ(game::OsuNoteSpawner::lastNumber(), 0);
        world.engine.unloadScene();
        log.clear();
    }
}

// The pulse from a fixed spectrum: the music holds 0.005 on channel 0 and 0.5 on channel 1.
// Bins 0 and 1 of channel 0 under a Blackman window give the bass; the target stays inside
// baseScale..maxScale, where channel 1 or a plain window would give another scale. The first
// spectrum request reads silence, so the scale grows from 0 toward baseScale first.
TEST_F(SpawnerTest, ImagePulsesWithTheBassOfChannelZeroUnderABlackmanWindow) {
    load();
    find("Music")->getComponent<engine::SoundSource>()->play();
    std::vector<float> samples(512, 0.005f);
    std::array<float, 256> bins{};
    engine::SpectrumAnalyzer analyzer;
    ASSERT_TRUE(analyzer.analyze(samples, engine::FftWindow::Blackman, bins));
    const float bass = bins[0] + bins[1];
    const float target = 1 + bass * 10;
    ASSERT_GT(target, 1.05f) << "the window's leakage into bin 1 counts";
    ASSERT_LT(target, 1.2f);

    engine::Transform& pulse = find("Pulse")->transform();
    const float ease = 5 * kFrame;
    float expected = ease;
    ASSERT_FLOAT_EQ(spawner->scale(), expected) << "the loading frame: from 0 toward baseScale";
    for (int frame = 1; frame <= 12; ++frame) {
        frames(1);
        // The music is mixed at the end of each frame: the first frame still reads silence.
        expected += ((frame == 1 ? 1.0f : target) - expected) * ease;
        SCOPED_TRACE(testing::Message() << "frame " << frame);
        EXPECT_NEAR(spawner->scale(), expected, 1e-5f);
        EXPECT_NEAR(pulse.localScale().x, expected, 1e-5f);
        EXPECT_NEAR(pulse.localScale().y, expected, 1e-5f);
        EXPECT_EQ(pulse.localScale().z, 1.0f);
    }

    // A louder bass is held at maxScale.
    spawner->bassSensitivity = 1000;
    frames(40);
    EXPECT_NEAR(spawner->scale(), 1.2f, 1e-4f);

    // Without music the pulse stops where it is; the score text is still written.
    spawner->audioSource = nullptr;
    runtime.variables().setInteger(kScore, 7);
    const float held = pulse.localScale().x;
    frames(3);
    EXPECT_EQ(pulse.localScale().x, held);
    EXPECT_EQ(find("ScoreText")->getComponent<engine::Text>()->text, "Score: 7");
}

// "Score: " and the variable's text, rewritten every frame, as the dialogue layer gives it.
TEST_F(SpawnerTest, ScoreTextShowsTheVariableEveryFrame) {
    load();
    struct Case {
        dialogue::Value value;
        const char* text;
    };
    const Case cases[] = {{dialogue::Value(), "Score: "},
                          {dialogue::Value(150), "Score: 150"},
                          {dialogue::Value(2.5), "Score: 2.5"},
                          {dialogue::Value("lots"), "Score: lots"}};
    auto& text = find("ScoreText")->getComponent<engine::Text>()->text;
    for (const Case& c : cases) {
        runtime.variables().set(kScore, c.value);
        text = "overwritten";
        frames(1);
        EXPECT_EQ(text, c.text);
    }
}

// AppearImagen fades the image in over one second; a second call during the fade starts
// another from alpha 0 beside it; once the first has finished, calls do nothing.
TEST_F(SpawnerTest, AppearImagenFadesTheImageInOnce) {
    load();
    engine::UiImage& image = *find("Pulse")->getComponent<engine::UiImage>();
    spawner->AppearImagen();
    EXPECT_FLOAT_EQ(image.color.a, 0.0625f) << "from alpha 0, first step at once";
    frames(8);
    EXPECT_FLOAT_EQ(image.color.a, 0.5625f);
    spawner->AppearImagen();
    EXPECT_FLOAT_EQ(image.color.a, 0.0625f) << "a second fade restarts from 0";
    frames(7);
    EXPECT_FALSE(spawner->imageOn());
    frames(1);
    EXPECT_TRUE(spawner->imageOn()) << "the first fade ended after one second";
    EXPECT_FLOAT_EQ(image.color.a, 0.5625f) << "the second, started later, writes last";
    const size_t routines = scene->routineCount();
    spawner->AppearImagen();
    EXPECT_EQ(scene->routineCount(), routines) << "nothing starts once the image is on";
    frames(8);
    EXPECT_FLOAT_EQ(image.color.a, 1.0f);
}

}  // namespace
}  // namespace rhythm_test
