// The 2D part of a 3D rotation: the angle about z that Box2D bodies use, read and written
// without losing any tilt about x or y the object carries.
#pragma once

#include "engine/core/math.h"

namespace engine {

/// Angle in radians of the rotated x axis in the xy plane.
float zAngleOf(Quat q);
/// `current` turned about the world z axis so that zAngleOf gives `radians`.
Quat withZAngle(Quat current, float radians);

}  // namespace engine
