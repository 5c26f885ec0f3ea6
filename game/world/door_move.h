// DoorMove: a sliding door: a door part moves to an open mark when a character body arrives and
// back to the component's own position when the last one leaves, with an open and a close sound.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {
class AudioClip;
class SceneObject;
class SoundSource;
}  // namespace engine

namespace game {

/// Same filter and counting as Door. One move runs at a time, once per rendered frame, at
/// `speed` units per second; it ends when the part is within 0.1 of the end in x.
class DoorMove : public engine::Component {
public:
    enum class status { open = 0, close = 1 };

    /// The moving part.
    engine::Ref<engine::SceneObject> Door;
    /// Marks the open position (its x and y).
    engine::Ref<engine::SceneObject> target;
    /// Units per second.
    float speed = 5;
    /// Played once when the door opens.
    std::shared_ptr<engine::AudioClip> open;
    /// Played once when the door closes.
    std::shared_ptr<engine::AudioClip> close;
    /// The end position of the current move.
    engine::Vec2 SetDoor;

    /// Whether the door stands open or closed now.
    status state() const { return now; }
    /// Character bodies counted inside.
    int charactersNear() const { return howManyCharIsNear; }

    void onStart() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

private:
    void play(const std::shared_ptr<engine::AudioClip>& clip);
    void startMove();
    engine::Routine move();

    engine::Ref<engine::SoundSource> audioSource;
    status now = status::close;
    int howManyCharIsNear = 0;
    engine::RoutineId moving = 0;
};

}  // namespace game
