/*
 * Copies the first child's height into the layout element on each counted frame, then switches
 * itself off until Activate is called again.
 */
#include "game/ui/adjust_min_layout_height.h"

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_box.h"

namespace game {

void AdjustMinLayoutHeight::Activate() {
    setEnabled(true);
    framesLeft = 3;
}

void AdjustMinLayoutHeight::onFrame() {
    engine::Transform* first = transform().childCount() > 0 ? transform().child(0) : nullptr;
    auto* childBox = first ? first->gameObject().getComponent<engine::RectBox>() : nullptr;
    auto* element = getComponent<engine::LayoutElement>();
    // Leaving before the countdown keeps the budget intact: with framesLeft at 3, only frames that
    // really copy a height take it to 2, 1 and 0.
    if (!childBox || !element) return;
    element->minHeight = childBox->size().y;
    if (--framesLeft <= 0) setEnabled(false);
}

}  // namespace game
