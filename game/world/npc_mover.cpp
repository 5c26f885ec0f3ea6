/*
 * Walks a character toward one target point per step and, on arrival, runs that point's sequence
 * and event, picks the next index and may pause. onStep drives the patrol while _moving is set;
 * arrive() changes the index, and the target catches up at the end of the step. pause() clears
 * _moving for the length of the wait, which holds onStep back until the routine sets it again.
 */
#include "game/world/npc_mover.h"

#include "engine/animation/animation_controller.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "game/world/char_move.h"
#include "game/world/path_walk.h"

namespace game {

void NPCMover::StartMove(bool move) {
    _moving = move;
}

// False leaves _moving set, so onStep keeps running with steps of length zero.
void NPCMover::MoveTrue(bool MoveTrue) {
    MovementSpeed = MoveTrue ? 1.0f : 0.0f;
}

void NPCMover::SpeedChange(float speed) {
    MovementSpeed = speed;
}

void NPCMover::computeTarget() {
    path_walk::computeTarget(PathElements, TargetPositionIndex, transform(), PositionTarget);
}

void NPCMover::onStart() {
    TargetPositionIndex = 0;
    computeTarget();
    heroCharMove = Hero ? Hero->getComponent<CharMove>() : nullptr;
}

void NPCMover::onStep() {
    if (!_moving) return;
    engine::SceneObject* hero = Hero.get();
    if (!hero) {
        if (!noHeroWarned_) {
            noHeroWarned_ = true;
            engine::Log::warning("NPCMover on '{}': no Hero set; the patrol does nothing",
                                 gameObject().name());
        }
        return;
    }
    if (path_walk::planarDistance(hero->transform(), PositionTarget) <
        path_walk::kArrivalDistance) {
        arrive();
        if (!Hero) return;  // the point's action may have removed the hero
    }
    path_walk::stepToward(Hero->transform(), PositionTarget, MovementSpeed * time().fixedDeltaTime);
    // Recomputed after the step, so a new index or a moved carrier takes effect on the next step.
    computeTarget();
}

void NPCMover::arrive() {
    const int n = static_cast<int>(PathElements.size());
    int i = TargetPositionIndex;
    if (i >= 0 && i < n) {
        // A copy: the action may change the path list.
        NPCPath point = PathElements[static_cast<size_t>(i)];
        if (!point.Command.empty()) path_walk::playSequence(*this, point.Command);
        point.onUse.invoke();
    }
    i = TargetPositionIndex;
    // With three points and Loop the index runs 0, 1, 2, 1, 0, 1: reaching 2 sets Back, reaching 0
    // clears it. Without Loop, reaching 2 ends the patrol.
    if (i <= 0 && i < n - 1) {
        Back = false;
        computeTarget();
    } else if (i > 0 && i >= n - 1) {
        if (Loop) {
            Back = true;
            computeTarget();
        } else {
            _moving = false;
        }
    }
    // pauseOn names the point just reached, not the new target: turning at point 2 sets the index
    // to 1 but reads the Wait of point 2.
    int pauseOn = -1;
    bool pauseKnown = false;
    if (Back && i > 0) {
        TargetPositionIndex = i - 1;
        pauseOn = TargetPositionIndex + 1;
        pauseKnown = true;
    } else {
        if (_moving && TargetPositionIndex < n - 1) TargetPositionIndex += 1;
        if (Back) {
            pauseOn = TargetPositionIndex + 1;
            pauseKnown = true;
        } else if (_moving) {
            pauseOn = TargetPositionIndex - 1;
            pauseKnown = true;
        }
    }
    // Tested against the current size, because the point's action may have shortened the list.
    if (pauseKnown && pauseOn >= 0 && pauseOn < static_cast<int>(PathElements.size())) {
        float wait = PathElements[static_cast<size_t>(pauseOn)].Wait;
        if (wait != 0) startRoutine(pause(wait));
    }
}

engine::Routine NPCMover::pause(float seconds) {
    if (isWaiting) co_return;
    isWaiting = true;
    if (auto* body = heroCharMove.get()) {
        body->_timeLine = true;
        if (auto* a = body->gameObject().getComponent<engine::AnimationController>())
            a->setBool("moving", false);
    }
    _moving = false;
    co_await engine::seconds(seconds);
    // Fetched again because the character may have gone during the wait.
    if (auto* body = heroCharMove.get()) body->_timeLine = false;
    _moving = true;
    isWaiting = false;
}

}  // namespace game
