#include "game/effects/shadow_facing.h"

#include <cmath>

#include "engine/core/transform.h"

namespace game::shadow_facing {

namespace {
/// Where the light counts as straight ahead along one axis.
constexpr float kAxisBand = 0.35f;
}  // namespace

engine::Vec2 reflected(engine::Vec2 m) {
    return (m - 2 * dot(m, m) * m).normalized();
}

engine::Vec2 turned45(engine::Vec2 v) {
    constexpr double c = 0.7071067811865476;
    constexpr double s = 0.7071067811865475;
    double x = v.x, y = v.y;
    return {static_cast<float>(x * c - y * s), static_cast<float>(x * s + y * c)};
}

engine::Vec2 lightDirection(const engine::Transform& character, engine::Vec3 zonePosition) {
    engine::Vec3 local = character.inverseTransformPoint(zonePosition).normalized();
    return {local.x, local.y};
}

std::optional<engine::Vec2> shadowFacing(engine::Vec2 m, engine::Vec2 d) {
    // Each row that holds overwrites the one before; rows 1 and 2 hold together only near the
    // character, where row 2 decides.
    std::optional<engine::Vec2> out;
    const engine::Vec2 r = reflected(m);
    if (-kAxisBand < d.x && d.x < kAxisBand) out = engine::Vec2{d.y > 0 ? r.x : -r.x, r.y};
    if (-kAxisBand < d.y && d.y < kAxisBand) out = engine::Vec2{d.x < 0 ? r.y : -r.y, r.x};
    if (d.x > kAxisBand && d.y > kAxisBand) {
        engine::Vec2 q = turned45({m.x, m.y});
        out = engine::Vec2{-q.x, q.y};
    }
    if (d.x < -kAxisBand && d.y > kAxisBand) out = turned45({-m.x, m.y});
    if (d.x < -kAxisBand && d.y < -kAxisBand) out = turned45({m.x, m.y});
    if (d.x > kAxisBand && d.y < -kAxisBand) {
        engine::Vec2 q = turned45({-m.x, m.y});
        out = engine::Vec2{-q.x, q.y};
    }
    return out;
}

}  // namespace game::shadow_facing
