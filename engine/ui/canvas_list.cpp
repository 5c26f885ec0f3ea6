/*
 * Maintains one sorted vector of canvas pointers per scene, created on first request and stored
 * among the scene's services. The list does not own the canvases, so each must be removed before
 * it goes away.
 */
#include "engine/ui/canvas_list.h"

#include <algorithm>
#include <memory>

#include "engine/core/scene.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

// Creation order: the order a search of the scene's objects finds them in.
bool createdBefore(const Canvas* a, const Canvas* b) {
    uint64_t oa = a->gameObject().instanceId(), ob = b->gameObject().instanceId();
    // Two canvases on one object are told apart by their own ids, which keeps the order definite.
    return oa != ob ? oa < ob : a->instanceId() < b->instanceId();
}

}  // namespace

CanvasList& CanvasList::of(Scene& scene) {
    if (auto* list = scene.services().get<CanvasList>()) return *list;
    return scene.services().own(std::make_shared<CanvasList>());
}

void CanvasList::add(Canvas& canvas) {
    // Adding a canvas twice has no effect; the binary search below relies on the vector already
    // being sorted.
    if (std::find(canvases_.begin(), canvases_.end(), &canvas) != canvases_.end()) return;
    auto at = std::upper_bound(canvases_.begin(), canvases_.end(), &canvas, createdBefore);
    canvases_.insert(at, &canvas);
}

void CanvasList::remove(Canvas& canvas) {
    canvases_.erase(std::remove(canvases_.begin(), canvases_.end(), &canvas), canvases_.end());
}

}  // namespace engine
