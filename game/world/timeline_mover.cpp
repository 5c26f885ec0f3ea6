/*
 * Walks the hero from point to point, one physics step at a time, while _moving is set.
 * StartIndexPos picks the point and switches the walk on; each step then tests for arrival, moves
 * the hero and refreshes the target. On arrival the point's actions run first, and then the index
 * moves on, turns or stays. Those actions can call back into the mover, so the index and the hero
 * are read again after them.
 */
#include "game/world/timeline_mover.h"

#include "engine/animation/animation_controller.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/physics/body2d.h"
#include "game/player/move2.h"
#include "game/world/char_move.h"
#include "game/world/path_walk.h"

namespace game {

void TimelineMover::computeTarget() {
    path_walk::computeTarget(PathElements, TargetPositionIndex, transform(), PositionTarget);
}

void TimelineMover::onStart() {
    TargetPositionIndex = 0;
    // Replaces a speed set through ChangeSpeed or MoveTrue before the mover started.
    MovementSpeed = MovementSpeeds;
    computeTarget();
    rb = Hero ? Hero->getComponent<engine::Body2D>() : nullptr;
}

void TimelineMover::onStep() {
    if (!_moving) return;
    if (!Hero) {
        // StartIndexPos refuses to start without a hero; this is a walk switched on elsewhere.
        _moving = false;
        engine::Log::warning("TimelineMover on '{}': no Hero set; the walk stops",
                             gameObject().name());
        return;
    }
    if (path_walk::planarDistance(Hero->transform(), PositionTarget) <
        path_walk::kArrivalDistance) {
        arrive();
        if (!Hero) return;  // the point's action may have removed the hero
    }
    if (InstaMove)
        Hero->transform().setPosition(PositionTarget);
    else
        path_walk::stepToward(Hero->transform(), PositionTarget,
                              MovementSpeed * time().fixedDeltaTime);
    // Refreshed after the move, so the step that arrives still heads for the point just reached,
    // unless its action restarted the walk.
    computeTarget();
}

void TimelineMover::pointAction(int index) {
    // A copy: the action may change the path list.
    TimelinePath point = PathElements[static_cast<size_t>(index)];
    if (!point.Command.empty()) path_walk::playSequence(*this, point.Command);
    point.onUse.invoke();
    if (point.ContinueDialogueAfterThis) path_walk::sendGo(*this);
}

// Handles one arrival: a stop if the point asks for it, the point's action, then the choice of the
// next index.
void TimelineMover::arrive() {
    auto inPath = [this](int i) { return i >= 0 && i < static_cast<int>(PathElements.size()); };
    int i = TargetPositionIndex;
    if (inPath(i) && PathElements[static_cast<size_t>(i)].StopHere) {
        if (PathElements[static_cast<size_t>(i)].ContinueDialogueAfterThis)
            path_walk::sendGo(*this);
        _moving = false;
    }
    i = TargetPositionIndex;
    if (inPath(i)) pointAction(i);

    // Read again because the action may have called StartIndexPos.
    i = TargetPositionIndex;
    const int n = static_cast<int>(PathElements.size());
    // The turn happens one index past the end. With three points and Loop, the index goes 0, 1, 2,
    // 3, then 2, 1, 0, -1, then 0 again. Without Loop the walk ends at 3.
    if (i < 0) {
        Back = false;
    } else if (i > n - 1) {
        if (Loop)
            Back = true;
        else
            _moving = false;
    }
    if (Back) {
        TargetPositionIndex = i - 1;
    } else if (!_moving) {
        return;  // stopped going forward: the index stays on the point
    } else {
        TargetPositionIndex = i + 1;
    }
    // `i` is still the point just reached, so the wait belongs to it and not to the next target.
    if (inPath(i) && PathElements[static_cast<size_t>(i)].Wait != 0)
        startRoutine(pause(PathElements[static_cast<size_t>(i)].Wait));
}

// Holds the walk by clearing _moving, which makes onStep return early, and sets it again after the
// wait. The "moving" animation flag is cleared just for a hero with a CharMove.
engine::Routine TimelineMover::pause(float seconds) {
    if (Hero)
        if (auto* body = Hero->getComponent<CharMove>())
            if (auto* a = body->gameObject().getComponent<engine::AnimationController>())
                a->setBool("moving", false);
    _moving = false;
    co_await engine::seconds(seconds);
    _moving = true;
}

void TimelineMover::StartIndexPos(int Index) {
    if (!Hero) {
        engine::Log::warning("TimelineMover on '{}': StartIndexPos({}) ignored: no Hero set",
                             gameObject().name(), Index);
        return;
    }
    if (Index < 0 || Index >= static_cast<int>(PathElements.size())) {
        engine::Log::warning(
            "TimelineMover on '{}': StartIndexPos({}) ignored: the path has {} points",
            gameObject().name(), Index, PathElements.size());
        return;
    }
    // Both checks come before this, so a refused call leaves a running walk untouched.
    _moving = false;
    PositionTarget = {0, 0, 0};
    if (auto* player = Hero->getComponent<Move2>()) {
        player->ActiveMove(false);
        player->ActiveMove(true);
    }
    TargetPositionIndex = Index;
    computeTarget();
    _moving = true;
}

void TimelineMover::MoveTrue(bool MoveTrue) {
    // A speed of 0 leaves _moving set, so arrival is still tested on each step. Passing true also
    // discards a speed set by ChangeSpeed.
    MovementSpeed = MoveTrue ? MovementSpeeds : 0.0f;
}

void TimelineMover::ChangeSpeed(float Speed) {
    MovementSpeed = Speed;
}

void TimelineMover::SetLoop(bool Looper) {
    Loop = Looper;
}

engine::Vec3 TimelineMover::GetSpawnPosition() {
    int i = TargetPositionIndex;
    if (i < 0 || i >= static_cast<int>(PathElements.size())) {
        engine::Log::warning(
            "TimelineMover on '{}': GetSpawnPosition with the index {} outside the path of {} "
            "points; the mover's own position is used",
            gameObject().name(), i, PathElements.size());
        return transform().position();
    }
    // Points are stored in the mover's local space, so moving or scaling the mover moves the whole
    // path.
    return transform().transformPoint(PathElements[static_cast<size_t>(i)].PathElementPosition);
}

}  // namespace game
