/*
 * Slides a separate door part between two ends as character bodies come and go. The trigger
 * handlers count bodies, write the end to SetDoor and call startMove; the move routine reads
 * SetDoor again on each frame. The closed end is this component's own position, so its object must
 * sit where the closed part belongs.
 */
#include "game/world/door_move.h"

#include <cmath>

#include "engine/audio/sound_source.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "game/world/trigger_filters.h"

namespace game {

namespace {
/// The move ends once the part is this close to the end in x.
constexpr float kArrivedX = 0.1f;
}  // namespace

void DoorMove::onStart() {
    audioSource = getComponent<engine::SoundSource>();
    now = status::close;
    if (!audioSource)
        engine::Log::warning("DoorMove on '{}': no SoundSource on the object; the door is silent",
                             gameObject().name());
}

void DoorMove::play(const std::shared_ptr<engine::AudioClip>& clip) {
    if (!clip) return;
    if (auto* source = audioSource.get()) source->playOneShot(clip);
}

void DoorMove::onTriggerEnter(engine::Collider& other) {
    if (!trigger_filters::isCharacterBody(other)) return;
    howManyCharIsNear += 1;
    if (now != status::close) return;
    if (auto* mark = target.get())
        SetDoor = mark->transform().position().xy();
    else
        engine::Log::warning("DoorMove on '{}': no target set; the door part stays where it is",
                             gameObject().name());
    play(open);
    now = status::open;
    startMove();
}

void DoorMove::onTriggerExit(engine::Collider& other) {
    if (!trigger_filters::isCharacterBody(other)) return;
    if (now == status::close) return;
    if (howManyCharIsNear <= 0) return;  // never below zero (see Door)
    howManyCharIsNear -= 1;
    if (howManyCharIsNear != 0) return;
    play(close);
    now = status::close;
    SetDoor = transform().position().xy();
    startMove();
}

void DoorMove::startMove() {
    // Both routines would read the same SetDoor, so an older one left running would double the
    // part's speed.
    if (moving) stopRoutine(moving);
    moving = startRoutine(move());
}

engine::Routine DoorMove::move() {
    // The Ref is read again after each frame, so a part destroyed in mid-move ends the loop.
    while (auto* part = Door.get()) {
        const engine::Vec3 end{SetDoor.x, SetDoor.y, 0};
        engine::Transform& t = part->transform();
        // Arrival is judged by x alone; the final setPosition closes what is left. At speed 5, a
        // frame of 0.02 s moves the part 0.1 units.
        if (std::fabs(t.position().x - SetDoor.x) > kArrivedX) {
            t.setPosition(engine::moveTowards(t.position(), end, speed * time().deltaTime));
            co_await engine::nextFrame();
        } else {
            t.setPosition(end);
            break;
        }
    }
}

}  // namespace game
