/*
 * Feeds a ParticleSystem from the component's public settings and its object's transform, then
 * turns the live particles into sprite draws.
 */
#include "engine/render/particle_emitter.h"

#include "engine/core/scene_object.h"
#include "engine/render/sorting_layers.h"

namespace engine {

void ParticleEmitter::onCreate() {
    if (playOnAwake) system_.play();
}

void ParticleEmitter::onFrame() {
    // Copied before simulate(), so a changed setting already applies to particles emitted this
    // frame.
    system_.startColor = startColor;
    system_.rate = rate;
    system_.lifetime = lifetime;
    system_.speed = speed;
    system_.size = size;
    system_.direction = direction;
    system_.spreadDegrees = spreadDegrees;
    system_.maxParticles = maxParticles;
    Vec3 p = transform().position();
    system_.simulate(time().deltaTime, {p.x, p.y}, transform().eulerAngles().z, random_);
}

void ParticleEmitter::appendDraws(std::vector<SpriteDraw>& out) const {
    // The draws point at this sprite, so it must outlive their use.
    const Sprite& s = sprite ? *sprite : *defaultParticleSprite();
    float z = transform().position().z;
    system_.appendDraws(out, s, SortingLayers::project().rankOf(sortingLayerId), sortingOrder, z);
}

}  // namespace engine
