/*
 * Holds the movement arithmetic and dialogue calls that waypoint movers share. It keeps no state:
 * callers pass in the transform, target or owning component, and the dialogue runtime is looked up
 * on each call.
 */
#include "game/world/path_walk.h"

#include "dialogue/runtime.h"
#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/services.h"

namespace game::path_walk {

// Leaves z out because stepToward sets it to 0; a target with another z could otherwise stay out
// of reach.
float planarDistance(const engine::Transform& hero, engine::Vec3 target) {
    return engine::distance(hero.position().xy(), target.xy());
}

void stepToward(engine::Transform& hero, engine::Vec3 target, float maxStep) {
    engine::Vec2 next = engine::moveTowards(hero.position().xy(), target.xy(), maxStep);
    hero.setPosition({next.x, next.y, 0});
}

namespace {
// Returns null after logging, so callers just skip their call; `what` completes the warning's
// sentence.
dialogue::Runtime* runtimeFor(engine::Component& owner, const char* what) {
    auto* runtime = owner.services().get<dialogue::Runtime>();
    if (!runtime)
        engine::Log::warning("{} on '{}': no dialogue runtime to {}", owner.typeName(),
                             owner.gameObject().name(), what);
    return runtime;
}
}  // namespace

void playSequence(engine::Component& owner, const std::string& command) {
    if (auto* runtime = runtimeFor(owner, "play a point's sequence"))
        runtime->playSequence(command);
}

void sendGo(engine::Component& owner) {
    if (auto* runtime = runtimeFor(owner, "send \"go\"")) runtime->sendSequenceMessage("go");
}

}  // namespace game::path_walk
