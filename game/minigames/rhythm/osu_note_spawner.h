// OsuNoteSpawner: the rhythm game's scene component — spawns numbered notes where a cut-scene
// mover's hero stands, pulses an image with the bass of the music and shows the score.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/player/warn_once.h"

namespace engine {
class SoundSource;
class Text;
class UiImage;
}  // namespace engine

namespace game {

class TimelineMover;

class OsuNoteSpawner : public engine::Component {
public:
    /// The note template; copies become its siblings.
    engine::Ref<engine::SceneObject> noteTemplate;
    /// The cut-scene mover whose Hero (a UI object with a RectBox) gives the spawn position.
    engine::Ref<TimelineMover> pos;
    /// The music whose spectrum drives the pulse.
    engine::Ref<engine::SoundSource> audioSource;
    /// Scale of the image at rest.
    float baseScale = 1;
    /// Largest scale of the image.
    float maxScale = 1.2f;
    /// Factor on the bass level.
    float bassSensitivity = 10;
    /// Easing rate of the scale, per second.
    float smoothSpeed = 5;
    /// The pulsing image, faded in by AppearImagen.
    engine::Ref<engine::UiImage> image;
    /// Shows the score.
    engine::Ref<engine::Text> Score;

    /// Copies the note template at the hero's rectangle, switches the copy's note on and
    /// numbers it. Without a template, mover, hero or hero rectangle: a warning, no note.
    void SpawnNote();
    /// Fades the pulse image in over one second, once; a call during the fade starts another.
    void AppearImagen();

    /// The pulse and the score text.
    void onFrame() override;

    /// Number shown on the last spawned note (one counter for the whole process).
    static int lastNumber() { return currentNumber; }
    bool imageOn() const { return ImageOn; }
    float scale() const { return currentScale; }

private:
    /// Numbers a spawned note: the first Text on it or below it shows the next of 1 … 4.
    void AssignNumberToText(engine::SceneObject& noteObject);
    engine::Routine AppearImage();
    void pulse();

    bool ImageOn = false;
    float currentScale = 0;
    static int currentNumber;
    static const bool numberingResetRegistered;

    WarnOnce noScore_, noRuntime_;
};

}  // namespace game
