/*
 * Implements the vector, quaternion, matrix, colour, box and scalar math of the engine.
 * Quaternions and matrices act on column vectors, so in a product the right operand applies first;
 * trs, euler and their inverses all rest on that order. Vector2 and Vector3 share templates, and
 * smoothDamp stretches its template to plain floats as well. Degenerate input mostly gets a fixed
 * answer instead of a division by zero: a zero vector, the identity rotation or an all-zero
 * matrix. Angles are degrees at the interface and radians inside, with the sensitive steps done in
 * double and narrowed to float at the end.
 */
#include "engine/base/math.h"

#include <algorithm>
#include <climits>
#include <iterator>
#include <limits>

namespace engine {
namespace {

// Vectors and quaternions no longer than this count as having no direction.
constexpr float kNormalizeEpsilon = 1e-5f;
// Already squared, so it is compared with squared magnitudes and saves a square root.
constexpr float kMovedSqr = 1e-5f * 1e-5f;
constexpr float kMinSmoothTime = 1e-4f;

double toRadians(double degrees) { return degrees * 3.14159265358979323846 / 180.0; }
double toDegrees(double radians) { return radians * 180.0 / 3.14159265358979323846; }

template <class V>
V normalizedVector(V v) {
    float len = v.length();
    return len > kNormalizeEpsilon ? v / len : V{};
}

template <class V>
V moveTowardsVector(V current, V target, float maxDelta) {
    // Landing exactly on the target within the last step keeps the value from jittering around it.
    // The dist == 0 test matters for a negative maxDelta, which moves away from the target and
    // would otherwise divide by zero here.
    V delta = target - current;
    float dist = delta.length();
    if (dist <= maxDelta || dist == 0)
        return target;
    return current + delta / dist * maxDelta;
}

template <class V>
float angleBetween(V from, V to) {
    // The product of both lengths, multiplied in double so that two large or two tiny squares
    // neither overflow nor vanish.
    double denom = std::sqrt(double(from.sqrMagnitude()) * double(to.sqrMagnitude()));
    if (denom < 1e-15)
        return 0;
    // Rounding can push the quotient just past 1, where acos gives NaN. The result is unsigned, 0
    // to 180.
    double cosine = std::clamp(double(dot(from, to)) / denom, -1.0, 1.0);
    return float(toDegrees(std::acos(cosine)));
}

// Rotation part of a unit quaternion as r[row][column].
void rotationMatrix(Quaternion q, float r[3][3]) {
    // The formulas below hold for unit length only. A zero quaternion becomes the identity here,
    // so it yields no rotation instead of NaN.
    q = q.normalized();
    float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    r[0][0] = 1 - 2 * (yy + zz);
    r[0][1] = 2 * (xy - wz);
    r[0][2] = 2 * (xz + wy);
    r[1][0] = 2 * (xy + wz);
    r[1][1] = 1 - 2 * (xx + zz);
    r[1][2] = 2 * (yz - wx);
    r[2][0] = 2 * (xz - wy);
    r[2][1] = 2 * (yz + wx);
    r[2][2] = 1 - 2 * (xx + yy);
}

// Unit quaternion of an orthonormal rotation matrix; picks the largest term to stay accurate.
Quaternion fromRotationMatrix(const double m[3][3]) {
    // In each branch s is four times the component being solved for, and the others come from sums
    // or differences of mirrored entries divided by s. A half turn about z has the diagonal -1,
    // -1, 1: the trace is -1, the last branch gives s = 4, so z = 1 and the rest are 0.
    double trace = m[0][0] + m[1][1] + m[2][2];
    double x, y, z, w;
    if (trace > 0) {
        double s = std::sqrt(trace + 1) * 2;
        w = s / 4;
        x = (m[2][1] - m[1][2]) / s;
        y = (m[0][2] - m[2][0]) / s;
        z = (m[1][0] - m[0][1]) / s;
    } else if (m[0][0] > m[1][1] && m[0][0] > m[2][2]) {
        double s = std::sqrt(1 + m[0][0] - m[1][1] - m[2][2]) * 2;
        w = (m[2][1] - m[1][2]) / s;
        x = s / 4;
        y = (m[0][1] + m[1][0]) / s;
        z = (m[0][2] + m[2][0]) / s;
    } else if (m[1][1] > m[2][2]) {
        double s = std::sqrt(1 + m[1][1] - m[0][0] - m[2][2]) * 2;
        w = (m[0][2] - m[2][0]) / s;
        x = (m[0][1] + m[1][0]) / s;
        y = s / 4;
        z = (m[1][2] + m[2][1]) / s;
    } else {
        double s = std::sqrt(1 + m[2][2] - m[0][0] - m[1][1]) * 2;
        w = (m[1][0] - m[0][1]) / s;
        x = (m[0][2] + m[2][0]) / s;
        y = (m[1][2] + m[2][1]) / s;
        z = s / 4;
    }
    return Quaternion{float(x), float(y), float(z), float(w)}.normalized();
}

// 2x2 minors of the top two rows (s) and bottom two rows (c), shared by the determinant and inverse.
struct Minors {
    // Entries 0 to 5 of both arrays cover the column pairs 01, 02, 03, 12, 13 and 23; the inverse
    // indexes them by the same order.
    double s[6];
    double c[6];
    double det;

    explicit Minors(const float (&a)[4][4]) {
        s[0] = double(a[0][0]) * a[1][1] - double(a[1][0]) * a[0][1];
        s[1] = double(a[0][0]) * a[1][2] - double(a[1][0]) * a[0][2];
        s[2] = double(a[0][0]) * a[1][3] - double(a[1][0]) * a[0][3];
        s[3] = double(a[0][1]) * a[1][2] - double(a[1][1]) * a[0][2];
        s[4] = double(a[0][1]) * a[1][3] - double(a[1][1]) * a[0][3];
        s[5] = double(a[0][2]) * a[1][3] - double(a[1][2]) * a[0][3];
        c[0] = double(a[2][0]) * a[3][1] - double(a[3][0]) * a[2][1];
        c[1] = double(a[2][0]) * a[3][2] - double(a[3][0]) * a[2][2];
        c[2] = double(a[2][0]) * a[3][3] - double(a[3][0]) * a[2][3];
        c[3] = double(a[2][1]) * a[3][2] - double(a[3][1]) * a[2][2];
        c[4] = double(a[2][1]) * a[3][3] - double(a[3][1]) * a[2][3];
        c[5] = double(a[2][2]) * a[3][3] - double(a[3][2]) * a[2][3];
        // Laplace expansion by row pairs: each top minor meets the bottom minor of the two columns
        // it leaves out, such as s[0] on columns 01 with c[5] on columns 23.
        det = s[0] * c[5] - s[1] * c[4] + s[2] * c[3] + s[3] * c[2] - s[4] * c[1] + s[5] * c[0];
    }
};

// Lets smoothDampStep treat a float as a vector of one dimension.
float dotOf(float a, float b) { return a * b; }
float dotOf(Vector2 a, Vector2 b) { return dot(a, b); }
float dotOf(Vector3 a, Vector3 b) { return dot(a, b); }

// One critically damped step; V is float or a vector, and the overshoot test is per direction.
template <class V>
V smoothDampStep(V current, V target, V& velocity, float smoothTime, float deltaTime) {
    // The floor on smoothTime keeps a zero or negative time from dividing by zero; it then acts as
    // a nearly immediate move.
    float omega = 2 / std::max(kMinSmoothTime, smoothTime);
    float x = omega * deltaTime;
    float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    V change = current - target;
    V temp = (velocity + change * omega) * deltaTime;
    velocity = (velocity - temp * omega) * e;
    V out = target + (change + temp) * e;
    // Positive when the new value lies beyond the target as seen from the start. Clearing the
    // velocity as well stops the next step from carrying on past it.
    if (dotOf(target - current, out - target) > 0) {
        velocity = V{};
        return target;
    }
    return out;
}

}  // namespace

Vector2 Vector2::normalized() const { return normalizedVector(*this); }
Vector3 Vector3::normalized() const { return normalizedVector(*this); }

Vector2 lerp(Vector2 a, Vector2 b, float t) { return lerpUnclamped(a, b, mathf::clamp01(t)); }
Vector3 lerp(Vector3 a, Vector3 b, float t) { return lerpUnclamped(a, b, mathf::clamp01(t)); }

// Turns the direction at a steady rate and blends the length separately. Halfway from (1,0,0) to
// (0,3,0) the direction is at 45 degrees and the length 2, about (1.41, 1.41, 0).
Vector3 slerp(Vector3 a, Vector3 b, float t) {
    t = mathf::clamp01(t);
    float lenA = a.length();
    float lenB = b.length();
    if (lenA < kNormalizeEpsilon || lenB < kNormalizeEpsilon)
        return lerpUnclamped(a, b, t);
    Vector3 dirA = a / lenA;
    Vector3 dirB = b / lenB;
    double theta = std::acos(std::clamp(double(dot(dirA, dirB)), -1.0, 1.0));
    // Near zero for opposite directions as well as equal ones, so both take the straight line
    // below.
    double sinTheta = std::sin(theta);
    // Collinear: no plane to turn in, and lerp is what callers along one line expect.
    if (sinTheta < kNormalizeEpsilon)
        return lerpUnclamped(a, b, t);
    float wa = float(std::sin((1 - t) * theta) / sinTheta);
    float wb = float(std::sin(t * theta) / sinTheta);
    return (dirA * wa + dirB * wb) * mathf::lerpUnclamped(lenA, lenB, t);
}

Vector2 moveTowards(Vector2 current, Vector2 target, float maxDelta) { return moveTowardsVector(current, target, maxDelta); }
Vector3 moveTowards(Vector3 current, Vector3 target, float maxDelta) { return moveTowardsVector(current, target, maxDelta); }

float angle(Vector2 from, Vector2 to) { return angleBetween(from, to); }
float angle(Vector3 from, Vector3 to) { return angleBetween(from, to); }

// Written as a negated less-than so that a NaN coordinate counts as moved.
bool moved(Vector2 from, Vector2 to) { return !((to - from).sqrMagnitude() < kMovedSqr); }
bool moved(Vector3 from, Vector3 to) { return !((to - from).sqrMagnitude() < kMovedSqr); }

// Turns about z first, then x, then y. eulerAngles undoes exactly this order, so the two must
// change together.
Quaternion Quaternion::euler(float xDegrees, float yDegrees, float zDegrees) {
    return angleAxis(yDegrees, Vector3::up()) * angleAxis(xDegrees, Vector3::right()) * aboutZ(zDegrees);
}

Quaternion Quaternion::aboutZ(float degrees) {
    double half = toRadians(degrees) / 2;
    return {0, 0, float(std::sin(half)), float(std::cos(half))};
}

// The axis may have any length. One too short to normalize gives the identity.
Quaternion Quaternion::angleAxis(float degrees, Vector3 axis) {
    Vector3 unit = axis.normalized();
    if (unit == Vector3::zero())
        return identity();
    double half = toRadians(degrees) / 2;
    float s = float(std::sin(half));
    return {unit.x * s, unit.y * s, unit.z * s, float(std::cos(half))};
}

Quaternion Quaternion::lookRotation(Vector3 forward, Vector3 up) {
    Vector3 f = forward.normalized();
    if (f == Vector3::zero())
        return identity();
    // An up along forward leaves no plane; fall back to world up, then world right.
    Vector3 r = cross(up, f);
    if (r.sqrMagnitude() < kMovedSqr)
        r = cross(Vector3::up(), f);
    if (r.sqrMagnitude() < kMovedSqr)
        r = Vector3::right();
    r = r.normalized();
    // f and r are perpendicular unit vectors by now, so u is a unit vector without normalizing.
    Vector3 u = cross(f, r);
    // The columns are where right, up and forward end up, which makes this a rotation matrix.
    const double m[3][3] = {{r.x, u.x, f.x}, {r.y, u.y, f.y}, {r.z, u.z, f.z}};
    return fromRotationMatrix(m);
}

// Expects unit quaternions, since their dot product is used directly as the cosine of the angle
// between them.
Quaternion Quaternion::slerp(Quaternion a, Quaternion b, float t) {
    t = mathf::clamp01(t);
    double cosine = dot(a, b);
    // q and -q are the same rotation; flipping one makes the blend take the shorter way round.
    if (cosine < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        cosine = -cosine;
    }
    double wa = 1 - t;
    double wb = t;
    // Nearly equal: the arc is a line, and the sine below would divide by almost zero.
    if (cosine < 0.9995) {
        double theta = std::acos(cosine);
        double sinTheta = std::sin(theta);
        wa = std::sin((1 - t) * theta) / sinTheta;
        wb = std::sin(t * theta) / sinTheta;
    }
    Quaternion q{float(a.x * wa + b.x * wb), float(a.y * wa + b.y * wb), float(a.z * wa + b.z * wb),
                 float(a.w * wa + b.w * wb)};
    // The straight blend of near-equal inputs falls slightly short of unit length, so it is
    // restored here.
    return q.normalized();
}

Vector3 Quaternion::eulerAngles() const {
    Quaternion q = normalized();
    double x = q.x, y = q.y, z = q.z, w = q.w;
    // Rounding may carry the sine past 1, where asin gives NaN.
    double sinX = std::clamp(2 * (w * x - y * z), -1.0, 1.0);
    double ax = std::asin(sinX);
    double ay;
    double az;
    if (std::fabs(sinX) > 0.99999) {
        // Looking straight up or down: y and z turn about the same axis, so z takes none of it.
        ay = std::atan2(-2 * (x * z - w * y), 1 - 2 * (y * y + z * z));
        az = 0;
    } else {
        ay = std::atan2(2 * (x * z + w * y), 1 - 2 * (x * x + y * y));
        az = std::atan2(2 * (x * y + w * z), 1 - 2 * (x * x + z * z));
    }
    // Wrapping puts all three in 0 up to 360, so a pitch of -30 reads as 330.
    return {mathf::wrapDegrees(float(toDegrees(ax))), mathf::wrapDegrees(float(toDegrees(ay))),
            mathf::wrapDegrees(float(toDegrees(az)))};
}

Quaternion Quaternion::normalized() const {
    float len = std::sqrt(dot(*this, *this));
    if (len < kNormalizeEpsilon)
        return identity();
    return {x / len, y / len, z / len, w / len};
}

// Conjugate over squared length, which also inverts quaternions that are not of unit length.
Quaternion Quaternion::inverse() const {
    float norm = dot(*this, *this);
    if (norm == 0)
        return identity();
    return {-x / norm, -y / norm, -z / norm, w / norm};
}

Quaternion operator*(Quaternion a, Quaternion b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

// Rotates without building a matrix, as v + 2w(u x v) + 2u x (u x v). This holds for a unit q. For
// 90 degrees about z, (1,0,0) gives t = (0, 1.41, 0) and the result (0,1,0).
Vector3 operator*(Quaternion q, Vector3 v) {
    Vector3 u{q.x, q.y, q.z};
    Vector3 t = cross(u, v) * 2;
    return v + t * q.w + cross(u, t);
}

// Scale multiplies the columns of the rotation, so it acts along the object's own axes before the
// turn. The bottom row is left as the default constructor made it.
Matrix4x4 Matrix4x4::trs(Vector3 translation, Quaternion rotation, Vector3 scale) {
    float r[3][3];
    rotationMatrix(rotation, r);
    const float s[3] = {scale.x, scale.y, scale.z};
    const float t[3] = {translation.x, translation.y, translation.z};
    Matrix4x4 out;
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col)
            out.m[row][col] = r[row][col] * s[col];
        out.m[row][3] = t[row];
    }
    return out;
}

Matrix4x4 Matrix4x4::inverseTrs(Vector3 translation, Quaternion rotation, Vector3 scale) {
    float r[3][3];
    rotationMatrix(rotation, r);
    const float s[3] = {scale.x, scale.y, scale.z};
    const float t[3] = {translation.x, translation.y, translation.z};
    // (T R S)^-1 = S^-1 R^T T^-1.
    Matrix4x4 out;
    for (int row = 0; row < 3; ++row) {
        // An axis of zero scale cannot be undone; its whole row becomes zero instead of infinite.
        float inv = s[row] == 0 ? 0 : 1 / s[row];
        double moved = 0;
        for (int col = 0; col < 3; ++col) {
            out.m[row][col] = r[col][row] * inv;
            moved += double(out.m[row][col]) * t[col];
        }
        // The translation is carried through the inverted rotation and scale, then negated. With
        // translation (10,0,0), scale 2 and no rotation, row 0 is (0.5, 0, 0, -5), which takes x =
        // 12 back to 1.
        out.m[row][3] = float(-moved);
    }
    return out;
}

float Matrix4x4::determinant() const { return float(Minors(m).det); }

Matrix4x4 Matrix4x4::inverse() const {
    Minors n(m);
    Matrix4x4 out;
    // A singular or non-finite matrix gives all zeros, which no true inverse can be, so callers
    // can tell the case apart.
    if (n.det == 0 || !std::isfinite(n.det)) {
        for (auto& row : out.m)
            std::fill(std::begin(row), std::end(row), 0.0f);
        return out;
    }
    const double* s = n.s;
    const double* c = n.c;
    auto a = [this](int row, int col) { return double(m[row][col]); };
    // The transposed cofactors, each built from the shared minors: the first two columns use c,
    // the last two use s. Dividing by the determinant comes last, still in double.
    const double inv[4][4] = {
        {a(1, 1) * c[5] - a(1, 2) * c[4] + a(1, 3) * c[3], -a(0, 1) * c[5] + a(0, 2) * c[4] - a(0, 3) * c[3],
         a(3, 1) * s[5] - a(3, 2) * s[4] + a(3, 3) * s[3], -a(2, 1) * s[5] + a(2, 2) * s[4] - a(2, 3) * s[3]},
        {-a(1, 0) * c[5] + a(1, 2) * c[2] - a(1, 3) * c[1], a(0, 0) * c[5] - a(0, 2) * c[2] + a(0, 3) * c[1],
         -a(3, 0) * s[5] + a(3, 2) * s[2] - a(3, 3) * s[1], a(2, 0) * s[5] - a(2, 2) * s[2] + a(2, 3) * s[1]},
        {a(1, 0) * c[4] - a(1, 1) * c[2] + a(1, 3) * c[0], -a(0, 0) * c[4] + a(0, 1) * c[2] - a(0, 3) * c[0],
         a(3, 0) * s[4] - a(3, 1) * s[2] + a(3, 3) * s[0], -a(2, 0) * s[4] + a(2, 1) * s[2] - a(2, 3) * s[0]},
        {-a(1, 0) * c[3] + a(1, 1) * c[1] - a(1, 2) * c[0], a(0, 0) * c[3] - a(0, 1) * c[1] + a(0, 2) * c[0],
         -a(3, 0) * s[3] + a(3, 1) * s[1] - a(3, 2) * s[0], a(2, 0) * s[3] - a(2, 1) * s[1] + a(2, 2) * s[0]},
    };
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
            out.m[row][col] = float(inv[row][col] / n.det);
    return out;
}

// Takes the matrix as affine: the bottom row plays no part and there is no perspective divide.
Vector3 Matrix4x4::multiplyPoint(Vector3 p) const { return multiplyVector(p) + translation(); }

Vector3 Matrix4x4::multiplyVector(Vector3 v) const {
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

// The product applies b first, then a.
Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 out;
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            double sum = 0;
            for (int k = 0; k < 4; ++k)
                sum += double(a.m[row][k]) * b.m[k][col];
            out.m[row][col] = float(sum);
        }
    }
    return out;
}

// Exact comparison by element: 0 equals -0, and a matrix holding NaN does not equal even itself.
bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
    for (int row = 0; row < 4; ++row)
        if (!std::equal(std::begin(a.m[row]), std::end(a.m[row]), std::begin(b.m[row])))
            return false;
    return true;
}

namespace {

std::uint8_t toByte(float channel) {
    // The negated test sends NaN to 0 along with negative channels.
    if (!(channel > 0))
        return 0;
    if (channel >= 1)
        return 255;
    // Adding a half rounds to nearest: 0.5 gives 127.5 + 0.5 = 128.
    return std::uint8_t(channel * 255 + 0.5f);
}

}  // namespace

Color32 Color32::from(Color c) { return {toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)}; }

Color lerp(Color a, Color b, float t) { return a + (b - a) * mathf::clamp01(t); }

// Points on the faces count as inside.
bool Bounds::contains(Vector3 p) const {
    Vector3 lo = min();
    Vector3 hi = max();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
}

Vector3 Bounds::closestPoint(Vector3 p) const {
    Vector3 lo = min();
    Vector3 hi = max();
    return {mathf::clamp(p.x, lo.x, hi.x), mathf::clamp(p.y, lo.y, hi.y), mathf::clamp(p.z, lo.z, hi.z)};
}

// Boxes overlap when their ranges meet on all three axes; merely touching is enough.
bool Bounds::intersects(const Bounds& o) const {
    Vector3 lo = min(), hi = max();
    Vector3 oLo = o.min(), oHi = o.max();
    return lo.x <= oHi.x && hi.x >= oLo.x && lo.y <= oHi.y && hi.y >= oLo.y && lo.z <= oHi.z && hi.z >= oLo.z;
}

void Bounds::encapsulate(Vector3 p) {
    Vector3 lo = min(), hi = max();
    *this = fromMinMax({std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)},
                       {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)});
}

namespace mathf {

// Drops the fraction towards zero. Values the int cannot hold, whose cast would be undefined in
// C++, give INT_MIN. The lower bound sits one below INT_MIN because -2147483648.5 still truncates
// into range.
int floatToInt(double v) {
    // The range test is written so NaN fails it too.
    if (!(v > -2147483649.0 && v < 2147483648.0))
        return INT_MIN;
    return static_cast<int>(v);
}

double roundToEven(double v) {
    // From 2^52 on every double is whole.
    if (!std::isfinite(v) || std::fabs(v) >= 4503599627370496.0)
        return v;
    double floor = std::floor(v);
    double fraction = v - floor;
    if (fraction < 0.5)
        return floor;
    if (fraction > 0.5)
        return floor + 1;
    // An exact half goes to the even neighbour: 2.5 gives 2, 3.5 gives 4, and -2.5 has floor -3,
    // which is odd, so it gives -2.
    return std::fmod(floor, 2) == 0 ? floor : floor + 1;
}

double roundToEven(double v, int digits) {
    // digits outside 0 to 15 are clamped.
    double scale = std::pow(10.0, std::clamp(digits, 0, 15));
    double scaled = v * scale;
    if (!std::isfinite(scaled))
        return v;
    // The product may round onto a half (2.675 * 100 gives 267.5, yet 2.675 is stored as 2.67499...);
    // the part it rounded away says which side the stored value really lies on.
    double error = std::fma(v, scale, -scaled);
    double floor = std::floor(scaled);
    if (scaled - floor == 0.5 && error != 0)
        return (error > 0 ? floor + 1 : floor) / scale;
    // A true half has no error and goes to even here: 0.125 to two digits is 12.5, then 12, then
    // 0.12.
    return roundToEven(scaled) / scale;
}

// Works for a falling range too: from 10 to 0, the value 2.5 gives 0.75. An empty range gives 0.
float inverseLerp(float a, float b, float v) {
    if (a == b)
        return 0;
    return clamp01((v - a) / (b - a));
}

float moveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta)
        return target;
    return current + std::copysign(maxDelta, target - current);
}

// floor, unlike fmod, brings negative values up into the range: -30 with length 360 gives 330. The
// clamp catches rounding at the ends. length must be positive.
float repeat(float t, float length) { return clamp(t - std::floor(t / length) * length, 0.0f, length); }

// Folds a cycle of twice the length into a rise and a fall: with length 3, 4 comes out as 2.
float pingPong(float t, float length) {
    t = repeat(t, length * 2);
    return length - std::fabs(t - length);
}

float wrapDegrees(float degrees) {
    // fmod keeps the sign of its input, so -90 stays -90 here and the next step makes it 270.
    double wrapped = std::fmod(double(degrees), 360.0);
    if (wrapped < 0)
        wrapped += 360;
    else if (wrapped == 0)
        wrapped = 0;  // -0 reads as 0
    float out = float(wrapped);
    // A tiny negative angle plus 360 rounds to 360 in floats; keep it just below.
    return out >= 360.0f ? std::nextafter(360.0f, 0.0f) : out;
}

// The shortest signed turn from a to b, above -180 and up to 180. From 350 to 10 the difference of
// -340 repeats to 20.
float deltaAngle(float a, float b) {
    float delta = repeat(b - a, 360);
    return delta > 180 ? delta - 360 : delta;
}

Vector2 rotateZ(Vector2 v, float degrees) {
    double rad = toRadians(degrees);
    float c = float(std::cos(rad));
    float s = float(std::sin(rad));
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}

Vector3 rotateZ(Vector3 v, float degrees) { return rotateZ(v.xy(), degrees).toVector3(v.z); }

// atan2 of cross and dot keeps the sign of the turn and needs neither unit vectors nor a clamp.
float signedAngleZ(Vector2 from, Vector2 to) {
    // Adding 0 turns a -0 cross into +0, so opposite directions read 180, not -180.
    return float(toDegrees(std::atan2(double(cross(from, to)) + 0.0, double(dot(from, to)))));
}

bool approximately(float a, float b) {
    // The tolerance grows with the larger value: about 1 near a million, so 1000000 and 1000000.5
    // match. The tiny floor keeps it above zero, without which the strict comparison would call 0
    // and 0 different.
    float tolerance = std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)),
                               std::numeric_limits<float>::denorm_min() * 8);
    return std::fabs(b - a) < tolerance;
}

// velocity carries the motion from one call to the next: the caller keeps it, passes the same
// variable each time and starts it at zero for a value at rest.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    return smoothDampStep(current, target, velocity, smoothTime, deltaTime);
}

Vector2 smoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float deltaTime) {
    return smoothDampStep(current, target, velocity, smoothTime, deltaTime);
}

Vector3 smoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime) {
    return smoothDampStep(current, target, velocity, smoothTime, deltaTime);
}

}  // namespace mathf

}  // namespace engine
