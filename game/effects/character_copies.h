// What the shadow and reflection zones share when they make and drive sprite copies of a
// character: the character animation parameters, the sprite library set-up, plane distances.
#pragma once

#include <string>

#include "engine/animation/parameter.h"
#include "engine/core/math.h"

namespace engine {
class AnimationController;
class Collider;
class SceneObject;
}  // namespace engine

namespace game::character_copy {

inline constexpr int kMoveX = engine::animationHash("moveX");
inline constexpr int kMoveY = engine::animationHash("moveY");
inline constexpr int kMoving = engine::animationHash("moving");
inline constexpr int kDash = engine::animationHash("Dash");

/// The smallest fade or stretch distance: a zone set to 0 (or less) divides by this instead.
inline constexpr float kMinRange = 0.0001f;
inline float fadeRange(float maxDistance) {
    return maxDistance >= kMinRange ? maxDistance : kMinRange;
}

/// Distance over x and y only.
inline float planeDistance(engine::Vec3 a, engine::Vec3 b) {
    return engine::distance(engine::Vec2{a.x, a.y}, engine::Vec2{b.x, b.y});
}

/// A new top-level object made a child of `parent` keeping its world pose (identity), so its
/// world position, rotation and scale can then be set as the caller wants.
engine::SceneObject& makeChildKeepingWorld(engine::SceneObject& parent, const std::string& name);

/// When `source` carries a sprite library: gives `copy` a library with the same asset, a
/// resolver with nothing chosen, then copies the source library's entries into the new one.
void copySpriteLibrary(const engine::SceneObject& source, engine::SceneObject& copy);

/// Copies the playback speed, "moving" and, for a character tagged "Player", "Dash".
void followSpeedAndFlags(const engine::AnimationController& source,
                         engine::AnimationController& copy, bool isPlayer);

/// Writes the facing parameters "moveX" and "moveY".
void setFacing(engine::AnimationController& copy, engine::Vec2 facing);
/// Reads the facing parameters "moveX" and "moveY".
engine::Vec2 facing(const engine::AnimationController& source);

}  // namespace game::character_copy
