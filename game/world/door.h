// Door: a door that opens when a character body arrives and closes when the last one leaves,
// by the animation bool "Open" (false shows the open door) with an open and a close sound.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class AnimationController;
class AudioClip;
class SoundSource;
}  // namespace engine

namespace game {

/// Reacts to the solid colliders of objects tagged "Player" or "NPC"; trigger colliders (the
/// hero's sensor) are ignored. The controller and the sound source sit on the door's object.
class Door : public engine::Component {
public:
    enum class status { open = 0, close = 1 };

    /// Played once when the door opens.
    std::shared_ptr<engine::AudioClip> open;
    /// Played once when the door closes.
    std::shared_ptr<engine::AudioClip> close;

    /// Opens the door ("Open" = false) with the open sound; the count of bodies is kept.
    void Open();
    /// Closes the door ("Open" = true) with the close sound and forgets the bodies inside.
    void Close();
    /// Replaces the open sound.
    void OpenSound(std::shared_ptr<engine::AudioClip> newSound);

    /// Whether the door stands open or closed now.
    status state() const { return now; }
    /// Character bodies counted inside.
    int charactersNear() const { return howManyCharIsNear; }

    void onStart() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

private:
    void setOpenParameter(bool value);
    void play(const std::shared_ptr<engine::AudioClip>& clip);

    engine::Ref<engine::AnimationController> animator;
    engine::Ref<engine::SoundSource> audioSource;
    status now = status::close;
    int howManyCharIsNear = 0;
};

}  // namespace game
