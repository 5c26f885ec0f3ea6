// Drink: one bottle of the cocktail glass, set in the scene's list.
#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/scene/field_codecs.h"

namespace game {

struct Drink {
    /// "Drink." + name is the dialogue variable it pours into.
    std::string name;
    /// Colour of the drink and of its particle stream.
    engine::Color color;
    /// Rate factor of the colour change.
    float colorChangeSpeed = 0;
    /// Volume units poured per second.
    float pourSpeed = 0;
};

}  // namespace game

namespace engine {

template <>
struct RecordSchema<game::Drink> {
    static auto fields() {
        using D = game::Drink;
        return std::make_tuple(recordField("name", &D::name), recordField("color", &D::color),
                               recordField("colorChangeSpeed", &D::colorChangeSpeed),
                               recordField("pourSpeed", &D::pourSpeed));
    }
};

}  // namespace engine
