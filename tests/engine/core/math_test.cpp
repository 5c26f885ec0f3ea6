/*
 * Checks the math helpers against worked values, mostly where a plain formula would divide by
 * zero, overflow or lose a direction. Results are compared exactly where a function promises to
 * land on a value, and within a tolerance where trigonometry rounds. Rotations are compared by
 * what they do to the axes, because different angles or quaternions can mean the same orientation.
 */
#include "engine/core/math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {
using engine::Mat4;
using engine::Quat;
using engine::Vec2;
using engine::Vec3;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// NaN and infinity in any of the 16 entries fail the check.
bool finite(const Mat4& m) {
    for (float v : m.m)
        if (!std::isfinite(v)) return false;
    return true;
}

void expectNear(Vec3 a, Vec3 b, float tol, const char* what) {
    EXPECT_NEAR(a.x, b.x, tol) << what;
    EXPECT_NEAR(a.y, b.y, tol) << what;
    EXPECT_NEAR(a.z, b.z, tol) << what;
}

/// Two rotations agree when they move the three axes to the same places.
void expectSameRotation(Quat a, Quat b, float tol, const char* what) {
    // Comparing moved axes rather than components accepts q and -q, which are the same rotation.
    for (Vec3 axis : {Vec3{1, 0, 0}, Vec3{0, 1, 0}, Vec3{0, 0, 1}})
        expectNear(a * axis, b * axis, tol, what);
}

TEST(SmoothDamp, ZeroCasesAreDefined) {
    // The velocity is passed by reference and carried from call to call, so each check sets it
    // anew.
    float v = 3.0f;
    EXPECT_EQ(engine::smoothDamp(1.0f, 5.0f, v, 0.3f, 0.0f), 1.0f) << "deltaTime 0 does not move";
    EXPECT_EQ(v, 3.0f) << "deltaTime 0 keeps the velocity";

    v = 0.0f;
    // A plain formula would divide by the smoothing time; the result and the stored velocity must
    // both stay finite, or the next call would inherit the damage.
    float out = engine::smoothDamp(1.0f, 5.0f, v, 0.0f, 0.02f);
    EXPECT_TRUE(std::isfinite(out) && std::isfinite(v)) << "smoothTime 0 stays finite";
    EXPECT_NEAR(out, 5.0f, 1e-3f) << "smoothTime 0 all but arrives in one step";
    EXPECT_LE(out, 5.0f) << "and does not overshoot";

    Vec2 v2{};
    Vec2 out2 = engine::smoothDamp(Vec2{0, 0}, Vec2{3, 4}, v2, 0.0f, 0.02f);
    EXPECT_LT(distance(out2, Vec2{3, 4}), 1e-3f);
    EXPECT_TRUE(std::isfinite(v2.x) && std::isfinite(v2.y));
    v2 = {1, 1};
    EXPECT_EQ(engine::smoothDamp(Vec2{2, 2}, Vec2{3, 4}, v2, 0.5f, 0.0f), (Vec2{2, 2}));
    EXPECT_EQ(v2, (Vec2{1, 1}));
}

TEST(SmoothDamp, ApproachesWithoutOvershootAndRespectsMaxSpeed) {
    float x = 0, v = 0;
    // 200 steps of 0.02 s make 4 s, twenty times the smoothing time, so the value has room to
    // settle.
    for (int i = 0; i < 200; ++i) {
        float next = engine::smoothDamp(x, 10.0f, v, 0.2f, 0.02f);
        ASSERT_GE(next, x) << "moves monotonically toward the target";
        ASSERT_LE(next, 10.0f) << "never overshoots";
        x = next;
    }
    EXPECT_NEAR(x, 10.0f, 1e-3f);

    // The velocity is reset as well, since the speed left from the first run would carry into this
    // one.
    x = 0;
    v = 0;
    // Ten steps of 0.1 s at a top speed of 2 cover at most 2 units of the 100.
    for (int i = 0; i < 10; ++i) x = engine::smoothDamp(x, 100.0f, v, 0.1f, 0.1f, 2.0f);
    EXPECT_LE(x, 2.0f + 1e-4f) << "1 second at most 2 units per second";

    Vec3 p{}, pv{};
    for (int i = 0; i < 300; ++i) p = engine::smoothDamp(p, Vec3{-4, 2, 1}, pv, 0.3f, 0.02f);
    EXPECT_TRUE(engine::approxEqual(p, Vec3{-4, 2, 1}) || distance(p, Vec3{-4, 2, 1}) < 1e-3f);
}

TEST(MoveTowards, StopsAtTheTargetAndHandlesZeroLength) {
    struct Case {
        const char* what;
        float current, target, maxDelta, expected;
    };
    const Case cases[] = {
        {"partial step up", 0, 10, 3, 3},
        {"partial step down", 0, -10, 3, -3},
        {"overshooting step lands on target", 9, 10, 3, 10},
        {"exact step", 7, 10, 3, 10},
        {"zero step stays", 4, 10, 0, 4},
        {"already there", 5, 5, 1, 5},
    };
    // The comparison is exact, so a step that reaches or passes the target has to return the
    // target itself.
    for (const auto& c : cases)
        EXPECT_EQ(engine::moveTowards(c.current, c.target, c.maxDelta), c.expected) << c.what;

    // The direction would be a zero vector divided by its zero length.
    EXPECT_EQ(engine::moveTowards(Vec2{1, 1}, Vec2{1, 1}, 5.0f), (Vec2{1, 1}))
        << "zero length, no NaN";
    EXPECT_EQ(engine::moveTowards(Vec2{1, 1}, Vec2{1, 1}, 0.0f), (Vec2{1, 1}));
    EXPECT_EQ(engine::moveTowards(Vec2{0, 0}, Vec2{3, 4}, 10.0f), (Vec2{3, 4}))
        << "overshoot clamps";
    // (3, 4) is 5 long, so a step of 2.5 goes half way.
    EXPECT_TRUE(
        engine::approxEqual(engine::moveTowards(Vec2{0, 0}, Vec2{3, 4}, 2.5f), Vec2{1.5f, 2.0f}));
    EXPECT_EQ(engine::moveTowards(Vec3{0, 0, 0}, Vec3{0, 0, 2}, 0.0f), (Vec3{0, 0, 0}));
    EXPECT_EQ(engine::moveTowards(Vec3{0, 0, 0}, Vec3{0, 0, 2}, 5.0f), (Vec3{0, 0, 2}));
}

TEST(MoveTowardsAngle, TakesTheShortWayRound) {
    // From 350 up to 10 is a turn of +20, not -340, so a step of 5 gives 355. The larger step
    // returns the target 10, not 370.
    EXPECT_FLOAT_EQ(engine::moveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f);
    EXPECT_FLOAT_EQ(engine::moveTowardsAngle(350.0f, 10.0f, 30.0f), 10.0f);
    EXPECT_FLOAT_EQ(engine::deltaAngle(10.0f, 350.0f), -20.0f);
    // Both ways round are equally long here; the positive one is chosen.
    EXPECT_FLOAT_EQ(engine::deltaAngle(0.0f, 180.0f), 180.0f);
}

TEST(RotateTowards, TurnsByAtMostTheGivenAngle) {
    // The third argument limits the angle in radians, the fourth the change of length. With 0 the
    // length stays 1 although the target is 2 long.
    Vec3 out = engine::rotateTowards({1, 0, 0}, {0, 2, 0}, engine::kPi / 4, 0.0f);
    expectNear(out, Vec3{std::sqrt(0.5f), std::sqrt(0.5f), 0}, 1e-5f, "45 degrees, length kept");
    out = engine::rotateTowards({1, 0, 0}, {0, 2, 0}, 10.0f, 10.0f);
    expectNear(out, Vec3{0, 2, 0}, 1e-5f, "large limits arrive");
    // Opposite vectors fix no plane to turn in, so only the length and the quarter turn's x of 0
    // are checked, not the direction.
    out = engine::rotateTowards({1, 0, 0}, {-1, 0, 0}, engine::kPi / 2, 0.0f);
    EXPECT_NEAR(out.magnitude(), 1.0f, 1e-5f) << "opposite vectors still turn";
    EXPECT_NEAR(out.x, 0.0f, 1e-5f);
    // A zero vector has no direction to turn, so it takes the target's and grows by the allowed 1
    // towards 3.
    out = engine::rotateTowards({0, 0, 0}, {0, 3, 0}, 1.0f, 1.0f);
    expectNear(out, Vec3{0, 1, 0}, 1e-6f, "from zero it grows toward the target");
}

TEST(QuatEuler, RoundTripsAnglesAwayFromTheVerticalPitch) {
    const Vec3 cases[] = {
        {0, 0, 0},       {30, 0, 0},     {0, 45, 0},    {0, 0, 60},    {10, 20, 30},
        {300, 200, 100}, {45, 315, 270}, {80, 10, 350}, {280, 170, 5},
    };
    for (Vec3 e : cases) {
        Vec3 back = Quat::euler(e).eulerAngles();
        expectSameRotation(Quat::euler(back), Quat::euler(e), 1e-5f, "orientation");
        // Angles are reported from 0 up to but not including 360, so a negative pitch of -60 reads
        // as 300.
        for (float a : {back.x, back.y, back.z}) {
            EXPECT_GE(a, 0.0f);
            EXPECT_LT(a, 360.0f);
        }
        // Angles in their canonical range come back as given (pitch within +-90).
        float pitch = e.x > 180 ? e.x - 360 : e.x;
        // Nearer to vertical, yaw and roll can trade against each other, so comparing them one by
        // one would mean nothing.
        if (std::fabs(pitch) < 89) {
            EXPECT_NEAR(back.x, e.x, 2e-3f) << e.x << "," << e.y << "," << e.z;
            EXPECT_NEAR(back.y, e.y, 2e-3f) << e.x << "," << e.y << "," << e.z;
            EXPECT_NEAR(back.z, e.z, 2e-3f) << e.x << "," << e.y << "," << e.z;
        }
    }
}

// With the pitch at 90 or -90, yaw and roll turn about the same axis, so only their combination
// survives and roll is reported as 0. At +90, 30 - 40 = -10 reads as 350; at -90, 30 + 40 = 70.
TEST(QuatEuler, VerticalPitchFoldsRollIntoYaw) {
    struct Case {
        Vec3 in;
        Vec3 out;
    };
    const Case cases[] = {
        {{90, 30, 0}, {90, 30, 0}},
        {{90, 30, 40}, {90, 350, 0}},   // y - z at +90
        {{270, 30, 40}, {270, 70, 0}},  // y + z at -90
        {{-90, 0, 0}, {270, 0, 0}},
    };
    for (const auto& c : cases) {
        Vec3 back = Quat::euler(c.in).eulerAngles();
        expectSameRotation(Quat::euler(back), Quat::euler(c.in), 1e-5f, "orientation");
        // The single angles get a wider tolerance than the orientation: near vertical the sine of
        // the pitch is almost flat, so small rounding moves the angle noticeably.
        expectNear(back, c.out, 2e-2f, "folded angles");
    }
}

TEST(QuatEuler, NearVerticalPitchKeepsTheOrientation) {
    for (float pitch : {89.5f, 89.8f, 89.95f, 89.99f, -89.8f, -89.99f}) {
        for (Vec3 e : {Vec3{pitch, 20, 45}, Vec3{pitch, 300, 170}}) {
            Quat q = Quat::euler(e);
            // Only the orientation is compared, as a tiny change here can shift yaw and roll a lot
            // while the rotation barely moves.
            expectSameRotation(Quat::euler(q.eulerAngles()), q, 1e-4f, "near-vertical orientation");
        }
    }
}

TEST(QuatEuler, EulerMatchesAxisRotations) {
    // z first, then x, then y.
    Quat q = Quat::euler(90, 90, 90);
    // In a quaternion product the rightmost factor acts first, so the z turn stands last.
    Quat manual = Quat::angleAxis(90, {0, 1, 0}) * Quat::angleAxis(90, {1, 0, 0}) *
                  Quat::angleAxis(90, {0, 0, 1});
    expectSameRotation(q, manual, 1e-6f, "order");
    expectNear(Quat::euler(0, 0, 90) * Vec3{1, 0, 0}, Vec3{0, 1, 0}, 1e-6f, "z turns x to y");
}

TEST(Mat4, InverseAffineUndoesTheTransform) {
    // The three scales differ, so an inverse that merely transposed the rotation would fail.
    Mat4 m = Mat4::trs({3, -2, 5}, Quat::euler(20, 40, 60), {2, 0.5f, 3});
    Mat4 inv = m.inverseAffine();
    Vec3 p{1.5f, -7, 0.25f};
    expectNear(inv.transformPoint(m.transformPoint(p)), p, 1e-4f, "round trip");
    Mat4 id = m * inv;
    // In a flat 4x4 array the indices 0, 5, 10 and 15 are the diagonal, whether it is stored by
    // rows or by columns.
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(id.m[i], (i % 5 == 0) ? 1.0f : 0.0f, 1e-5f) << i;
}

TEST(Mat4, InverseAffineWithAZeroScaleAxisStaysFinite) {
    // A zero scale makes the determinant zero, so an ordinary inverse would divide by it. The last
    // entry collapses all three axes.
    const Vec3 scales[] = {{0, 1, 1}, {2, 0, 3}, {1, 1, 0}, {0, 0, 0}};
    for (Vec3 s : scales) {
        Mat4 m = Mat4::trs({4, 5, 6}, Quat::euler(0, 0, 30), s);
        Mat4 inv = m.inverseAffine();
        ASSERT_TRUE(finite(inv)) << s.x << "," << s.y << "," << s.z;
        // The surviving axes still invert: a point on the collapsed plane comes back.
        Vec3 p{s.x != 0 ? 1.0f : 0.0f, s.y != 0 ? 1.0f : 0.0f, s.z != 0 ? 1.0f : 0.0f};
        // The point has 0 on each collapsed axis: for scales {2, 0, 3} it is (1, 0, 1). What was
        // lost there cannot be recovered, so it has to come back as 0.
        expectNear(inv.transformPoint(m.transformPoint(p)), p, 1e-5f, "surviving axes");
    }
}

TEST(IntConversion, NaNAndOverflowAreSafe) {
    struct Case {
        double in;
        int32_t truncated;
    };
    // A cast from double to int32_t is undefined when the value does not fit, hence the limits for
    // large input and 0 for NaN. 2147483646.9 and -2147483648.9 still fit once truncated, so they
    // test the edges of the range.
    const Case cases[] = {
        {2.9, 2},
        {-2.9, -2},
        {std::nan(""), 0},
        {1e12, std::numeric_limits<int32_t>::max()},
        {-1e12, std::numeric_limits<int32_t>::min()},
        {std::numeric_limits<double>::infinity(), std::numeric_limits<int32_t>::max()},
        {-std::numeric_limits<double>::infinity(), std::numeric_limits<int32_t>::min()},
        {2147483646.9, 2147483646},
        {-2147483648.9, std::numeric_limits<int32_t>::min()},
    };
    for (const auto& c : cases) EXPECT_EQ(engine::toIntSafe(c.in), c.truncated) << c.in;
}

TEST(IntConversion, RoundToIntIsHalfToEven) {
    struct Case {
        float in;
        int32_t rounded;
    };
    // Ties go to the even neighbour, so 1.5 and 2.5 both give 2, while 2.49 and 2.51 go to the
    // nearer integer. Beyond the int32_t range, as with 3e9, the result stops at the limit.
    const Case cases[] = {
        {0.5f, 0},
        {1.5f, 2},
        {2.5f, 2},
        {-0.5f, 0},
        {-1.5f, -2},
        {-2.5f, -2},
        {2.49f, 2},
        {2.51f, 3},
        {kNaN, 0},
        {kInf, std::numeric_limits<int32_t>::max()},
        {-kInf, std::numeric_limits<int32_t>::min()},
        {3e9f, std::numeric_limits<int32_t>::max()},
    };
    for (const auto& c : cases) EXPECT_EQ(engine::roundToInt(c.in), c.rounded) << c.in;
}

TEST(Helpers, RepeatPingPongInverseLerp) {
    // 7.5 less two lengths of 3 leaves 1.5; -0.5 is lifted by one length to 2.5 instead of staying
    // negative.
    EXPECT_FLOAT_EQ(engine::repeat(7.5f, 3.0f), 1.5f);
    EXPECT_FLOAT_EQ(engine::repeat(-0.5f, 3.0f), 2.5f);
    // A length of 0 would mean dividing by zero, so the answer is defined as 0.
    EXPECT_EQ(engine::repeat(4.0f, 0.0f), 0.0f);
    // The value climbs to 2 and falls back to 0 at 4, so at 3.5 it is 0.5.
    EXPECT_FLOAT_EQ(engine::pingPong(3.5f, 2.0f), 0.5f);
    EXPECT_EQ(engine::inverseLerp(2.0f, 2.0f, 5.0f), 0.0f) << "equal ends give 0, not NaN";
    EXPECT_FLOAT_EQ(engine::inverseLerp(0.0f, 4.0f, 1.0f), 0.25f);
    EXPECT_EQ(engine::lerp(0.0f, 10.0f, 2.0f), 10.0f) << "lerp clamps t";
    EXPECT_EQ(Vec2{}.normalized(), (Vec2{})) << "zero vector normalises to zero";
}

TEST(Helpers, FloatApproxEqualIsRelativeWithATinyFloor) {
    // Around zero a relative tolerance shrinks to nothing, so a fixed floor takes over. The cases
    // place it between 7 and 9 of these smallest steps.
    constexpr float kTiny = std::numeric_limits<float>::denorm_min();
    struct Case {
        const char* name;
        float a, b;
        bool equal;
    };
    const Case cases[] = {
        {"identical", 0.8f, 0.8f, true},
        {"half a millionth apart at 1", 1.0f, 1.0000005f, true},
        {"two millionths apart at 1", 1.0f, 1.000002f, false},
        {"the tolerance grows with the larger magnitude", 1000.0f, 1000.0005f, true},
        {"0.9 against 0.5", 0.9f, 0.5f, false},
        {"zero and zero", 0.0f, 0.0f, true},
        {"zero and 7 times the smallest float", 0.0f, 7 * kTiny, true},
        {"zero and 9 times the smallest float", 0.0f, 9 * kTiny, false},
        {"NaN equals nothing", kNaN, kNaN, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::approxEqual(c.a, c.b), c.equal) << c.name;
        // The tolerance follows the larger magnitude of the two, so the order of the arguments
        // must not matter.
        EXPECT_EQ(engine::approxEqual(c.b, c.a), c.equal) << c.name << " (swapped)";
    }
}

}  // namespace
