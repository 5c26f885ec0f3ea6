// LayoutElement and the vertical / horizontal layout groups that stack a UI object's children.
#pragma once

#include "engine/ui/layout_controller.h"

namespace engine {

/// Sizes a child asks of its layout group; a negative value means "not set" (the child's own
/// size stands for its preferred size, and it does not stretch).
class LayoutElement : public Component {
public:
    bool ignoreLayout = false;
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;
};

/// Stacks the active children top to bottom (vertical) or left to right (horizontal) inside
/// the padding, `spacing` apart. With `controlChildSize` on an axis the group sets the
/// children's sizes: preferred sizes (at least the minimums) plus a share of the room left,
/// split by flexible weights (`forceExpand` gives every child weight 1); without it the
/// children keep their sizes and are only placed. Children's anchors become the top left.
class LayoutGroup : public LayoutController {
public:
    bool vertical = true;
    float paddingLeft = 0, paddingRight = 0, paddingTop = 0, paddingBottom = 0;
    float spacing = 0;
    bool controlChildWidth = true, controlChildHeight = true;
    bool forceExpandWidth = true, forceExpandHeight = true;

    void arrangeChildren() override;
};

/// A layout group stacking top to bottom.
class VerticalLayoutGroup : public LayoutGroup {
public:
    VerticalLayoutGroup() { vertical = true; }
};
/// A layout group stacking left to right.
class HorizontalLayoutGroup : public LayoutGroup {
public:
    HorizontalLayoutGroup() { vertical = false; }
};

}  // namespace engine
