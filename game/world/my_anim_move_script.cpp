/*
 * Plays a scripted walk of the Hero through PathElements while the player's own control is
 * switched off. StarMoves takes the lock, freezes the player and sets "System.PauseOff"; walk then
 * visits the points in order, and finishWalk undoes that state through WalkEnd's destructor. The
 * hero can be destroyed while walk is suspended, so walk fetches it again through liveHero before
 * using it after a wait.
 */
#include "game/world/my_anim_move_script.h"

#include "dialogue/runtime.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/services.h"
#include "engine/physics/collider.h"
#include "game/player/move2.h"
#include "game/world/path_walk.h"

namespace game {

namespace {

/// The walk's own arrival distance (in x and y).
constexpr float kWalkArrival = 0.03f;

dialogue::Runtime* runtimeOf(const engine::Component& c) {
    return c.services().get<dialogue::Runtime>();
}

/// The hero while it is there to be moved (not destroyed, not being destroyed).
engine::SceneObject* liveHero(const engine::Ref<engine::SceneObject>& hero) {
    engine::SceneObject* h = hero.get();
    return h && !h->destroyRequested() ? h : nullptr;
}

}  // namespace

/// Runs the walk's last step however the routine ends: after its last point, or when the
/// script's object is deactivated or the script destroyed in the middle (the player would
/// otherwise stay frozen).
struct WalkEnd {
    MyAnimMoveScript* script;
    ~WalkEnd() { script->finishWalk(); }
};

void MyAnimMoveScript::StarMoves() {
    // acivka stays true until finishWalk, so a call during a walk is ignored.
    if (acivka) return;
    if (!Hero) {
        engine::Log::warning("MyAnimMoveScript on '{}': StarMoves ignored: no Hero set",
                             gameObject().name());
        return;
    }
    acivka = true;
    if (auto* player = Hero->getComponent<Move2>()) player->ActiveMove(false);
    // Path points are local to this object, so moving it onto the hero makes the path start from
    // where the hero stands.
    if (MoveThisToChar) transform().setPosition(Hero->transform().position());
    if (auto* runtime = runtimeOf(*this))
        runtime->variables().setBool("System.PauseOff", true);
    else
        engine::Log::warning(
            "MyAnimMoveScript on '{}': no dialogue runtime for \"System.PauseOff\"",
            gameObject().name());
    startRoutine(walk());
}

engine::Routine MyAnimMoveScript::walk() {
    WalkEnd end{this};
    co_await engine::seconds(0.05);
    for (size_t index = 0; index < PathElements.size(); ++index) {
        // A copy: an event may change the list.
        PathPoint point = PathElements[index];
        engine::SceneObject* hero = liveHero(Hero);
        if (!hero) co_return;
        engine::Vec3 target = transform().transformPoint(point.PathElementPosition);
        if (!point.SmoothMove) {
            hero->transform().setPosition(target);
        } else {
            if (auto* player = hero->getComponent<Move2>()) player->_timelineMove = true;
            // When set, this holds the walk here until no conversation is active; without a
            // runtime there is nothing to wait for.
            if (point.AllowInConversation) {
                while (true) {
                    auto* runtime = runtimeOf(*this);
                    if (!runtime || !runtime->isConversationActive()) break;
                    co_await engine::nextFrame();
                }
            }
            if (!(hero = liveHero(Hero))) co_return;
            // A hero already within 0.03 of a smooth point goes on to the next one: this point's
            // Command, onUse and Delay do not run.
            if (path_walk::planarDistance(hero->transform(), target) <= kWalkArrival) continue;
            while (path_walk::planarDistance(hero->transform(), target) > kWalkArrival) {
                path_walk::stepToward(hero->transform(), target,
                                      MovementSpeed * time().frameDeltaTime);
                co_await engine::nextFrame();
                if (!(hero = liveHero(Hero))) co_return;
            }
        }
        // The walk does not await the sequence; onUse and the delay follow directly.
        if (point.Command) {
            if (auto* runtime = runtimeOf(*this)) runtime->playSequence(*point.Command);
        }
        point.onUse.invoke();
        // A handler of onUse may have destroyed the hero, so it is looked up again.
        if (point.SmoothMove)
            if (auto* h = liveHero(Hero))
                if (auto* player = h->getComponent<Move2>()) player->_timelineMove = false;
        co_await engine::seconds(point.Delay);
    }
}

void MyAnimMoveScript::finishWalk() {
    // This runs from a destructor, possibly with the hero gone, so the pause variable and acivka
    // are reset outside this test. The lock is released last, once the rest is restored.
    if (engine::SceneObject* hero = liveHero(Hero)) {
        if (auto* collider = hero->getComponent<engine::Collider>()) collider->setTrigger(false);
        if (auto* player = hero->getComponent<Move2>()) player->ActiveMove(true);
    }
    if (auto* runtime = runtimeOf(*this)) runtime->variables().setBool("System.PauseOff", false);
    acivka = false;
}

}  // namespace game
