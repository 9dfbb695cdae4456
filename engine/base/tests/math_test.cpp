/*
 * Fixes the numeric behaviour of the math types, from vectors, quaternions and matrices to
 * rectangles, colours, rounding and damped motion. Many tests are tables of inputs and expected
 * results run through one loop. Results that follow a rule, such as clamping, snapping or a zero
 * fallback, are mostly compared exactly, and those that pass through trigonometry within a
 * tolerance. Quaternions are compared as rotations through expectSameRotation, since their
 * components are not unique. Angles are in degrees.
 */
#include "engine/base/math.h"

#include <gtest/gtest.h>

#include <climits>
#include <limits>

#include "engine/base/tests/expect_near.h"

namespace engine {
namespace {

constexpr float kTol = 1e-4f;
constexpr float kInf = std::numeric_limits<float>::infinity();

// Tightens the default tolerance for Vector3 from 1e-3 to 1e-4. The test:: prefix is needed:
// without it the call would find this function again and recurse.
void expectNear(Vector3 actual, Vector3 expected, float tol = kTol) { test::expectNear(actual, expected, tol); }

// Two quaternions for the same rotation may differ in sign.
void expectSameRotation(Quaternion a, Quaternion b) {
    // For unit quaternions the product is the cosine of half the angle between the rotations, so
    // its absolute value is 1 when they match. Near 1 the cosine is flat: a tolerance of 1e-4 lets
    // through differences up to about 1.6 degrees.
    EXPECT_NEAR(std::fabs(dot(a, b)), 1.0f, kTol) << a.x << " " << a.y << " " << a.z << " " << a.w;
}

void expectIdentity(const Matrix4x4& m) {
    // Relies on a default-constructed matrix being the identity.
    Matrix4x4 id;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_NEAR(m.m[r][c], id.m[r][c], kTol) << r << "," << c;
}

TEST(Vector, NormalizeTreatsTinyLengthsAsZero) {
    // Below the threshold the result is the zero vector instead of a division by almost nothing;
    // 9e-6 is still below it, and 2e-5 already gives a unit vector.
    EXPECT_EQ((Vector3{1e-6f, 0, 0}).normalized(), Vector3::zero());
    EXPECT_EQ((Vector2{0, 9e-6f}).normalized(), Vector2::zero());
    Vector2 n = Vector2{3, 4}.normalized();
    EXPECT_FLOAT_EQ(n.x, 0.6f);
    EXPECT_FLOAT_EQ(n.y, 0.8f);
    expectNear(Vector3{0, 2e-5f, 0}.normalized(), {0, 1, 0});
}

TEST(Vector, MovedComparesSquaredDistanceWithTenToMinusFiveSquared) {
    EXPECT_FALSE(moved(Vector3{1, 1, 1}, Vector3{1, 1, 1}));
    // Squared, 9e-6 gives 8.1e-11, under the limit of 1e-10; 2e-5 gives 4e-10, over it.
    EXPECT_FALSE(moved(Vector3{0, 0, 0}, Vector3{9e-6f, 0, 0}));
    EXPECT_TRUE(moved(Vector3{0, 0, 0}, Vector3{2e-5f, 0, 0}));
    EXPECT_TRUE(moved(Vector2{0, 0}, Vector2{0, 1e-4f}));
}

TEST(Vector, DotCrossDistanceAndLerp) {
    EXPECT_EQ(cross(Vector3::right(), Vector3::up()), Vector3::forward());
    EXPECT_FLOAT_EQ(cross(Vector2{1, 0}, Vector2{0, 1}), 1);
    EXPECT_FLOAT_EQ(dot(Vector3{1, 2, 3}, Vector3{4, 5, 6}), 32);
    EXPECT_FLOAT_EQ(distance(Vector2{0, 0}, Vector2{3, 4}), 5);
    // lerp clamps its factor to 0..1, so 2 gives the end and -1 the start; lerpUnclamped carries
    // on past the end.
    EXPECT_EQ(lerp(Vector3{0, 0, 0}, Vector3{10, 20, 30}, 2.0f), (Vector3{10, 20, 30}));
    EXPECT_EQ(lerp(Vector2{0, 0}, Vector2{10, 20}, -1.0f), Vector2::zero());
    EXPECT_EQ(lerpUnclamped(Vector2{0, 0}, Vector2{10, 20}, 1.5f), (Vector2{15, 30}));
}

TEST(Vector, MoveTowardsStopsAtTarget) {
    // The distance is 5, so a step of 10 lands exactly on the target, while a step of 1 covers a
    // fifth of the way: (0.6, 0.8).
    EXPECT_EQ(moveTowards(Vector2{0, 0}, Vector2{3, 4}, 10), (Vector2{3, 4}));
    Vector2 step = moveTowards(Vector2{0, 0}, Vector2{3, 4}, 1);
    EXPECT_FLOAT_EQ(step.x, 0.6f);
    EXPECT_FLOAT_EQ(step.y, 0.8f);
    EXPECT_FLOAT_EQ(mathf::moveTowards(5, 2, 1), 4);
    EXPECT_FLOAT_EQ(mathf::moveTowards(5, 4.5f, 1), 4.5f);
}

TEST(Vector, SlerpOfCollinearVectorsEqualsLerp) {
    struct Case { Vector3 a, b; float t; };
    // Opposite vectors have no single plane to turn in, and a zero vector has no direction, so
    // these follow the straight line: halfway from 100 to -300 on y is -100.
    const Case cases[] = {
        {{0, 100, 0}, {0, 300, 0}, 0.25f},
        {{0, 100, 0}, {0, -300, 0}, 0.5f},
        {{0, 0, 0}, {5, 0, 0}, 0.3f},
        {{2, 2, 0}, {4, 4, 0}, 0.75f},
    };
    for (const Case& c : cases)
        expectNear(slerp(c.a, c.b, c.t), lerp(c.a, c.b, c.t));
}

TEST(Vector, SlerpTurnsDirectionAndBlendsLength) {
    expectNear(slerp(Vector3{1, 0, 0}, Vector3{0, 1, 0}, 0.5f), {0.70710678f, 0.70710678f, 0});
    // Length and direction blend separately: 2 and 4 give length 3 at 45 degrees, where a plain
    // lerp would give (1, 2, 0).
    Vector3 mid = slerp(Vector3{2, 0, 0}, Vector3{0, 4, 0}, 0.5f);
    EXPECT_NEAR(mid.length(), 3, kTol);
    EXPECT_NEAR(mid.x, mid.y, kTol);
}

TEST(Vector, AnglesAboutZ) {
    struct Case { Vector2 from, to; float signedDegrees; };
    // Counter-clockwise is positive, opposite vectors give +180, and a zero vector gives 0 instead
    // of NaN.
    const Case cases[] = {
        {{1, 0}, {0, 1}, 90}, {{1, 0}, {0, -1}, -90}, {{1, 0}, {-1, 0}, 180},
        {{0, 2}, {0, 5}, 0}, {{1, 1}, {-1, 1}, 90}, {{0, 0}, {1, 0}, 0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(mathf::signedAngleZ(c.from, c.to), c.signedDegrees, kTol);
        EXPECT_NEAR(angle(c.from, c.to), std::fabs(c.signedDegrees), 1e-3f);
    }
    Vector2 r = mathf::rotateZ(Vector2{1, 0}, 90);
    EXPECT_NEAR(r.x, 0, kTol);
    EXPECT_NEAR(r.y, 1, kTol);
    // A turn about z leaves the z component, here 7, alone.
    expectNear(mathf::rotateZ(Vector3{0, 1, 7}, 90), {-1, 0, 7});
}

TEST(Quaternion, EulerRoundTrip) {
    // Each x lies less than 90 degrees from zero, counting 300 as -60. Past that the same rotation
    // reads back as a different triple, so comparing the angles themselves would fail.
    const Vector3 cases[] = {
        {0, 0, 0}, {0, 0, 90}, {0, 0, 359}, {30, 0, 0}, {0, 45, 0}, {10, 20, 30},
        {80, 200, 300}, {300, 10, 170}, {45, 315, 135}, {0, 180, 0},
    };
    for (Vector3 e : cases) {
        Vector3 back = Quaternion::euler(e).eulerAngles();
        expectNear(back, e, 1e-2f);
        expectSameRotation(Quaternion::euler(back), Quaternion::euler(e));
    }
}

TEST(Quaternion, EulerNormalisesAnglesIntoZeroTo360) {
    struct Case { Vector3 in, out; };
    // Whole turns are added or removed: -180.5 + 360 = 179.5 and 450 - 360 = 90.
    const Case cases[] = {
        {{0, 0, -90}, {0, 0, 270}}, {{0, 0, 450}, {0, 0, 90}}, {{-30, 0, 0}, {330, 0, 0}},
        {{0, -45, 0}, {0, 315, 0}}, {{0, 0, -180.5f}, {0, 0, 179.5f}},
    };
    for (const Case& c : cases)
        expectNear(Quaternion::euler(c.in).eulerAngles(), c.out, 1e-2f);
}

TEST(Quaternion, TinyNegativeAngleReadsJustBelow360) {
    // Floats just below 360 lie about 3e-5 apart, so 360 - 1e-5 and 360 - 1e-7 both round to 360
    // itself. The result must still stay below 360, which calls for stepping down to the previous
    // float.
    for (float z : {-1e-3f, -1e-5f, -1e-7f}) {
        float read = Quaternion::aboutZ(z).eulerAngles().z;
        EXPECT_LT(read, 360.0f) << z;
        EXPECT_GT(read, 359.99f) << z;
    }
    EXPECT_EQ(Quaternion::identity().eulerAngles(), Vector3::zero());
    // signbit, because -0.0 compares equal to 0 and EXPECT_EQ could not tell them apart.
    EXPECT_FALSE(std::signbit(mathf::wrapDegrees(-0.0f)));
    EXPECT_EQ(mathf::wrapDegrees(-1e-9f), std::nextafter(360.0f, 0.0f));
}

TEST(Quaternion, GimbalLockedEulerStillRoundTripsTheRotation) {
    // With x at 90 or 270 the y and z turns share one axis, so many triples describe the same
    // rotation. The angles may come back different, and the rotation is what is compared.
    for (Vector3 e : {Vector3{90, 30, 0}, Vector3{270, 0, 40}, Vector3{90, 10, 20}}) {
        Quaternion q = Quaternion::euler(e);
        expectSameRotation(Quaternion::euler(q.eulerAngles()), q);
    }
}

TEST(Quaternion, EulerAppliesZThenXThenY) {
    Quaternion combined = Quaternion::euler(30, 40, 50);
    // The rightmost factor acts first: 50 about z, then 30 about x, then 40 about y.
    Quaternion stepwise = Quaternion::angleAxis(40, Vector3::up()) * Quaternion::angleAxis(30, Vector3::right()) *
                          Quaternion::angleAxis(50, Vector3::forward());
    expectSameRotation(combined, stepwise);
    expectSameRotation(Quaternion::euler(0, 0, 75), Quaternion::aboutZ(75));
}

TEST(Quaternion, RotatesVectorsCounterClockwiseAboutZ) {
    expectNear(Quaternion::aboutZ(90) * Vector3{1, 0, 0}, {0, 1, 0});
    expectNear(Quaternion::euler(90, 0, 0) * Vector3{0, 1, 0}, {0, 0, 1});
    expectNear(Quaternion::euler(0, 90, 0) * Vector3{0, 0, 1}, {1, 0, 0});
}

TEST(Quaternion, MultiplyComposesAndInverseUndoes) {
    Quaternion a = Quaternion::euler(10, 20, 30);
    Quaternion b = Quaternion::euler(-40, 5, 70);
    Vector3 v{1, 2, 3};
    // The product applies its right operand first, the same order as for the matrices below.
    expectNear((a * b) * v, a * (b * v));
    expectNear(a.inverse() * (a * v), v);
    expectSameRotation(a * a.inverse(), Quaternion::identity());
    expectSameRotation(Quaternion::aboutZ(30) * Quaternion::aboutZ(60), Quaternion::aboutZ(90));
    // A quaternion of zero length has no inverse; the identity stands in for a division by zero.
    EXPECT_EQ((Quaternion{0, 0, 0, 0}).inverse(), Quaternion::identity());
}

TEST(Quaternion, LookRotationTurnsForwardOntoTheDirection) {
    // Straight up and straight down are parallel to the up vector, so no sideways axis can be
    // derived from the two and they need their own handling. The inputs need not have unit length.
    const Vector3 forwards[] = {{0, 0, 1}, {1, 0, 0}, {0, 0, -1}, {1, 1, 1}, {0, 1, 0}, {0, -1, 0}, {-3, 0.5f, 2}};
    for (Vector3 f : forwards) {
        Quaternion q = Quaternion::lookRotation(f);
        expectNear(q * Vector3::forward(), f.normalized());
        EXPECT_NEAR(dot(q, q), 1, kTol);
    }
    expectNear(Quaternion::lookRotation({1, 0, 0}) * Vector3::up(), {0, 1, 0});
    EXPECT_EQ(Quaternion::lookRotation(Vector3::zero()), Quaternion::identity());
}

TEST(Quaternion, SlerpTakesTheShortArc) {
    expectSameRotation(Quaternion::slerp(Quaternion::identity(), Quaternion::aboutZ(90), 0.5f), Quaternion::aboutZ(45));
    // From 350 to 10 the short way is 20 degrees through 0, not 340 through 180.
    expectSameRotation(Quaternion::slerp(Quaternion::aboutZ(350), Quaternion::aboutZ(10), 0.5f), Quaternion::identity());
    expectSameRotation(Quaternion::slerp(Quaternion::aboutZ(20), Quaternion::aboutZ(80), 3), Quaternion::aboutZ(80));
    // The angle between the two is almost zero; a NaN from dividing by its sine would fail the
    // comparison.
    Quaternion close = Quaternion::aboutZ(0.01f);
    expectSameRotation(Quaternion::slerp(Quaternion::identity(), close, 0.5f), Quaternion::aboutZ(0.005f));
}

TEST(Matrix, TrsMovesRotatesAndScales) {
    Matrix4x4 m = Matrix4x4::trs({1, 2, 3}, Quaternion::aboutZ(90), {2, 2, 2});
    // Scale, then rotation, then translation: (1, 0, 0) becomes (2, 0, 0), then (0, 2, 0), then
    // (1, 4, 3). multiplyVector leaves out the last step.
    expectNear(m.multiplyPoint({1, 0, 0}), {1, 4, 3});
    expectNear(m.multiplyVector({1, 0, 0}), {0, 2, 0});
    EXPECT_EQ(m.translation(), (Vector3{1, 2, 3}));
    // Volume grows by 2 * 2 * 2; the rotation adds nothing to the determinant.
    EXPECT_NEAR(m.determinant(), 8, kTol);
}

TEST(Matrix, TrsInverseUndoesTrs) {
    struct Case { Vector3 t; Vector3 euler; Vector3 s; };
    // Includes a mirroring scale of -1 and uneven scales, where taking the transpose as the
    // inverse would fail.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
        {{5, -3, 2}, {0, 0, 37}, {-1, 1, 1}},
        {{100, 200, 0}, {10, 20, 30}, {0.5f, 2, 3}},
        {{-7, 0.25f, 9}, {80, 190, 275}, {100, 100, 1}},
    };
    for (const Case& c : cases) {
        Quaternion r = Quaternion::euler(c.euler);
        Matrix4x4 m = Matrix4x4::trs(c.t, r, c.s);
        // Built from the three parts, so it is checked on its own beside the general inverse().
        Matrix4x4 direct = Matrix4x4::inverseTrs(c.t, r, c.s);
        expectIdentity(m * m.inverse());
        expectIdentity(m * direct);
        Vector3 p{1.5f, -2, 4};
        expectNear(direct.multiplyPoint(m.multiplyPoint(p)), p, 1e-3f);
    }
}

TEST(Matrix, SingularInverseIsZeroAndZeroScaleAxisMapsToZero) {
    Matrix4x4 flat = Matrix4x4::trs({1, 2, 3}, Quaternion::identity(), {1, 0, 1});
    // A scale of 0 makes the determinant 0, and inverse() answers with all zeros.
    Matrix4x4 inv = flat.inverse();
    for (auto& row : inv.m)
        for (float v : row)
            EXPECT_EQ(v, 0);
    // inverseTrs handles each axis alone: (2, 5, 4) less the translation is (1, 3, 1), and the
    // flattened y gives 0 while x and z survive.
    expectNear(Matrix4x4::inverseTrs({1, 2, 3}, Quaternion::identity(), {1, 0, 1}).multiplyPoint({2, 5, 4}),
               {1, 0, 1});
}

TEST(RectAndBounds, EdgesAndOverlaps) {
    Rect r{0, 0, 10, 5};
    EXPECT_TRUE(r.contains({0, 0}));
    EXPECT_TRUE(r.contains({9.99f, 4.99f}));
    // The low edges belong to the rectangle and the high ones do not, so rectangles that merely
    // touch do not overlap.
    EXPECT_FALSE(r.contains({10, 2}));
    EXPECT_FALSE(r.contains({-0.01f, 2}));
    EXPECT_EQ(r.center(), (Vector2{5, 2.5f}));
    EXPECT_EQ(r.max(), (Vector2{10, 5}));
    EXPECT_TRUE(r.overlaps({9, 4, 5, 5}));
    EXPECT_FALSE(r.overlaps({10, 0, 5, 5}));
    EXPECT_EQ(Rect::fromMinMax({1, 2}, {4, 6}), (Rect{1, 2, 3, 4}));

    Bounds b = Bounds::fromCenterSize({0, 0, 0}, {2, 4, 6});
    EXPECT_EQ(b.min(), (Vector3{-1, -2, -3}));
    EXPECT_EQ(b.size(), (Vector3{2, 4, 6}));
    // Bounds, unlike Rect, include their upper faces, so touching boxes count as intersecting.
    EXPECT_TRUE(b.contains({1, 2, 3}));
    EXPECT_FALSE(b.contains({1.01f, 0, 0}));
    EXPECT_EQ(b.closestPoint({0.5f, 0.5f, 0.5f}), (Vector3{0.5f, 0.5f, 0.5f}));
    // Each component is clamped on its own: 5 to 1, -10 to -2, and 1 stays.
    EXPECT_EQ(b.closestPoint({5, -10, 1}), (Vector3{1, -2, 1}));
    EXPECT_TRUE(b.intersects(Bounds::fromMinMax({1, 2, 3}, {4, 4, 4})));
    EXPECT_FALSE(b.intersects(Bounds::fromMinMax({1.1f, 0, 0}, {4, 4, 4})));
    // Grows just the side that falls short: max.x goes from 1 to 3.
    b.encapsulate({3, 0, 0});
    EXPECT_EQ(b.min(), (Vector3{-1, -2, -3}));
    EXPECT_EQ(b.max(), (Vector3{3, 2, 3}));
}

TEST(Color, ConvertsToBytesSafely) {
    EXPECT_EQ(Color32::from({1, 0, 0.5f, 1}), (Color32{255, 0, 128, 255}));
    float nan = std::numeric_limits<float>::quiet_NaN();
    // NaN becomes 0, and values outside 0..1, infinity included, go to the nearest end before the
    // conversion to a byte.
    EXPECT_EQ(Color32::from({nan, -1, 2, kInf}), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(lerp(Color::black(), Color::white(), 0.5f), (Color{0.5f, 0.5f, 0.5f, 1}));
}

TEST(Mathf, RoundToEven) {
    struct Case { double in, out; };
    // Halves go to the even neighbour: 2.5 to 2 and 3.5 to 4. 1e20 is beyond a 64-bit integer, so
    // rounding through one would not work.
    const Case cases[] = {
        {0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2},
        {2.675, 3}, {2.4999, 2}, {-2.6, -3}, {1e20, 1e20},
    };
    for (const Case& c : cases)
        EXPECT_EQ(mathf::roundToEven(c.in), c.out) << c.in;
    EXPECT_TRUE(std::isnan(mathf::roundToEven(std::nan(""))));
    EXPECT_EQ(mathf::roundToInt(2.5f), 2);
}

TEST(Mathf, RoundToEvenAtDigits) {
    struct Case { double in; int digits; double out; };
    // 2.675 is stored slightly below its written value, so it is no tie and gives 2.67; 0.125 is
    // exact and goes to the even 0.12. A negative digit count acts as 0. Scaling 1e300 by 1e15
    // would overflow a double, yet it must come back unchanged.
    const Case cases[] = {
        {2.675, 2, 2.67}, {0.125, 2, 0.12}, {0.375, 2, 0.38}, {1.25, 1, 1.2}, {1.35, 1, 1.4},
        {-2.5, 0, -2}, {123.456, -3, 123}, {1e300, 15, 1e300},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(mathf::roundToEven(c.in, c.digits), c.out) << c.in << " @" << c.digits;
}

TEST(Mathf, FloatToIntTruncatesAndIsDefinedOutsideTheRange) {
    struct Case { double in; int out; };
    // In C++ a cast of an out-of-range value is undefined, so the function settles on INT_MIN for
    // these, large positive values and NaN included.
    const Case cases[] = {
        {2.9, 2}, {-2.9, -2}, {0.0, 0}, {2147483647.0, INT_MAX}, {-2147483648.0, INT_MIN},
        {2147483648.0, INT_MIN}, {-3e9, INT_MIN}, {kInf, INT_MIN}, {-kInf, INT_MIN},
        {std::numeric_limits<double>::quiet_NaN(), INT_MIN},
    };
    for (const Case& c : cases)
        EXPECT_EQ(mathf::floatToInt(c.in), c.out) << c.in;
    EXPECT_EQ(mathf::ceilToInt(1.01f), 2);
    EXPECT_EQ(mathf::ceilToInt(-1.5f), -1);
    EXPECT_EQ(mathf::ceilToInt(kInf), INT_MIN);
    EXPECT_EQ(mathf::floorToInt(-1.5f), -2);
}

TEST(Mathf, PingPong) {
    struct Case { float t, length, out; };
    // The wave repeats every 2 * length: with length 3, 7 reads as 1, and 4 is on the way down at
    // 6 - 4 = 2.
    const Case cases[] = {
        {0, 1, 0}, {0.25f, 1, 0.25f}, {1, 1, 1}, {1.25f, 1, 0.75f}, {2, 1, 0},
        {2.5f, 1, 0.5f}, {-0.25f, 1, 0.25f}, {4, 3, 2}, {7, 3, 1},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(mathf::pingPong(c.t, c.length), c.out, 1e-6f) << c.t << " / " << c.length;
}

TEST(Mathf, ScalarHelpers) {
    EXPECT_EQ(mathf::clamp(5, 0, 3), 3);
    EXPECT_FLOAT_EQ(mathf::clamp01(-2), 0);
    EXPECT_FLOAT_EQ(mathf::lerp(0, 10, 1.5f), 10);
    EXPECT_FLOAT_EQ(mathf::inverseLerp(10, 20, 15), 0.5f);
    EXPECT_FLOAT_EQ(mathf::inverseLerp(10, 20, 25), 1);
    // Equal ends would divide by zero; the answer is 0.
    EXPECT_FLOAT_EQ(mathf::inverseLerp(3, 3, 3), 0);
    EXPECT_FLOAT_EQ(mathf::hermite(0, 10, 0.5f), 5);
    // The curve is 3t² - 2t³, giving 0.15625 at a quarter.
    EXPECT_FLOAT_EQ(mathf::hermite(0, 1, 0.25f), 3 * 0.0625f - 2 * 0.015625f);
    EXPECT_FLOAT_EQ(mathf::smoothStep(0, 1, 2), 1);
    EXPECT_FLOAT_EQ(mathf::deltaAngle(350, 10), 20);
    EXPECT_FLOAT_EQ(mathf::deltaAngle(10, 350), -20);
    EXPECT_TRUE(mathf::approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(mathf::approximately(1.0f, 1.001f));
    EXPECT_TRUE(mathf::approximately(0.0f, 0.0f));
}

TEST(SmoothDamp, MatchesHandComputedSteps) {
    float velocity = 0;
    // The rate is 2 / 0.1 = 20, times the step 0.25 is 5, and the decay is 1 / (1 + 5 + 0.48 * 25
    // + 0.235 * 125) = 1 / 47.375. That gives the position 10 - 60 / 47.375 = 8.7335 and the
    // velocity 1000 / 47.375 = 21.108.
    float x = mathf::smoothDamp(0, 10, velocity, 0.1f, 0.25f);
    EXPECT_NEAR(x, 8.7335092f, 1e-4f);
    EXPECT_NEAR(velocity, 21.108179f, 1e-3f);
    // The velocity is both input and output: this step continues from the one before, so the
    // caller must keep it between calls.
    x = mathf::smoothDamp(x, 10, velocity, 0.1f, 0.25f);
    EXPECT_NEAR(x, 9.9509889f, 1e-4f);
    EXPECT_NEAR(velocity, 0.8911105f, 1e-3f);

    velocity = 0;
    EXPECT_NEAR(mathf::smoothDamp(5, 2, velocity, 0.3f, 0.1f), 4.5645897f, 1e-4f);
    EXPECT_NEAR(velocity, -6.8389058f, 1e-3f);
}

TEST(SmoothDamp, SnapsToTargetInsteadOfOvershooting) {
    float velocity = 100;
    // A starting speed of 100 would carry the value to about 2.03, past the target of 1. It stops
    // on the target, and the velocity is cleared so that the next step does not shoot past either.
    EXPECT_EQ(mathf::smoothDamp(0, 1, velocity, 0.1f, 0.1f), 1);
    EXPECT_EQ(velocity, 0);

    Vector3 v3{100, 0, 0};
    EXPECT_EQ(mathf::smoothDamp(Vector3{0, 0, 0}, Vector3{1, 0, 0}, v3, 0.1f, 0.1f), (Vector3{1, 0, 0}));
    EXPECT_EQ(v3, Vector3::zero());
}

TEST(SmoothDamp, VectorFormsStepEachComponentLikeTheScalar) {
    float vx = 0, vy = 0;
    float x = mathf::smoothDamp(0, 10, vx, 0.1f, 0.25f);
    float y = mathf::smoothDamp(5, 2, vy, 0.1f, 0.25f);
    Vector2 v2{};
    // Both components keep their own velocity in v2, and one moves up while the other moves down.
    Vector2 out = mathf::smoothDamp(Vector2{0, 5}, Vector2{10, 2}, v2, 0.1f, 0.25f);
    EXPECT_FLOAT_EQ(out.x, x);
    EXPECT_FLOAT_EQ(out.y, y);
    EXPECT_FLOAT_EQ(v2.x, vx);
    EXPECT_FLOAT_EQ(v2.y, vy);
}

TEST(SmoothDamp, ZeroTimesStayFinite) {
    float velocity = 0;
    EXPECT_FLOAT_EQ(mathf::smoothDamp(3, 7, velocity, 0.1f, 0), 3);
    // A smoothing time of 0 would make the rate infinite; the test asks for finite results, not
    // for a particular position.
    float snapped = mathf::smoothDamp(3, 7, velocity, 0, 0.25f);
    EXPECT_TRUE(std::isfinite(snapped));
    EXPECT_TRUE(std::isfinite(velocity));
}

}  // namespace
}  // namespace engine
