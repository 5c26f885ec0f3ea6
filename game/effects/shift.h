// Shift: an afterimage trail: while switched on, each frame in which the object has moved
// farther than a set distance since the last copy leaves a fading copy at its position.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {
class SpriteRenderer;
}  // namespace engine

namespace game {

/// Runs once per rendered frame on its object's sprite renderer (none: nothing happens). A
/// copy holds the sprite but neither its material nor its colour (default material, opaque
/// white).
class Shift : public engine::Component {
public:
    /// Seconds a fading copy of alpha 1 takes to vanish.
    float lifeTime = 0.2f;
    /// The object's sprite renderer, taken at start.
    engine::Ref<engine::SpriteRenderer> baseRenderer;
    /// The trail is on.
    bool isActive = false;
    /// A copy is left each time the object has moved more than `interval` / 10 since the last.
    float interval = 0;
    /// World position at the last copy or at activation; the origin until then.
    engine::Vec3 previousPos;

    /// Switches the trail; switching it on measures from the current position.
    void Activate(bool shouldActivate);
    /// Makes one fading copy at the object's position and starts its fade.
    void SpawnTrailPart();

    void onStart() override;
    void onFrame() override;

private:
    static void CopySpriteRenderer(engine::SpriteRenderer& copy, const engine::SpriteRenderer& source);
    engine::Routine FadeTrailPart(engine::Ref<engine::SpriteRenderer> trailPartRenderer);
};

}  // namespace game
