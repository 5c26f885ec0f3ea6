// Camera conversions between world, viewport and screen points.
#include "engine/render/camera_view.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

// Each component is checked on its own with EXPECT, so one bad point reports every axis that is
// off and the test carries on. The same tolerance applies to z, which is a depth in view and
// screen points.
void expectNear(Vec3 a, Vec3 b, float tolerance, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, tolerance) << what;
    EXPECT_NEAR(a.y, b.y, tolerance) << what;
    EXPECT_NEAR(a.z, b.z, tolerance) << what;
}

// Rejects both NaN and infinity. It serves the cases where only a usable number is required.
bool finite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

TEST(CameraView, KnownPointsOnAWideScreen) {
    CameraView camera;
    // With the camera at z -10, a point on the plane z = 0 has depth 10, the third component
    // expected below.
    camera.position = {2, 1, -10};
    camera.orthographicSize = 5;
    const PixelSize screen{1920, 1080};
    // The centre of the view is the camera's position.
    expectNear(camera.worldToScreenPoint({2, 1, 0}, screen), {960, 540, 10}, 1e-3f, "centre");
    // The top edge is orthographicSize above it; the right edge is size x aspect to the side.
    expectNear(camera.worldToViewportPoint({2, 6, 0}, screen), {0.5f, 1, 10}, 1e-5f, "top");
    // Half the width is 5 x 16/9, about 8.89 units, so this point is exactly on the right edge.
    expectNear(camera.worldToViewportPoint({2 + 5 * 16.0f / 9.0f, 1, 0}, screen), {1, 0.5f, 10},
               1e-5f, "right");
    // The incoming z is a depth from the camera: -10 + 10.3 gives world z 0.3. Screen y starts at
    // the bottom, so y 0 maps to 1 - 5 = -4.
    expectNear(camera.screenToWorldPoint({0, 0, 10.3f}, screen), {2 - 5 * 16.0f / 9.0f, -4, 0.3f},
               1e-4f, "lower-left corner");
    Rect view = camera.worldRect(screen);
    EXPECT_NEAR(view.height, 10, 1e-5f);
    EXPECT_NEAR(view.width, 10 * 16.0f / 9.0f, 1e-4f);
}

TEST(CameraView, RoundTripsAtSeveralSizesAndAspects) {
    struct Case {
        PixelSize screen;
        float size;
        float rotation;
        Rect viewport;
    };
    // Screens with a zero side stay in the round trips, so whatever size stands in for them must
    // be the same in both directions.
    const Case cases[] = {
        {{1920, 1080}, 5, 0, {0, 0, 1, 1}},     {{1080, 2400}, 5.63f, 0, {0, 0, 1, 1}},
        {{800, 800}, 0.5f, 0, {0, 0, 1, 1}},    {{1280, 720}, 12, 30, {0, 0, 1, 1}},
        {{640, 480}, 3, 0, {0.5f, 0, 0.5f, 1}}, {{1, 1}, 5, 0, {0, 0, 1, 1}},
        {{0, 0}, 5, 0, {0, 0, 1, 1}},           {{1920, 0}, 5, 0, {0, 0, 1, 1}},
        {{0, 1080}, 5, 45, {0, 0, 1, 1}},       {{1920, 1080}, 0, 0, {0, 0, 1, 1}},
    };
    // The second and third points lie outside some of these views, so conversions must not clamp.
    // The last one is only one unit in front of the camera.
    const Vec3 points[] = {{0, 0, 0}, {3.5f, -2.25f, 0}, {-100, 40, 5}, {0.01f, 0.02f, -9}};
    for (const auto& c : cases) {
        CameraView camera;
        camera.position = {1, -2, -10};
        camera.orthographicSize = c.size;
        camera.rotationZ = c.rotation;
        camera.viewportRect = c.viewport;
        std::string what = std::to_string(c.screen.width) + "x" + std::to_string(c.screen.height) +
                           " size " + std::to_string(c.size);
        for (Vec3 p : points) {
            Vec3 s = camera.worldToScreenPoint(p, c.screen);
            Vec3 v = camera.worldToViewportPoint(p, c.screen);
            ASSERT_TRUE(finite(s) && finite(v)) << what;
            // Float error grows with the coordinates: (-100, 40) is allowed 0.14, while (0.01,
            // 0.02) keeps the floor of 0.001.
            float tolerance = 1e-3f * std::max(1.0f, std::fabs(p.x) + std::fabs(p.y));
            // A zero orthographic size sees a point: only finiteness is asked of it.
            if (c.size == 0) continue;
            expectNear(camera.screenToWorldPoint(s, c.screen), p, tolerance, what + " screen");
            expectNear(camera.viewportToWorldPoint(v, c.screen), p, tolerance, what + " viewport");
            expectNear(camera.screenToViewportPoint(s, c.screen), v, 1e-3f,
                       what + " screen->viewport");
        }
        // Screen to world and back, from pixel points.
        for (Vec3 s : {Vec3{0, 0, 10}, Vec3{17, 33, 1}, Vec3{-5, 2000, 0.3f}}) {
            Vec3 w = camera.screenToWorldPoint(s, c.screen);
            ASSERT_TRUE(finite(w)) << what;
            if (c.size == 0) continue;
            // This tolerance is in pixels, hence looser than the one for world units.
            expectNear(camera.worldToScreenPoint(w, c.screen), s, 0.05f, what + " from screen");
        }
    }
}

TEST(CameraView, ZeroSizedScreenNeverGivesNaN) {
    CameraView camera;
    // A plain width / height would give infinity for 1280 x 0 and NaN for 0 x 0.
    for (PixelSize screen :
         {PixelSize{0, 0}, PixelSize{0, 720}, PixelSize{1280, 0}, PixelSize{-5, -5}}) {
        EXPECT_TRUE(std::isfinite(camera.aspect(screen)));
        EXPECT_TRUE(finite(camera.screenToWorldPoint({640, 360, 10}, screen)));
        EXPECT_TRUE(finite(camera.worldToScreenPoint({3, 4, 0}, screen)));
        EXPECT_TRUE(finite(camera.screenToViewportPoint({640, 360, 10}, screen)));
        Vec2 h = camera.halfExtents(screen);
        EXPECT_TRUE(std::isfinite(h.x) && std::isfinite(h.y));
    }
    // A NaN set on the camera itself must not spread into the converted point either.
    camera.orthographicSize = NAN;
    EXPECT_TRUE(finite(camera.worldToViewportPoint({1, 1, 0}, {800, 600})));
}

}  // namespace
}  // namespace engine
