// ParticleEmitter: emits small sprites from its object while playing.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/core/random.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite.h"

namespace engine {

/// A particle stream drawn as small sprites on a sorting layer. Particles move in world space
/// and advance with scaled frame time; setting changes reach particles emitted afterwards.
class ParticleEmitter : public Component {
public:
    /// Colour each new particle starts with.
    Color startColor = Color::white();
    /// Particles per second while playing.
    float rate = 10;
    /// Seconds each particle lives.
    float lifetime = 1;
    /// Units per second.
    float speed = 2;
    /// Width and height of a particle in world units.
    float size = 0.1f;
    /// Emission direction in the object's space and the half-angle of the cone around it.
    Vec2 direction{0, 1};
    float spreadDegrees = 10;
    int maxParticles = 1000;
    /// Starts playing when the object is first created active.
    bool playOnAwake = true;
    /// Drawn for each particle; the default is a white square.
    std::shared_ptr<Sprite> sprite;
    int sortingLayerId = 0;
    int sortingOrder = 0;

    /// Starts emitting (a no-op while playing).
    void play() { system_.play(); }
    /// Stops emitting; particles already out live out their time.
    void stop() { system_.stop(); }
    bool isPlaying() const { return system_.isPlaying(); }
    /// Live particles.
    const std::vector<Particle>& particles() const { return system_.particles(); }

    void onCreate() override;
    void onFrame() override;
    /// Adds this emitter's particles to a frame's sprite draws.
    void appendDraws(std::vector<SpriteDraw>& out) const;

private:
    ParticleSystem system_;
    Random random_{0x5eed};  // its own source, so particles do not shift the game's draws
};

}  // namespace engine
