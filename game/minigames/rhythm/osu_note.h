// OsuNote: one numbered circle of the rhythm game — fades in with a shrinking approach circle,
// can be hit for a short time (pointer over it and Z or X, or a click), is graded Perfect, Good
// or Miss into "Drink.ScoreDance", fades out and removes its object.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/player/warn_once.h"

namespace engine {
class AudioClip;
class InputAction;
class SoundSource;
class UiImage;
}  // namespace engine

namespace game {

class OsuNote : public engine::Component {
public:
    OsuNote();
    ~OsuNote() override;

    /// Seconds of the fade-in; the approach circle runs for twice this.
    float appearTime = 0.5f;
    /// Seconds of the clickable phase; also the scale of the grading bands.
    float clickWindow = 1;
    /// Delay of the circle's shrinking, in units of appearTime.
    float perfectWindow = 0.2f;
    /// Seconds of the fade-out.
    float fadeTime = 0.5f;
    /// The approach circle: a UI object with a RectBox and an image.
    engine::Ref<engine::SceneObject> circle;
    /// Plays the grading clips as one-shots.
    engine::Ref<engine::SoundSource> Source;
    /// Clip of a Perfect.
    std::shared_ptr<engine::AudioClip> Nice;
    /// Clip of a Good.
    std::shared_ptr<engine::AudioClip> Well;
    /// Clip of a Miss.
    std::shared_ptr<engine::AudioClip> Fail;

    /// The key path: grades a hit only with the pointer over the note during its clickable
    /// phase, once.
    void OnClick();
    /// The click path (the scene's click event): grades once, whenever it comes; outside the
    /// clickable phase that is a Miss.
    void Klik();
    /// The scene's pointer-enter event: the pointer is over the note.
    void PointerEnter();
    /// The scene's pointer-exit event: the pointer has left the note.
    void PointerExit();
    /// Grades the hit from clickTimer: colour, clip, log line and points.
    void CalculateScore();

    /// Takes its image and makes and enables its Z / X action.
    void onCreate() override;
    /// Starts the life cycle.
    void onStart() override;
    /// Disables and releases the key action, so it never calls a destroyed note.
    void onDestroy() override;

    bool clickable() const { return isClickable; }
    bool clicked() const { return isClicked; }
    bool failed() const { return FailBool; }
    bool pointerOver() const { return isPointerOver; }
    float clickTime() const { return clickTimer; }
    /// The note's key action (null without an input system, or once destroyed).
    engine::InputAction* keyAction() const { return clickAction.get(); }

private:
    engine::Routine NoteLifecycle();
    engine::Routine Appear();
    engine::Routine CircleSize();
    engine::Routine ClickablePhase();
    engine::Routine FadeOut();

    /// The note's image, or null (the error was logged on creation).
    engine::UiImage* noteImage() const;
    /// The circle's image, or null with a warning once.
    engine::UiImage* circleImage();
    /// Plays one grading clip on Source; a missing source or clip is a warning once.
    void playClip(const std::shared_ptr<engine::AudioClip>& clip, const char* field,
                  WarnOnce& warned);
    /// Adds points to "Drink.ScoreDance", read and written as an integer.
    void addPoints(int points);
    static void setColor(engine::UiImage* image, engine::Color color);

    engine::Ref<engine::UiImage> image;
    bool isClickable = false;
    bool isClicked = false;
    bool isPointerOver = false;
    bool FailBool = false;
    float clickTimer = 0;
    std::unique_ptr<engine::InputAction> clickAction;

    WarnOnce noCircle_, noCircleImage_, noCircleBox_, noSource_, noNice_, noWell_, noFail_,
        noRuntime_;
};

}  // namespace game
