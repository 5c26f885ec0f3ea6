/*
 * Builds small canvases on an 800 x 600 screen, runs a layout pass and compares the children's
 * screen rectangles with sums worked out by hand. One test lets the group size its children, the
 * other lets it only place them. Positions are read after layout(), since that pass is what
 * applies the group.
 */
#include <gtest/gtest.h>

#include "engine/ui/layout_group.h"
#include "ui_fixture.h"

using namespace engine;

namespace {
// Corner 0 is the lower left and corner 2 the upper right, so y grows upwards and a top edge is y
// + height.
Rect screenRect(RectBox& b) {
    auto c = b.worldCorners();
    return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
}
}  // namespace

TEST(LayoutGroups, VerticalStackWithPreferredAndFlexibleSizes) {
    uitest::UiWorld w({800, 600});
    Canvas* canvas = w.canvas();
    RectBox* panel = w.box(canvas->gameObject(), "Panel", {0, 0}, {200, 300});  // 300..500 x 150..450
    auto* g = panel->gameObject().addComponent<VerticalLayoutGroup>();
    g->paddingTop = 10;
    g->paddingLeft = 5;
    g->paddingRight = 5;
    g->spacing = 10;
    // With expansion off, only B's flexible height claims the spare room and A stays at 40.
    g->forceExpandHeight = false;
    RectBox* a = w.box(panel->gameObject(), "A", {0, 0}, {50, 40});
    RectBox* b = w.box(panel->gameObject(), "B", {0, 0}, {50, 40});
    auto* e = b->gameObject().addComponent<LayoutElement>();
    e->preferredHeight = 60;
    e->flexibleHeight = 1;  // takes the room left: 300 - 10 - 40 - 10 - 60 = 180 more
    RectBox* hidden = w.box(panel->gameObject(), "Hidden", {0, 0}, {50, 40});
    // An inactive child must cost neither height nor spacing; if it counted, B would end up 50
    // shorter, at 190.
    hidden->gameObject().setActive(false);
    w.layout();
    Rect ra = screenRect(*a), rb = screenRect(*b);
    // Left edge 300 + 5 padding; the width is 200 - 5 - 5, replacing A's own 50.
    EXPECT_NEAR(ra.x, 305, 1e-3);
    EXPECT_NEAR(ra.width, 190, 1e-3);
    EXPECT_NEAR(ra.y + ra.height, 440, 1e-3);
    EXPECT_NEAR(ra.height, 40, 1e-3);
    EXPECT_NEAR(rb.y + rb.height, 390, 1e-3);
    EXPECT_NEAR(rb.height, 240, 1e-3);
}

TEST(LayoutGroups, HorizontalWithoutSizeControlOnlyPlaces) {
    uitest::UiWorld w({800, 600});
    Canvas* canvas = w.canvas();
    RectBox* row = w.box(canvas->gameObject(), "Row", {0, 0}, {400, 100});  // 200..600 x 250..350
    auto* g = row->gameObject().addComponent<HorizontalLayoutGroup>();
    g->controlChildWidth = g->controlChildHeight = false;
    g->spacing = 20;
    RectBox* a = w.box(row->gameObject(), "A", {0, 0}, {50, 30});
    RectBox* b = w.box(row->gameObject(), "B", {0, 0}, {70, 30});
    w.layout();
    EXPECT_NEAR(screenRect(*a).x, 200, 1e-3);
    // 200 + A's width 50 + spacing 20.
    EXPECT_NEAR(screenRect(*b).x, 270, 1e-3);
    EXPECT_NEAR(screenRect(*b).width, 70, 1e-3);
    EXPECT_NEAR(screenRect(*b).y + screenRect(*b).height, 350, 1e-3);
    // A child added at run time joins on the next layout.
    RectBox* c = w.box(row->gameObject(), "C", {0, 0}, {10, 10});
    w.layout();
    EXPECT_NEAR(screenRect(*c).x, 360, 1e-3);
}
