/*
 * Opens for the first character body to enter and closes when the count of bodies inside returns
 * to zero. The trigger handlers check now, so a second entry or a first exit of two changes just
 * the count. A missing controller or sound source leaves this state logic working.
 */
#include "game/world/door.h"

#include "engine/animation/animation_controller.h"
#include "engine/audio/sound_source.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "game/world/trigger_filters.h"

namespace game {

void Door::onStart() {
    animator = getComponent<engine::AnimationController>();
    audioSource = getComponent<engine::SoundSource>();
    now = status::close;
    if (!animator)
        engine::Log::warning(
            "Door on '{}': no AnimationController on the object; the door shows no change",
            gameObject().name());
    if (!audioSource)
        engine::Log::warning("Door on '{}': no SoundSource on the object; the door is silent",
                             gameObject().name());
}

void Door::setOpenParameter(bool value) {
    if (auto* a = animator.get()) a->setBool("Open", value);
}

void Door::play(const std::shared_ptr<engine::AudioClip>& clip) {
    if (!clip) return;
    if (auto* source = audioSource.get()) source->playOneShot(clip);
}

// Does not test now, so a repeated call replays the sound. Opened this way with nobody counted,
// the door stays open until Close is called or a body enters and leaves: the count goes to 1, then
// back to 0.
void Door::Open() {
    setOpenParameter(false);
    play(open);
    now = status::open;
}

void Door::Close() {
    setOpenParameter(true);
    play(close);
    now = status::close;
    howManyCharIsNear = 0;
}

void Door::OpenSound(std::shared_ptr<engine::AudioClip> newSound) {
    open = std::move(newSound);
}

void Door::onTriggerEnter(engine::Collider& other) {
    if (!trigger_filters::isCharacterBody(other)) return;
    // Counted even when the door is already open; otherwise the first exit would close it on those
    // still inside.
    howManyCharIsNear += 1;
    if (now == status::close) {
        setOpenParameter(false);
        play(open);
        now = status::open;
    }
}

void Door::onTriggerExit(engine::Collider& other) {
    if (!trigger_filters::isCharacterBody(other)) return;
    if (now == status::close) return;
    // A body that entered before Close reset the count is not counted any more: its exit must
    // not drive the count below zero, or the door would never close by itself again.
    if (howManyCharIsNear <= 0) return;
    howManyCharIsNear -= 1;
    if (howManyCharIsNear == 0) {
        setOpenParameter(true);
        play(close);
        now = status::close;
    }
}

}  // namespace game
