// TimelinePathGenerator: the authoring command that fills a TimelineMover's path from the
// direct children (with a sprite renderer) of an object.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace game {

class TimelineMover;

class TimelinePathGenerator : public engine::Component {
public:
    /// The mover whose path is replaced.
    engine::Ref<TimelineMover> timelineMover;
    /// The object whose direct children become the points.
    engine::Ref<engine::SceneObject> parentWithSprites;

    /// "Generate Timeline Paths": replaces the mover's path by one plain point per direct child
    /// with a sprite renderer, in child order, at the child's position in the mover's space.
    void GenerateTimelinePaths();
};

}  // namespace game
