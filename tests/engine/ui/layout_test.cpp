/*
 * Checks how canvas scale, anchors and parent sizes turn into corner positions, and how screen
 * points convert back into a box's local space. The tests set up a UiWorld, change boxes or the
 * canvas, call layout() and compare the results with hand-computed pixels. Conversions are covered
 * for overlay, camera and world canvases, including planes that cannot be hit.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ui_fixture.h"

using namespace engine;

namespace {

// Failures are reported from inside this helper, so table loops need a trace or message to tell
// which row failed.
void expectNear(Vec2 a, Vec2 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
}

}  // namespace

TEST(CanvasScaler, ScaleFactorTable) {
    struct Case {
        CanvasScaleMode mode;
        ScreenMatchMode match;
        float matchValue;
        Vec2 screen;
        float expected;
    };
    // With the 800 x 600 reference, a 1600 x 600 screen has ratios 2 and 1: match value 0 takes
    // the width, 1 the height, Expand the smaller and Shrink the larger.
    const Case cases[] = {
        {CanvasScaleMode::ConstantPixelSize, ScreenMatchMode::MatchWidthOrHeight, 0, {1920, 1080}, 1.5f},
        {CanvasScaleMode::ScaleWithScreenSize, ScreenMatchMode::MatchWidthOrHeight, 0, {1600, 600}, 2.0f},
        {CanvasScaleMode::ScaleWithScreenSize, ScreenMatchMode::MatchWidthOrHeight, 1, {1600, 600}, 1.0f},
        // Half way between width (x4) and height (x1) in log space: x2.
        {CanvasScaleMode::ScaleWithScreenSize, ScreenMatchMode::MatchWidthOrHeight, 0.5f, {3200, 600}, 2.0f},
        {CanvasScaleMode::ScaleWithScreenSize, ScreenMatchMode::Expand, 0, {1600, 600}, 1.0f},
        {CanvasScaleMode::ScaleWithScreenSize, ScreenMatchMode::Shrink, 0, {1600, 600}, 2.0f},
        // A minimised window never gives zero or NaN.
        {CanvasScaleMode::ScaleWithScreenSize, ScreenMatchMode::MatchWidthOrHeight, 0, {0, 0}, 1.0f / 800},
    };
    for (const Case& c : cases) {
        // The 1.5 is passed for every row, but only the constant pixel size row expects it back;
        // the other modes derive their scale from the screen.
        float s = canvasScaleFactor(c.mode, 1.5f, {800, 600}, c.match, c.matchValue, c.screen);
        EXPECT_NEAR(s, c.expected, 1e-4f) << c.screen.x << "x" << c.screen.y;
    }
}

TEST(RectBoxLayout, AnchorAndScalerTableAtSeveralScreenSizes) {
    struct Case {
        PixelSize screen;
        Vec2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
        // Corners 0 and 2 of the box, already multiplied by the canvas scale.
        Vec2 lowerLeft, upperRight;  // expected screen pixels
    };
    // Reference 800 x 600, matching width: the scale is screen width / 800.
    const Case cases[] = {
        // Centred box, fixed size.
        {{800, 600}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {350, 275}, {450, 325}},
        {{1600, 1200}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {700, 550}, {900, 650}},
        // Top-right corner, pivot at its top-right, 10 units in.
        {{800, 600}, {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50}, {690, 540}, {790, 590}},
        {{1600, 900}, {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50}, {1380, 780}, {1580, 880}},
        // Stretched across the bottom with 20-unit margins, 40 high.
        {{800, 600}, {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {-40, 40}, {20, 0}, {780, 40}},
        {{1600, 1200}, {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {-40, 40}, {40, 0}, {1560, 80}},
        // Full stretch.
        {{1024, 768}, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0}, {1024, 768}},
    };
    // Worked row: at 1600 x 900 the scale is 2, so the 10-unit inset puts the pivot at (1580,
    // 880), and the 100 x 50 size becomes 200 x 100 pixels, with the lower left at (1380, 780). On
    // a stretched axis the size delta is added to the anchor span: 800 - 40 = 760 units wide.
    for (const Case& c : cases) {
        uitest::UiWorld w(c.screen);
        Canvas* canvas = w.canvas();
        canvas->scaleMode = CanvasScaleMode::ScaleWithScreenSize;
        canvas->referenceResolution = {800, 600};
        // Position and size here are placeholders; the setters below replace them with the row's
        // values.
        RectBox* b = w.box(canvas->gameObject(), "Box", {0, 0}, {0, 0});
        b->setAnchors(c.anchorMin, c.anchorMax);
        b->setPivot(c.pivot);
        b->setSizeDelta(c.sizeDelta);
        b->setAnchoredPosition(c.anchored);
        w.layout();
        auto corners = b->worldCorners();
        SCOPED_TRACE(testing::Message() << c.screen.width << "x" << c.screen.height);
        expectNear({corners[0].x, corners[0].y}, c.lowerLeft);
        expectNear({corners[2].x, corners[2].y}, c.upperRight);
    }
}

TEST(RectBoxLayout, ParentResizeCarriesThroughAndTransformMovesAreKept) {
    uitest::UiWorld w({800, 600});
    Canvas* canvas = w.canvas();
    RectBox* b = w.box(canvas->gameObject(), "Marker", {0, 0}, {10, 10});
    b->setAnchors({1, 1}, {1, 1});
    w.layout();
    // Both anchors sit on the parent's top-right corner and the offset is zero, so the marker
    // lands on that corner.
    expectNear({b->transform().position().x, b->transform().position().y}, {800, 600});
    // A mover walks the marker through its transform.
    b->transform().setPosition({700, 500, 0});
    // The move shows up in the anchored position without another layout: 700 - 800 and 500 - 600.
    expectNear(b->anchoredPosition(), {-100, -100});
    // The corner moves to (1000, 700), and the kept offset of -100 on both axes gives (900, 600).
    // If the move were not carried into the offset, the layout would put the marker back on the
    // corner.
    Screen::setSize({1000, 700});
    w.layout();
    expectNear({b->transform().position().x, b->transform().position().y}, {900, 600});
    expectNear(b->anchoredPosition(), {-100, -100});
}

TEST(RectBoxLayout, AnObjectPlacedAtAWorldPositionStaysThereThroughLaterLayouts) {
    uitest::UiWorld w({800, 600});
    Canvas* canvas = w.canvas();
    // A scale other than 1 makes any mix-up of canvas units and world positions show.
    canvas->scaleFactor = 2;
    // The canvas has never been laid out, and the panel's object has never been active.
    SceneObject& holder = w.scene->createObject("Holder", &canvas->gameObject());
    holder.setActive(false);
    RectBox* holderBox = holder.addComponent<RectBox>();
    // Stretched with no size delta, the holder takes its size from the canvas, so the panel's
    // anchor point depends on a parent chain that no layout has resolved yet.
    holderBox->setAnchors({0, 0}, {1, 1});
    holderBox->setSizeDelta({0, 0});
    RectBox* panel = w.box(holder, "Panel", {30, 40}, {100, 50});
    // Overrides the {30, 40} offset given above, while the holder is still inactive.
    placeAtWorldPosition(panel->gameObject(), {250, 120, 5});
    holder.setActive(true);
    w.layout();
    // The second pass catches a position that holds once and then drifts.
    w.layout();
    Vec3 at = panel->transform().position();
    expectNear({at.x, at.y}, {250, 120});
    EXPECT_NEAR(at.z, 5, 1e-4f);
}

TEST(RectBoxConversion, OverlayCanvasGivesLocalPointsInsideAndOutside) {
    uitest::UiWorld w({800, 600});
    Canvas* canvas = w.canvas();
    canvas->scaleFactor = 2;
    RectBox* b = w.box(canvas->gameObject(), "Box", {50, 0}, {100, 100});
    w.layout();
    struct Case {
        Vec2 screen;
        Vec2 local;
        bool inside;
    };
    // Box centre is at canvas (50, 0), screen (400 + 100, 300).
    const Case cases[] = {{{500, 300}, {0, 0}, true},
                          {{580, 380}, {40, 40}, true},
                          {{700, 300}, {100, 0}, false},
                          {{0, 0}, {-250, -150}, false}};
    for (const Case& c : cases) {
        // Sentinel values prove that the call writes its result. It succeeds for points outside
        // the box too; containment is a separate question.
        Vec2 local{123, 456};
        ASSERT_TRUE(screenPointToLocalPoint(*b, c.screen, nullptr, local));
        // Pixels are halved by the scale: (580 - 500) / 2 = 40, within the half width of 50, while
        // (700 - 500) / 2 = 100 is outside it.
        expectNear(local, c.local);
        EXPECT_EQ(rectangleContainsScreenPoint(*b, c.screen, nullptr), c.inside);
    }
}

TEST(RectBoxConversion, CameraCanvasAndEdgeOnFailure) {
    uitest::UiWorld w({800, 600});
    Canvas* canvas = w.canvas();
    canvas->renderMode = CanvasRenderMode::Camera;
    // An off-centre camera makes the test fail if the conversion ignores the camera's position.
    canvas->worldCamera.position = {3, -2, -10};
    // This is half the view height, so 10 world units span 600 pixels, 60 pixels to a unit.
    canvas->worldCamera.orthographicSize = 5;
    RectBox* b = w.box(canvas->gameObject(), "Box", {100, 0}, {50, 50});
    w.layout();
    // The canvas covers the view: 800 x 600 units over 10 world units high.
    expectNear(canvas->box().size(), {800, 600});
    Vec2 local;
    // The box lies 100 canvas units right of the view centre at one pixel per unit, hence x = 400
    // + 100.
    ASSERT_TRUE(screenPointToLocalPoint(*b, {500, 300}, canvas->eventCamera(), local));
    expectNear(local, {0, 0});
    ASSERT_TRUE(screenPointToLocalPoint(*b, {400, 300}, canvas->eventCamera(), local));
    expectNear(local, {-100, 0});
    // The opposite direction: the box's world position must project to the pixel that gave local
    // (0, 0).
    Vec2 world = worldToScreenPixels(b->transform().position(), canvas->eventCamera());
    expectNear(world, {500, 300});

    // A world canvas turned edge-on to the camera cannot take the point.
    Canvas* side = w.canvas("Side");
    side->renderMode = CanvasRenderMode::World;
    // A quarter turn about y puts the view direction inside the canvas plane, so the pointer's ray
    // runs parallel to it and never crosses.
    side->transform().setEulerAngles({0, 90, 0});
    w.layout();
    Vec2 untouched{7, 7};
    EXPECT_FALSE(screenPointToLocalPoint(side->box(), {400, 300}, &side->worldCamera, untouched));
    // On failure the output keeps the caller's value.
    expectNear(untouched, {7, 7});
    // Collapsed to zero scale: no plane either.
    side->transform().setEulerAngles({0, 0, 0});
    // The rotation is reset first, so the zero x scale alone makes the conversion fail.
    side->transform().setLocalScale({0, 1, 1});
    EXPECT_FALSE(screenPointToLocalPoint(side->box(), {400, 300}, &side->worldCamera, untouched));
}
