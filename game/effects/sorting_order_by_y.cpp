#include "game/effects/sorting_order_by_y.h"

#include <limits>

#include "engine/core/math.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"

namespace game {

void SortingOrderByY::onStart() { spriteRenderer = getComponent<engine::SpriteRenderer>(); }

void SortingOrderByY::onFrame() {
    engine::SpriteRenderer* sprite = spriteRenderer.get();
    if (!sprite) return;
    const int v = engine::toIntSafe(transform().position().y * 10);
    // The lowest int has no negation; its neighbour is as far in front as an order goes.
    const int order = v == std::numeric_limits<int>::min() ? std::numeric_limits<int>::max() : -v;
    sortingOrder = order;
    sprite->sortingOrder = order;
}

}  // namespace game
