/*
 * Ages, moves and emits particles, then lists each live one as a sprite draw.
 */
#include "engine/render/particle_system.h"

#include <cmath>

namespace engine {

void ParticleSystem::stop(bool clearParticles) {
    playing_ = false;
    // Drops the saved fraction, so a later play() counts from zero.
    pending_ = 0;
    if (clearParticles) particles_.clear();
}

void ParticleSystem::simulate(float dt, Vec2 origin, float rotationZ, Random& random) {
    if (!(dt > 0) || !std::isfinite(dt)) return;
    for (auto& p : particles_) {
        p.age += dt;
        p.position += p.velocity * dt;
    }
    // Expired particles leave before emission, which frees their places under maxParticles in the
    // same step.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!playing_) return;
    // Fractions carry over between steps: rate 10 with dt 0.25 adds 2.5, so two particles are due
    // and 0.5 waits.
    pending_ += std::max(0.0f, std::isfinite(rate) ? rate : 0.0f) * dt;
    Vec2 dir = direction.normalized();
    if (dir == Vec2{}) dir = {0, 1};
    // The angle runs counter-clockwise from +x: direction (0, 1) is 90 degrees, and a rotation of
    // 90 turns it to 180, pointing left.
    float base = std::atan2(dir.y, dir.x) + rotationZ * kDeg2Rad;
    while (pending_ >= 1.0f) {
        pending_ -= 1.0f;
        // A full system still uses up what is due, so no burst follows when room appears.
        if (static_cast<int>(particles_.size()) >= maxParticles) continue;
        float a = base + random.range(-spreadDegrees, spreadDegrees) * kDeg2Rad;
        Particle p;
        p.position = origin;
        p.velocity = Vec2{std::cos(a), std::sin(a)} * speed;
        p.lifetime = lifetime > 0 ? lifetime : 0.0f;
        p.color = startColor;
        p.size = size;
        if (p.lifetime > 0) particles_.push_back(p);
    }
}

void ParticleSystem::appendDraws(std::vector<SpriteDraw>& out, const Sprite& sprite, int layerRank,
                                 int order, float z) const {
    Vec2 s = sprite.size();
    for (const auto& p : particles_) {
        SpriteDraw d;
        d.sprite = &sprite;
        // Scales the sprite to the particle's size: 0.1 over a sprite 2 units wide gives 0.05. An
        // empty side gives 0, avoiding a division by zero.
        float kx = s.x > 0 ? p.size / s.x : 0, ky = s.y > 0 ? p.size / s.y : 0;
        d.transform = Affine2::trs({p.position.x, p.position.y, z}, 0, {kx, ky});
        d.color = p.color;
        d.layerRank = layerRank;
        d.order = order;
        d.sortPoint = {p.position.x, p.position.y, z};
        out.push_back(d);
    }
}

const std::shared_ptr<Sprite>& defaultParticleSprite() {
    static const std::shared_ptr<Sprite> sprite = [] {
        auto texture = Texture::fromImage(Image(4, 4, Color32{255, 255, 255, 255}), "particle");
        return Sprite::wholeTexture(texture, pivots::center, 4.0f, "particle");
    }();
    return sprite;
}

}  // namespace engine
