#pragma once

#include <cmath>
#include <cstdint>

namespace engine {

struct Vector3;

// 2D vector in world units or pixels.
struct Vector2 {
    float x = 0;
    float y = 0;

    static constexpr Vector2 zero() { return {0, 0}; }
    static constexpr Vector2 one() { return {1, 1}; }
    static constexpr Vector2 up() { return {0, 1}; }
    static constexpr Vector2 right() { return {1, 0}; }

    float sqrMagnitude() const { return x * x + y * y; }
    float length() const { return std::sqrt(sqrMagnitude()); }
    // Unit vector; lengths under 1e-5 give zero.
    Vector2 normalized() const;
    // The same point with a depth.
    Vector3 toVector3(float z = 0) const;

    friend Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
    friend Vector2 operator*(Vector2 a, float s) { return {a.x * s, a.y * s}; }
    friend Vector2 operator*(float s, Vector2 a) { return a * s; }
    friend Vector2 operator/(Vector2 a, float s) { return {a.x / s, a.y / s}; }
    Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    Vector2& operator-=(Vector2 o) { return *this = *this - o; }
    Vector2& operator*=(float s) { return *this = *this * s; }
    friend bool operator==(Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; }
};

// 2D vector of whole numbers: a cell of a grid (column, row).
struct Vector2Int {
    int x = 0;
    int y = 0;

    friend bool operator==(Vector2Int a, Vector2Int b) { return a.x == b.x && a.y == b.y; }
};

// 3D vector; z is depth and drawing order.
struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
    static constexpr Vector3 up() { return {0, 1, 0}; }
    static constexpr Vector3 right() { return {1, 0, 0}; }
    static constexpr Vector3 forward() { return {0, 0, 1}; }

    float sqrMagnitude() const { return x * x + y * y + z * z; }
    float length() const { return std::sqrt(sqrMagnitude()); }
    // Unit vector; lengths under 1e-5 give zero.
    Vector3 normalized() const;
    Vector2 xy() const { return {x, y}; }

    friend Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
    friend Vector3 operator*(Vector3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend Vector3 operator*(float s, Vector3 a) { return a * s; }
    friend Vector3 operator/(Vector3 a, float s) { return {a.x / s, a.y / s, a.z / s}; }
    Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    Vector3& operator-=(Vector3 o) { return *this = *this - o; }
    Vector3& operator*=(float s) { return *this = *this * s; }
    friend bool operator==(Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
};

inline Vector3 Vector2::toVector3(float z) const { return {x, y, z}; }

inline float dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
inline float dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
// z of the 3D cross product: positive when b is counter-clockwise from a.
inline float cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }
inline Vector3 cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline Vector2 scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
inline Vector3 scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
inline float distance(Vector2 a, Vector2 b) { return (a - b).length(); }
inline float distance(Vector3 a, Vector3 b) { return (a - b).length(); }

// t is clamped to [0, 1].
Vector2 lerp(Vector2 a, Vector2 b, float t);
Vector3 lerp(Vector3 a, Vector3 b, float t);
inline Vector2 lerpUnclamped(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
inline Vector3 lerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
// Turns direction by angle and blends length linearly; collinear inputs give lerp. t clamped to [0, 1].
Vector3 slerp(Vector3 a, Vector3 b, float t);
// Moves at most maxDelta towards target, never past it.
Vector2 moveTowards(Vector2 current, Vector2 target, float maxDelta);
Vector3 moveTowards(Vector3 current, Vector3 target, float maxDelta);
// Unsigned angle between two directions, degrees in [0, 180]; 0 when either is zero.
float angle(Vector2 from, Vector2 to);
float angle(Vector3 from, Vector3 to);

// Two positions differ by more than 1e-5: the squared distance against 1e-5 * 1e-5, in floats.
bool moved(Vector2 from, Vector2 to);
bool moved(Vector3 from, Vector3 to);

// Rotation; identity is (0, 0, 0, 1). Euler angles are degrees, applied z, then x, then y.
struct Quaternion {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    static constexpr Quaternion identity() { return {0, 0, 0, 1}; }
    static Quaternion euler(float xDegrees, float yDegrees, float zDegrees);
    static Quaternion euler(Vector3 degrees) { return euler(degrees.x, degrees.y, degrees.z); }
    // Rotation about z only, the 2D case.
    static Quaternion aboutZ(float degrees);
    // Rotation by degrees about axis (any length; a zero axis gives identity).
    static Quaternion angleAxis(float degrees, Vector3 axis);
    // Turns +z onto forward with +y as close to up as possible; a zero forward gives identity.
    static Quaternion lookRotation(Vector3 forward, Vector3 up = Vector3::up());
    // Shortest-path spherical blend; t clamped to [0, 1].
    static Quaternion slerp(Quaternion a, Quaternion b, float t);

    // Degrees, each in [0, 360); a tiny negative angle reads just below 360.
    Vector3 eulerAngles() const;
    Quaternion normalized() const;
    // Undoes this rotation; a zero quaternion gives identity.
    Quaternion inverse() const;

    // Applies b first, then a.
    friend Quaternion operator*(Quaternion a, Quaternion b);
    friend Vector3 operator*(Quaternion q, Vector3 v);
    friend bool operator==(Quaternion a, Quaternion b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; }
};

inline float dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

// 4x4 matrix acting on column vectors, m[row][column]; the default is identity.
struct Matrix4x4 {
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    static constexpr Matrix4x4 identity() { return {}; }
    // Translation * rotation * scale: scales first, then rotates, then moves.
    static Matrix4x4 trs(Vector3 translation, Quaternion rotation, Vector3 scale);
    // The exact inverse of trs(...), built directly; a zero scale axis maps to zero.
    static Matrix4x4 inverseTrs(Vector3 translation, Quaternion rotation, Vector3 scale);

    // General inverse; a singular matrix gives the zero matrix.
    Matrix4x4 inverse() const;
    float determinant() const;
    // For affine matrices: rotates, scales and moves a point.
    Vector3 multiplyPoint(Vector3 p) const;
    // Rotates and scales a direction, ignoring translation.
    Vector3 multiplyVector(Vector3 v) const;
    Vector3 translation() const { return {m[0][3], m[1][3], m[2][3]}; }

    friend Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
    friend bool operator==(const Matrix4x4& a, const Matrix4x4& b);
};

// RGBA colour, each channel 0..1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }

    friend Color operator+(Color p, Color q) { return {p.r + q.r, p.g + q.g, p.b + q.b, p.a + q.a}; }
    friend Color operator-(Color p, Color q) { return {p.r - q.r, p.g - q.g, p.b - q.b, p.a - q.a}; }
    friend Color operator*(Color p, Color q) { return {p.r * q.r, p.g * q.g, p.b * q.b, p.a * q.a}; }
    friend Color operator*(Color p, float s) { return {p.r * s, p.g * s, p.b * s, p.a * s}; }
    friend bool operator==(Color p, Color q) { return p.r == q.r && p.g == q.g && p.b == q.b && p.a == q.a; }
};

// RGBA colour, each channel 0..255.
struct Color32 {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    // Channels clamped to 0..1, then rounded to the nearest step.
    static Color32 from(Color c);
    Color toColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    friend bool operator==(const Color32&, const Color32&) = default;
};

// Channels blended together; t clamped to [0, 1].
Color lerp(Color a, Color b, float t);

// Axis-aligned rectangle: position of its minimum corner and its size.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Rect fromMinMax(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vector2 position() const { return {x, y}; }
    Vector2 size() const { return {width, height}; }
    Vector2 min() const { return {x, y}; }
    Vector2 max() const { return {x + width, y + height}; }
    Vector2 center() const { return {x + width / 2, y + height / 2}; }
    // Minimum edges inside, maximum edges outside, so tiled rects never both claim a point.
    bool contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    // Shares some area; rects that only touch do not overlap.
    bool overlaps(const Rect& o) const {
        return o.x < x + width && o.x + o.width > x && o.y < y + height && o.y + o.height > y;
    }

    friend bool operator==(Rect p, Rect q) { return p.x == q.x && p.y == q.y && p.width == q.width && p.height == q.height; }
};

// Axis-aligned box: centre and half size.
struct Bounds {
    Vector3 center;
    Vector3 extents;

    static Bounds fromCenterSize(Vector3 center, Vector3 size) { return {center, size * 0.5f}; }
    static Bounds fromMinMax(Vector3 min, Vector3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }

    Vector3 size() const { return extents * 2; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    // Faces count as inside.
    bool contains(Vector3 p) const;
    // The point itself when inside, else the nearest point on the surface.
    Vector3 closestPoint(Vector3 p) const;
    // Boxes that touch intersect.
    bool intersects(const Bounds& o) const;
    // Grows to include p.
    void encapsulate(Vector3 p);

    friend bool operator==(const Bounds& p, const Bounds& q) { return p.center == q.center && p.extents == q.extents; }
};

namespace mathf {

inline constexpr float pi = 3.14159265358979f;
inline constexpr float deg2Rad = pi / 180.0f;
inline constexpr float rad2Deg = 180.0f / pi;

inline float clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline int clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float clamp01(float v) { return clamp(v, 0.0f, 1.0f); }

// Truncates towards zero; NaN, +-infinity and values outside int give INT_MIN, never undefined behaviour.
int floatToInt(double v);
inline int ceilToInt(float v) { return floatToInt(std::ceil(v)); }
inline int floorToInt(float v) { return floatToInt(std::floor(v)); }
// Nearest integer, halves to even: 0.5 -> 0, 1.5 -> 2, 2.5 -> 2, -0.5 -> 0.
double roundToEven(double v);
// Rounded at the given decimal digits (0..15), halves to even; judged on the stored binary value, so
// 2.675 (really 2.67499...) gives 2.67 while 0.125 gives 0.12.
double roundToEven(double v, int digits);
inline int roundToInt(float v) { return floatToInt(roundToEven(v)); }

// t is clamped to [0, 1].
inline float lerp(float a, float b, float t) { return a + (b - a) * clamp01(t); }
inline float lerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// Where v lies between a and b, clamped to [0, 1]; 0 when a == b.
float inverseLerp(float a, float b, float v);
// Cubic ease 3t^2 - 2t^3 from start to end; t is not clamped.
inline float hermite(float start, float end, float t) { return lerpUnclamped(start, end, t * t * (3 - 2 * t)); }
// The same ease with t clamped to [0, 1].
inline float smoothStep(float from, float to, float t) { return hermite(from, to, clamp01(t)); }
float moveTowards(float current, float target, float maxDelta);

// t wrapped into [0, length).
float repeat(float t, float length);
// Goes 0 -> length -> 0 as t grows by 2 * length.
float pingPong(float t, float length = 1);
// Degrees wrapped into [0, 360); a tiny negative angle reads just below 360.
float wrapDegrees(float degrees);
// Shortest signed difference from a to b, degrees in (-180, 180].
float deltaAngle(float a, float b);

// v turned counter-clockwise by degrees about z (a Vector3 keeps its z).
Vector2 rotateZ(Vector2 v, float degrees);
Vector3 rotateZ(Vector3 v, float degrees);
// Angle from one direction to another about z, degrees in (-180, 180]; positive is counter-clockwise.
float signedAngleZ(Vector2 from, Vector2 to);

// Equal within a relative 1e-6 (or a few of the smallest floats near zero).
bool approximately(float a, float b);

// Critically damped approach to target over about smoothTime seconds (at least 1e-4); velocity is the
// state carried between calls. Snaps to target, velocity zero, rather than overshoot.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);
Vector2 smoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float deltaTime);
Vector3 smoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float deltaTime);

}  // namespace mathf

}  // namespace engine
