/*
 * Makes numbered copies of a template note on request, and each frame scales an image to the low
 * end of the music's spectrum and writes the score text. Once a note is made the spawner has no
 * further dealings with it: OsuNote adds its points to a dialogue variable, and onFrame reads that
 * variable back. The image's fade-in changes only alpha and the pulse only scale, so the two can
 * run together.
 */
#include "game/minigames/rhythm/osu_note_spawner.h"

#include <array>
#include <string>

#include "dialogue/runtime.h"
#include "engine/audio/sound_source.h"
#include "engine/core/instance.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/services.h"
#include "engine/core/transform.h"
#include "engine/scene/scene_loader.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_box.h"
#include "engine/ui/text.h"
#include "game/minigames/rhythm/osu_note.h"
#include "game/world/timeline_mover.h"

namespace game {

int OsuNoteSpawner::currentNumber = 0;

// The numbering runs for the whole process; only test cases start it afresh.
const bool OsuNoteSpawner::numberingResetRegistered = [] {
    // The flag exists so that this call runs during static initialisation. currentNumber starts
    // from a constant, so it is already set by then.
    engine::ProcessReset::add([] { currentNumber = 0; });
    return true;
}();

namespace {

constexpr const char* kScoreVariable = "Drink.ScoreDance";
constexpr size_t kSpectrumBins = 256;

}  // namespace

// The references are checked before anything is copied, so a spawn refused by them leaves the
// scene as it was.
void OsuNoteSpawner::SpawnNote() {
    engine::SceneObject* templateObject = noteTemplate.get();
    if (!templateObject) {
        engine::Log::warning("OsuNoteSpawner on '{}': no noteTemplate set; no note spawned",
                             gameObject().name());
        return;
    }
    TimelineMover* mover = pos.get();
    if (!mover) {
        engine::Log::warning("OsuNoteSpawner on '{}': no pos (TimelineMover) set; no note spawned",
                             gameObject().name());
        return;
    }
    engine::SceneObject* hero = mover->Hero.get();
    if (!hero) {
        engine::Log::warning(
            "OsuNoteSpawner on '{}': the TimelineMover on '{}' has no Hero; no "
            "note spawned",
            gameObject().name(), mover->gameObject().name());
        return;
    }
    auto* heroBox = hero->getComponent<engine::RectBox>();
    if (!heroBox) {
        engine::Log::warning(
            "OsuNoteSpawner on '{}': the Hero '{}' has no RectBox; no note "
            "spawned",
            gameObject().name(), hero->name());
        return;
    }
    auto* scenes = services().get<engine::SceneManager>();
    if (!scenes) {
        engine::Log::error("OsuNoteSpawner on '{}': no scene manager to copy '{}' with",
                           gameObject().name(), templateObject->name());
        return;
    }

    const engine::Vec3 at = heroBox->transform().position();
    engine::Placement placement;
    placement.parent = templateObject->parent();
    placement.position = at;
    placement.rotation = engine::Quat::identity();
    engine::SceneObject* copy = scenes->loader().instantiate(*templateObject, placement);
    if (!copy) {
        engine::Log::error("OsuNoteSpawner on '{}': the note template '{}' could not be copied",
                           gameObject().name(), templateObject->name());
        return;
    }
    // The copy keeps the template's local placement under the template's parent (no
    // rotation), and stands where the hero's rectangle is. Its rectangle is placed from the
    // anchored position it copied first, so that the move to the hero below is taken in as a
    // move of the rectangle (the anchored position follows) rather than undone by the next
    // layout pass.
    if (auto* box = copy->getComponent<engine::RectBox>()) box->applyLayout();
    engine::Transform& t = copy->transform();
    t.setLocalRotation(engine::Quat::identity());
    t.setLocalScale(templateObject->transform().localScale());
    t.setPosition(at);

    // Switching the note on here lets the template keep its own OsuNote disabled and still give
    // working copies.
    if (auto* note = copy->getComponent<OsuNote>())
        note->setEnabled(true);
    else
        engine::Log::warning("OsuNoteSpawner on '{}': the note template '{}' has no OsuNote",
                             gameObject().name(), templateObject->name());
    // Comes last, so a spawn that fails above uses up no number.
    AssignNumberToText(*copy);
}

void OsuNoteSpawner::AssignNumberToText(engine::SceneObject& noteObject) {
    auto* text = noteObject.getComponentInChildren<engine::Text>();
    if (!text) {
        engine::Log::warning("Дочерний объект с компонентом Text не найден у ноты!");
        return;
    }
    // Counted after the check for a Text, so a note without one leaves the counter alone. The
    // labels run 1, 2, 3, 4, 1: after 4 the sum is 5 and goes back to 1.
    currentNumber += 1;
    if (currentNumber >= 5) currentNumber = 1;
    text->text = std::to_string(currentNumber);
}

void OsuNoteSpawner::AppearImagen() {
    if (ImageOn) return;
    startRoutine(AppearImage());
}

// Elapsed seconds serve directly as alpha: 0.25 s gives 0.25. Without an image the routine warns
// but still runs its second and sets ImageOn, so an image set later is not faded in by another
// AppearImagen.
engine::Routine OsuNoteSpawner::AppearImage() {
    float t = 0;
    auto setAlpha = [this](float a) {
        if (engine::UiImage* img = image.get()) img->color.a = a;
    };
    if (!image)
        engine::Log::warning("OsuNoteSpawner on '{}': no image set; AppearImagen fades nothing in",
                             gameObject().name());
    setAlpha(0);
    while (t < 1) {
        t += time().deltaTime;
        setAlpha(engine::clamp(t, 0.0f, 1.0f));
        co_await engine::nextFrame();
    }
    setAlpha(1);
    ImageOn = true;
}

void OsuNoteSpawner::onFrame() {
    // Done before the score checks, so a missing text or dialogue runtime does not stop the pulse.
    pulse();

    engine::Text* score = Score.get();
    if (!score) {
        noScore_.warn(
            fmt::format("OsuNoteSpawner on '{}': no Score text set; the score is not "
                        "shown",
                        gameObject().name()));
        return;
    }
    auto* runtime = services().get<dialogue::Runtime>();
    if (!runtime) {
        noRuntime_.warn(
            fmt::format("OsuNoteSpawner on '{}': no dialogue runtime; \"{}\" cannot "
                        "be shown",
                        gameObject().name(), kScoreVariable));
        return;
    }
    score->text = "Score: " + runtime->variables().text(kScoreVariable);
}

void OsuNoteSpawner::pulse() {
    engine::SoundSource* music = audioSource.get();
    engine::UiImage* img = image.get();
    if (!music || !img) return;
    auto* box = img->gameObject().getComponent<engine::RectBox>();
    if (!box) return;
    std::array<float, kSpectrumBins> bins{};
    music->spectrum(bins, 0, engine::FftWindow::Blackman);
    const float bass = bins[0] + bins[1];
    // With the defaults, a bass of 0.01 gives 1 + 0.1 = 1.1, while 0.05 gives 1.5 and is held at
    // maxScale, 1.2.
    const float target = engine::clamp(baseScale + bass * bassSensitivity, baseScale, maxScale);
    // Covers a share of the remaining distance each frame: at smoothSpeed 5 and a 0.02 s frame the
    // share is 0.1, so 1.0 heading for 1.2 becomes 1.02. The clamp to 1 makes a frame longer than
    // 0.2 s land on the target instead of passing it. currentScale begins at 0, so the image first
    // grows up to its resting size.
    currentScale +=
        (target - currentScale) * engine::clamp(smoothSpeed * time().deltaTime, 0.0f, 1.0f);
    box->transform().setLocalScale({currentScale, currentScale, 1});
}

}  // namespace game
