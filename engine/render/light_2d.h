// Light2D: a global or point light of the simple light pass over sprites.
#pragma once

#include "engine/core/component.h"
#include "engine/render/draw_list.h"

namespace engine {

/// While at least one light is enabled, each sprite is tinted by the light reaching its centre:
/// the sum of global lights and of point lights fading linearly to nothing at their radius.
class Light2D : public Component {
public:
    LightType lightType = LightType::Point;
    Color color = Color::white();
    float intensity = 1;
    /// Reach of a point light in world units.
    float radius = 5;
};

}  // namespace engine
