/*
 * Stacks a parent's children along one axis in two passes. The first gathers each active child's
 * minimum, preferred and flexible sizes from its RectBox and optional LayoutElement. The second
 * shares out the spare room and writes each child's anchors, size and position. Width and height
 * sit in two-element arrays indexed by axis, so the same code serves both directions.
 */
#include "engine/ui/layout_group.h"

#include <algorithm>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/ui/rect_box.h"

namespace engine {

namespace {
struct Item {
    RectBox* box;
    float min[2], preferred[2], flexible[2];
};

// Zero counts as set; only negative values fall back.
float pick(float set, float fallback) { return set >= 0 ? set : fallback; }
}  // namespace

void LayoutGroup::arrangeChildren() {
    auto* own = gameObject().getComponent<RectBox>();
    if (!own) return;
    std::vector<Item> items;
    for (Transform* t : transform().children()) {
        SceneObject& child = t->gameObject();
        if (!child.activeInHierarchy()) continue;
        auto* box = child.getComponent<RectBox>();
        if (!box) continue;
        auto* e = child.getComponent<LayoutElement>();
        // A disabled LayoutElement is treated as absent, so its ignoreLayout has no effect either.
        if (e && e->isActiveAndEnabled() && e->ignoreLayout) continue;
        bool use = e && e->isActiveAndEnabled();
        Vec2 size = box->size();
        Item item{box, {}, {}, {}};
        float sets[2][3] = {{use ? e->minWidth : -1, use ? e->preferredWidth : -1, use ? e->flexibleWidth : -1},
                            {use ? e->minHeight : -1, use ? e->preferredHeight : -1, use ? e->flexibleHeight : -1}};
        float own2[2] = {size.x, size.y};
        bool force[2] = {forceExpandWidth, forceExpandHeight};
        for (int a = 0; a < 2; ++a) {
            item.min[a] = std::max(0.0f, pick(sets[a][0], 0));
            item.preferred[a] = std::max(item.min[a], pick(sets[a][1], own2[a]));
            // Forced expansion raises a weight to at least 1; a larger weight such as 3 stays.
            item.flexible[a] = std::max(pick(sets[a][2], 0.0f), force[a] ? 1.0f : 0.0f);
        }
        items.push_back(item);
    }
    if (items.empty()) return;
    Vec2 area = own->size();
    float inner[2] = {area.x - paddingLeft - paddingRight, area.y - paddingTop - paddingBottom};
    bool control[2] = {controlChildWidth, controlChildHeight};
    int main = vertical ? 1 : 0, cross = 1 - main;

    float used = spacing * float(items.size() - 1), weights = 0;
    for (auto& it : items) {
        used += it.preferred[main];
        weights += it.flexible[main];
    }
    // Clamped at zero, so children that overflow keep their preferred sizes instead of shrinking.
    // With 200 inside, spacing 10, two preferred sizes of 50 and weights 1 and 3, extra is 90 and
    // the sizes become 72.5 and 117.5.
    float extra = std::max(0.0f, inner[main] - used);
    float offset = 0;
    Rect r = own->rect();
    for (auto& it : items) {
        float size[2];
        // Read before the anchors change below, since a stretched child's size depends on them.
        Vec2 current = it.box->size();
        float cur[2] = {current.x, current.y};
        size[main] = control[main] ? it.preferred[main] + (weights > 0 ? extra * it.flexible[main] / weights : 0)
                                   : cur[main];
        size[cross] = control[cross]
                          ? (it.flexible[cross] > 0 ? std::max(inner[cross], it.min[cross]) : it.preferred[cross])
                          : cur[cross];
        // Top-left anchors: the parent's top-left corner is the reference point.
        it.box->setAnchors({0, 1}, {0, 1});
        it.box->setSizeDelta({size[0], size[1]});
        Vec2 pivot = it.box->pivot();
        float x = paddingLeft + (main == 0 ? offset : 0);
        float yDown = paddingTop + (main == 1 ? offset : 0);
        // Local y points up, hence the minus. A centred pivot on a 100 by 40 child, 10 down with
        // no left padding, lands at (50, -30).
        it.box->setAnchoredPosition({x + pivot.x * size[0], -(yDown + (1 - pivot.y) * size[1])});
        offset += size[main] + spacing;
    }
    (void)r;
}

}  // namespace engine
