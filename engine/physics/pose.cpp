/*
 * Reads the angle of a rotation about z and sets it by turning the rotation further.
 */
#include "engine/physics/pose.h"

#include <cmath>

namespace engine {

float zAngleOf(Quat q) {
    float x = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
    float y = 2.0f * (q.x * q.y + q.w * q.z);
    return std::atan2(y, x);
}

Quat withZAngle(Quat current, float radians) {
    bool finite = std::isfinite(current.x) && std::isfinite(current.y) &&
                  std::isfinite(current.z) && std::isfinite(current.w);
    if (!finite || (std::fabs(current.x) < 1e-7f && std::fabs(current.y) < 1e-7f))
        return Quat::angleAxis(radians * kRad2Deg, {0, 0, 1});
    // A turn about world z shifts the projected x axis by the same angle, so adding the difference
    // lands on `radians`.
    float turn = radians - zAngleOf(current);
    return (Quat::angleAxis(turn * kRad2Deg, {0, 0, 1}) * current).normalized();
}

}  // namespace engine
