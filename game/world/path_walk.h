// Shared pieces of the waypoint movers: a point's world target, the arrival test, the step
// toward a target and playing a point's dialogue sequence.
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {
class Component;
class Transform;
}  // namespace engine

namespace game::path_walk {

/// The movers' arrival distance (in x and y).
constexpr float kArrivalDistance = 0.01f;

/// Sets `target` to point `index` of `points` in the world space of `carrier`; leaves it as it
/// was when the index lies outside the list.
template <typename Point>
void computeTarget(const std::vector<Point>& points, int index, const engine::Transform& carrier,
                   engine::Vec3& target);

/// Distance in x and y between the hero and a target.
float planarDistance(const engine::Transform& hero, engine::Vec3 target);

/// Moves the hero's x and y toward the target by at most `maxStep` (landing on it when closer);
/// its world z becomes 0.
void stepToward(engine::Transform& hero, engine::Vec3 target, float maxStep);

/// Plays `command` as a dialogue sequence of its own (no speaker, no listener). Without the
/// dialogue layer it logs a warning naming `owner`.
void playSequence(engine::Component& owner, const std::string& command);

/// Sends the sequence message "go"; without the dialogue layer it logs a warning naming `owner`.
void sendGo(engine::Component& owner);

}  // namespace game::path_walk

#include "engine/core/transform.h"

template <typename Point>
void game::path_walk::computeTarget(const std::vector<Point>& points, int index,
                                    const engine::Transform& carrier, engine::Vec3& target) {
    if (index < 0 || index >= static_cast<int>(points.size())) return;
    target = carrier.transformPoint(points[static_cast<size_t>(index)].PathElementPosition);
}
