// Particles: a stream of small sprites emitted at a rate, moving straight, living a set time.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/render/draw_list.h"

namespace engine {

struct Particle {
    Vec2 position;
    Vec2 velocity;
    float age = 0;
    float lifetime = 1;
    Color color = Color::white();
    float size = 0.1f;
};

/// The simulation behind a particle emitter. Particles live in world space: moving the emitter
/// does not drag the ones already out.
class ParticleSystem {
public:
    /// Colour given to each particle as it is emitted.
    Color startColor = Color::white();
    /// Particles per second while playing.
    float rate = 10;
    /// Seconds each particle lives.
    float lifetime = 1;
    /// Units per second along the emission direction.
    float speed = 2;
    /// Width and height of a particle in world units.
    float size = 0.1f;
    /// Emission direction in the emitter's space, and the half-angle of the cone around it.
    Vec2 direction{0, 1};
    float spreadDegrees = 10;
    int maxParticles = 1000;

    /// Starts emitting (a no-op while playing).
    void play() { playing_ = true; }
    /// Stops emitting; particles already out live on unless `clear` is set.
    void stop(bool clear = false);
    bool isPlaying() const { return playing_; }
    /// Removes every live particle.
    void clear() { particles_.clear(); }

    /// Advances by dt seconds: ages and moves particles, then emits from `origin` while playing.
    void simulate(float dt, Vec2 origin, float rotationZ, Random& random);
    const std::vector<Particle>& particles() const { return particles_; }

    /// Adds one draw per live particle, using `sprite` scaled to the particle's size.
    void appendDraws(std::vector<SpriteDraw>& out, const Sprite& sprite, int layerRank, int order,
                     float z) const;

private:
    bool playing_ = false;
    float pending_ = 0;
    std::vector<Particle> particles_;
};

/// A 4 x 4 white square, one unit wide, drawn for particles that name no sprite.
const std::shared_ptr<Sprite>& defaultParticleSprite();

}  // namespace engine
