/*
 * Runs a note through a timed life: fade in, a spell in which it can be hit, fade out,
 * destruction. NoteLifecycle awaits these steps in turn while CircleSize shrinks the ring beside
 * them. Hits come from outside the routines, through OnClick or Klik, and both end in
 * CalculateScore, which colours the note, plays a clip and adds points to a dialogue variable. The
 * two sides meet in isClickable, isClicked, FailBool and clickTimer, which the waiting routines
 * look at again each frame.
 */
#include "game/minigames/rhythm/osu_note.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "dialogue/runtime.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/sound_source.h"
#include "engine/core/log.h"
#include "engine/core/number_text.h"
#include "engine/core/scene_object.h"
#include "engine/core/services.h"
#include "engine/input/action.h"
#include "engine/input/input_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_box.h"

namespace game {

namespace {

// OsuNoteSpawner shows the score under this same name; the two constants must stay equal.
constexpr const char* kScoreVariable = "Drink.ScoreDance";
constexpr engine::Color kPerfectColor{0, 1, 0, 1};
constexpr engine::Color kGoodColor{1, 0.92156863f, 0.015686275f, 1};
constexpr engine::Color kMissColor{1, 0, 0, 1};
constexpr engine::Color kMissedCircleColor{0, 0, 0, 0};

engine::Color withAlpha(engine::Color c, float a) {
    c.a = a;
    return c;
}

}  // namespace

// Constructor and destructor are defined here because the header only forward-declares
// InputAction, and the unique_ptr to it needs the full type to delete it.
OsuNote::OsuNote() = default;
OsuNote::~OsuNote() = default;

void OsuNote::onCreate() {
    image = gameObject().getComponent<engine::UiImage>();
    // The note goes on without an image: setColor ignores a null target, so timing and scoring
    // still work.
    if (!image) engine::Log::error("Image отсутствует на ноте!");

    auto* input = services().get<engine::InputSystem>();
    if (!input) {
        engine::Log::error("OsuNote on '{}': no input system; Z and X do nothing here",
                           gameObject().name());
        return;
    }
    clickAction = std::make_unique<engine::InputAction>(*input, "OsuNoteClick",
                                                        engine::ActionType::Value, "<Keyboard>/z");
    clickAction->addBinding("<Keyboard>/x");
    clickAction->performed.add([this](const engine::CallbackContext&) { OnClick(); });
    clickAction->enable();
}

void OsuNote::onStart() {
    startRoutine(NoteLifecycle());
}

void OsuNote::onDestroy() {
    if (clickAction) clickAction->disable();
    clickAction.reset();
}

void OsuNote::OnClick() {
    if (!isPointerOver || !isClickable || isClicked || FailBool) return;
    isClicked = true;
    CalculateScore();
}

void OsuNote::Klik() {
    if (FailBool || isClicked) return;
    isClicked = true;
    CalculateScore();
}

void OsuNote::PointerEnter() {
    isPointerOver = true;
}

void OsuNote::PointerExit() {
    isPointerOver = false;
}

void OsuNote::CalculateScore() {
    // Twice the distance from the middle of the window: 0 at half time, clickWindow at either end.
    // With clickWindow 1, a hit at 0.3 s gives 0.4, inside 0.2 to 0.5, so Perfect; one at 0.1 s
    // gives 0.8, so Good. While isClickable is false the time does not count.
    const float d = std::fabs(2 * clickTimer - clickWindow);
    engine::Log::info("{}kek{}", engine::floatText(d), engine::floatText(clickWindow / 2));
    if (isClickable && clickWindow / 5 <= d && d <= clickWindow / 2) {
        setColor(noteImage(), kPerfectColor);
        engine::Log::info("Perfect! +100 очков");
        playClip(Nice, "Nice", noNice_);
        addPoints(100);
    } else if (isClickable) {
        setColor(noteImage(), kGoodColor);
        engine::Log::info("Good! +50 очков");
        playClip(Well, "Well", noWell_);
        addPoints(50);
    } else {
        isClickable = false;
        setColor(noteImage(), kMissColor);
        engine::Log::info("Miss! 0 очков");
        playClip(Fail, "Fail", noFail_);
        // Makes Appear and ClickablePhase stop at their next check, and sends NoteLifecycle past
        // the clickable phase when the miss came during the fade-in.
        FailBool = true;
        setColor(circleImage(), kMissedCircleColor);
        startRoutine(FadeOut());
    }
}

// Left alone, a note with the default times lives about 0.5 + 1 + 0.5 = 2 seconds. FailBool is
// tested again after Appear because Klik can score a Miss during the fade-in.
engine::Routine OsuNote::NoteLifecycle() {
    if (!FailBool) co_await Appear();
    if (FailBool) {
        co_await FadeOut();
    } else {
        co_await ClickablePhase();
        co_await FadeOut();
    }
    gameObject().destroy();
}

engine::Routine OsuNote::Appear() {
    float t = 0;
    engine::UiImage* own = noteImage();
    const engine::Color noteColor = withAlpha(own ? own->color : engine::Color::white(), 0);
    setColor(own, noteColor);
    engine::UiImage* ring = circleImage();
    const engine::Color circleColor = ring ? ring->color : engine::Color::white();

    // Started, not awaited: the ring shrinks during the fade-in and runs on into the clickable
    // phase.
    startRoutine(CircleSize());

    while (t < appearTime && !FailBool) {
        t += time().deltaTime;
        const float a = engine::clamp(t / appearTime, 0.0f, 1.0f);
        setColor(noteImage(), withAlpha(noteColor, a));
        setColor(circleImage(), withAlpha(circleColor, a));
        co_await engine::nextFrame();
    }
    // Sets the end values exactly. An appearTime of 0 skips the loop, and with it the division by
    // appearTime.
    setColor(noteImage(), withAlpha(noteColor, 1));
    setColor(circleImage(), withAlpha(circleColor, 1));
}

engine::Routine OsuNote::CircleSize() {
    // The circle's rectangle is looked up again each frame: it may go away while we run, and
    // only its own resizing is skipped then.
    auto circleBox = [this]() -> engine::RectBox* {
        engine::SceneObject* c = circle.get();
        if (!c) return nullptr;
        auto* box = c->getComponent<engine::RectBox>();
        if (!box)
            noCircleBox_.warn(
                fmt::format("OsuNote on '{}': the circle '{}' has no RectBox; it "
                            "does not shrink",
                            gameObject().name(), c->name()));
        return box;
    };
    engine::RectBox* box = circleBox();
    const engine::Vec2 size = box ? box->size() : engine::Vec2{};
    const engine::Vec2 firstSize = size * 2.0f;
    const engine::Vec2 lastSize = size / 2.1f;
    if (box) box->setSize(firstSize);
    float t = 0;
    while (t < 2 * appearTime) {
        t += time().deltaTime;
        // With appearTime 0.5 and perfectWindow 0.2 the shrinking begins at 0.1 s and ends at 0.6
        // s. A ring 100 wide starts at 200, is about 124 at 0.35 s, where f is 0.5, and ends near
        // 48.
        const float f = engine::clamp(t / appearTime - perfectWindow, 0.0f, 1.0f);
        if (engine::RectBox* b = circleBox()) b->setSize(firstSize + (lastSize - firstSize) * f);
        co_await engine::nextFrame();
    }
    // Closes the note to hits even if ClickablePhase is still counting. With appearTime 0.5 this
    // comes about 1 second in, when clickTimer stands near 0.5; a first Klik after that scores a
    // Miss, and OnClick does nothing.
    isClickable = false;
}

engine::Routine OsuNote::ClickablePhase() {
    isClickable = true;
    clickTimer = 0;
    while (true) {
        // Tested before the timer moves, so a hit made since the last frame ends the phase without
        // adding time, and a clickWindow of 0 ends it at once.
        if (clickTimer >= clickWindow || isClicked || FailBool) {
            isClickable = false;
            co_return;
        }
        clickTimer += time().deltaTime;
        co_await engine::nextFrame();
    }
}

engine::Routine OsuNote::FadeOut() {
    // A note nobody hit turns red here; a graded one keeps its colour from CalculateScore. This
    // comes before the colours are read below, since the fade changes only their alpha.
    if (!isClicked) setColor(noteImage(), kMissColor);
    float t = 0;
    engine::UiImage* own = noteImage();
    engine::UiImage* ring = circleImage();
    const engine::Color noteColor = own ? own->color : engine::Color::white();
    const engine::Color circleColor = ring ? ring->color : engine::Color::white();
    while (t < fadeTime) {
        t += time().deltaTime;
        const float a = 1 - engine::clamp(t / fadeTime, 0.0f, 1.0f);
        setColor(noteImage(), withAlpha(noteColor, a));
        setColor(circleImage(), withAlpha(circleColor, a));
        co_await engine::nextFrame();
    }
    setColor(noteImage(), withAlpha(noteColor, 0));
    setColor(circleImage(), withAlpha(circleColor, 0));
}

engine::UiImage* OsuNote::noteImage() const {
    return image.get();
}

engine::UiImage* OsuNote::circleImage() {
    engine::SceneObject* c = circle.get();
    if (!c) {
        noCircle_.warn(fmt::format("OsuNote on '{}': no circle set; the approach circle is skipped",
                                   gameObject().name()));
        return nullptr;
    }
    auto* ring = c->getComponent<engine::UiImage>();
    if (!ring)
        noCircleImage_.warn(
            fmt::format("OsuNote on '{}': the circle '{}' has no Image; it is not "
                        "coloured",
                        gameObject().name(), c->name()));
    return ring;
}

void OsuNote::setColor(engine::UiImage* target, engine::Color color) {
    if (target) target->color = color;
}

// Callers pass the WarnOnce of their own clip, so a missing Nice does not use up the warning for
// Well or Fail.
void OsuNote::playClip(const std::shared_ptr<engine::AudioClip>& clip, const char* field,
                       WarnOnce& warned) {
    engine::SoundSource* source = Source.get();
    if (!source) {
        noSource_.warn(fmt::format("OsuNote on '{}': no Source set; the grading clips are silent",
                                   gameObject().name()));
        return;
    }
    if (!clip) {
        warned.warn(fmt::format("OsuNote on '{}': no {} clip set; it is not played",
                                gameObject().name(), field));
        return;
    }
    source->playOneShot(clip);
}

void OsuNote::addPoints(int points) {
    auto* runtime = services().get<dialogue::Runtime>();
    if (!runtime) {
        noRuntime_.warn(
            fmt::format("OsuNote on '{}': no dialogue runtime; {} points are not kept "
                        "in \"{}\"",
                        gameObject().name(), points, kScoreVariable));
        return;
    }
    auto& variables = runtime->variables();
    // Summed in 64 bits so that a score near the int limit stops there instead of overflowing:
    // 2147483600 + 100 is stored as 2147483647.
    const int64_t sum = int64_t(variables.integer(kScoreVariable)) + points;
    variables.setInteger(kScoreVariable,
                         int(std::min<int64_t>(sum, std::numeric_limits<int>::max())));
}

}  // namespace game
