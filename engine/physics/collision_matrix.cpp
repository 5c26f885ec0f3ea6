/*
 * Edits the symmetric layer table: both layers' rows change together, so the order of the two
 * layers makes no difference to collides.
 */
#include "engine/physics/collision_matrix.h"

#include "engine/core/log.h"

namespace engine {

void CollisionMatrix::setCollides(int a, int b, bool collides) {
    if (a < 0 || a >= kLayerCount || b < 0 || b >= kLayerCount) {
        Log::error("CollisionMatrix: layers {} and {} must both lie in 0..31", a, b);
        return;
    }
    if (collides) {
        // For layers 3 and 5, row 3 gains bit 5 and row 5 gains bit 3.
        rows_[a] |= layerBit(b);
        rows_[b] |= layerBit(a);
    } else {
        rows_[a] &= ~layerBit(b);
        rows_[b] &= ~layerBit(a);
    }
}

}  // namespace engine
