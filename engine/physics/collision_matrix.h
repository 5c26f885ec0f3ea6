// CollisionMatrix: which object layers collide with which (and see each other's triggers).
#pragma once

#include <array>
#include <cstdint>

#include "engine/physics/physics_types.h"

namespace engine {

class CollisionMatrix {
public:
    /// Every layer collides with every layer.
    CollisionMatrix() { rows_.fill(kAllLayers); }

    /// Sets whether layers a and b collide (symmetric); an out-of-range layer is logged and
    /// ignored.
    void setCollides(int a, int b, bool collides);
    /// True when colliders on layers a and b interact; a layer outside 0..31 reads as 0.
    bool collides(int a, int b) const { return (rows_[index(a)] >> index(b)) & 1u; }
    /// The layers that layer a collides with.
    LayerMask maskOf(int a) const { return rows_[index(a)]; }

    /// The layer used for an object layer outside 0..31.
    static int index(int layer) { return layer >= 0 && layer < kLayerCount ? layer : 0; }

private:
    std::array<LayerMask, kLayerCount> rows_;
};

}  // namespace engine
