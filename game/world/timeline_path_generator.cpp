/*
 * Collects the positions of an object's children into a fresh list and then swaps it in as the
 * mover's path; an unset reference leaves the old path alone.
 */
#include "game/world/timeline_path_generator.h"

#include "engine/core/scene_object.h"
#include "engine/render/sprite_renderer.h"
#include "game/world/timeline_mover.h"

namespace game {

void TimelinePathGenerator::GenerateTimelinePaths() {
    TimelineMover* mover = timelineMover.get();
    engine::SceneObject* parent = parentWithSprites.get();
    if (!mover || !parent) return;
    std::vector<TimelinePath> points;
    for (engine::Transform* child : parent->transform().children()) {
        if (!child->gameObject().getComponent<engine::SpriteRenderer>()) continue;
        TimelinePath point;
        point.PathElementPosition = mover->transform().inverseTransformPoint(child->position());
        points.push_back(std::move(point));
    }
    // With no matching child the list is empty, and the path is cleared.
    mover->PathElements = std::move(points);
}

}  // namespace game
