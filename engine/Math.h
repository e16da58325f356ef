#pragma once
// Math value types: vectors, quaternions, 4x4 matrices, colours, rectangles, bounds and Mathf helpers.
//
// Coordinate frame: left-handed, x right, y up, z forward (into the screen). Angles at the API are
// in degrees.
//
// Rotation sense: a positive angle about an axis turns +X toward +Y about Z, +Y toward +Z about X,
// and +Z toward +X about Y. In this left-handed frame that is clockwise when seen from the axis'
// positive end looking back toward the origin, and counter-clockwise when looking along the axis
// (so a 2D camera looking down +Z sees positive Z rotation as counter-clockwise on screen):
//   Quaternion::Euler(0, 0, 90) * Vector3(1, 0, 0) == (0, 1, 0)
//
// Euler order: Euler(x, y, z) rotates about Z first, then X, then Y (all about the fixed frame):
//   q = AngleAxis(y, up) * AngleAxis(x, right) * AngleAxis(z, forward)
// eulerAngles() is the inverse: it returns angles in [0, 360) with x taken from [-90, 90], so a
// rotation built with x in (90, 270) comes back as an equivalent triple. At the gimbal lock
// (x = +-90) z is reported as 0 and the whole turn about the vertical goes into y.
//
// Matrix4x4 is column-major: m[col * 4 + row]; operator()(row, col) reads the same storage.
// Vectors are columns, so (A * B) * v applies B first.

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <string_view>
#include <type_traits>

namespace engine {

// ---------------------------------------------------------------------------------------------
// Mathf
// ---------------------------------------------------------------------------------------------

/// Scalar helpers.
namespace Mathf {

inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
/// Smallest positive float (a denormal), not a tolerance; use Approximately for comparisons.
inline constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
inline constexpr float Infinity = std::numeric_limits<float>::infinity();
inline constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

/// Clamps value to [min, max]; mixed argument types use their common type (Clamp(f, 0, 1) is float).
template <class T, class U, class V>
requires std::is_arithmetic_v<T> && std::is_arithmetic_v<U> && std::is_arithmetic_v<V>
constexpr std::common_type_t<T, U, V> Clamp(T value, U min, V max) {
    using R = std::common_type_t<T, U, V>;
    const R v = static_cast<R>(value);
    if (v < static_cast<R>(min)) return static_cast<R>(min);
    if (v > static_cast<R>(max)) return static_cast<R>(max);
    return v;
}

constexpr float Clamp01(float value) { return value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value); }
constexpr float Abs(float value) { return value < 0.0f ? -value : value; }
constexpr int Abs(int value) { return value < 0 ? -value : value; }
template <class T, class U>
requires std::is_arithmetic_v<T> && std::is_arithmetic_v<U>
constexpr std::common_type_t<T, U> Min(T a, U b) {
    using R = std::common_type_t<T, U>;
    return static_cast<R>(a) < static_cast<R>(b) ? static_cast<R>(a) : static_cast<R>(b);
}
template <class T, class U>
requires std::is_arithmetic_v<T> && std::is_arithmetic_v<U>
constexpr std::common_type_t<T, U> Max(T a, U b) {
    using R = std::common_type_t<T, U>;
    return static_cast<R>(a) > static_cast<R>(b) ? static_cast<R>(a) : static_cast<R>(b);
}
/// 1 for zero and positive values, -1 for negative ones.
constexpr float Sign(float value) { return value >= 0.0f ? 1.0f : -1.0f; }

/// Interpolates with t clamped to [0, 1].
constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
/// Where value lies between a and b, clamped to [0, 1]; 0 when a == b.
constexpr float InverseLerp(float a, float b, float value) { return a != b ? Clamp01((value - a) / (b - a)) : 0.0f; }

/// True when a and b are equal up to a relative tolerance of 1e-6 (or a tiny absolute one near 0).
inline bool Approximately(float a, float b) {
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
}

/// Moves current toward target by at most maxDelta, never overshooting.
constexpr float MoveTowards(float current, float target, float maxDelta) {
    const float d = target - current;
    if ((d < 0 ? -d : d) <= maxDelta) return target;
    return current + (d < 0 ? -maxDelta : maxDelta);
}

/// Wraps t into [0, length).
inline float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }

/// Bounces t between 0 and length.
inline float PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}

/// Shortest signed difference target - current in degrees, in (-180, 180].
inline float DeltaAngle(float current, float target) {
    float d = Repeat(target - current, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    return d;
}

/// Critically damped spring toward target (the classic approximation of exp(-omega*dt)).
/// velocity is carried between calls; deltaTime <= 0 leaves everything unchanged.
/// Note the order: deltaTime comes before the optional maxSpeed.
inline float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float deltaTime,
                        float maxSpeed = Infinity) {
    if (!(deltaTime > 0.0f)) return current;
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float originalTarget = target;
    const float maxChange = maxSpeed * smoothTime;
    const float change = Clamp(current - target, -maxChange, maxChange);
    target = current - change;
    const float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // Never overshoot the real target.
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        output = originalTarget;
        currentVelocity = (output - originalTarget) / deltaTime;
    }
    return output;
}

/// Rounds to nearest; halves go to the even neighbour (2.5 -> 2, 3.5 -> 4).
inline int RoundToInt(float value) { return static_cast<int>(std::nearbyint(value)); }
inline int FloorToInt(float value) { return static_cast<int>(std::floor(value)); }
inline int CeilToInt(float value) { return static_cast<int>(std::ceil(value)); }
/// Same rounding as RoundToInt, kept as a float.
inline float Round(float value) { return std::nearbyint(value); }

}  // namespace Mathf

/// Absolute, component-wise closeness (see the overloads for each type below).
inline bool Approximately(float a, float b, float eps = 1e-5f) { return std::fabs(a - b) <= eps; }

struct Vector3;

// ---------------------------------------------------------------------------------------------
// Vector2
// ---------------------------------------------------------------------------------------------

/// A 2D vector or point.
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 one() { return {1.0f, 1.0f}; }
    static constexpr Vector2 up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 down() { return {0.0f, -1.0f}; }
    static constexpr Vector2 left() { return {-1.0f, 0.0f}; }
    static constexpr Vector2 right() { return {1.0f, 0.0f}; }

    /// 0 is x, 1 is y; any other index is a programming error (asserts; release reads y).
    constexpr float& operator[](int i) {
        assert(i >= 0 && i < 2);
        return i == 0 ? x : y;
    }
    constexpr float operator[](int i) const {
        assert(i >= 0 && i < 2);
        return i == 0 ? x : y;
    }

    float magnitude() const { return std::sqrt(x * x + y * y); }
    constexpr float sqrMagnitude() const { return x * x + y * y; }
    /// Unit vector in the same direction, or zero for (near) zero vectors.
    Vector2 normalized() const {
        const float m = magnitude();
        return m > 1e-5f ? Vector2{x / m, y / m} : zero();
    }

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return Vector2{a.x - b.x, a.y - b.y}.magnitude(); }
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        t = Mathf::Clamp01(t);
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
        const Vector2 d{target.x - current.x, target.y - current.y};
        const float dist = d.magnitude();
        if (dist <= maxDistanceDelta || dist == 0.0f) return target;
        return {current.x + d.x / dist * maxDistanceDelta, current.y + d.y / dist * maxDistanceDelta};
    }

    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
    friend constexpr Vector2 operator*(Vector2 a, float s) { return {a.x * s, a.y * s}; }
    friend constexpr Vector2 operator*(float s, Vector2 a) { return {a.x * s, a.y * s}; }
    /// Component-wise product and quotient.
    friend constexpr Vector2 operator*(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr Vector2 operator/(Vector2 a, Vector2 b) { return {a.x / b.x, a.y / b.y}; }
    friend constexpr Vector2 operator/(Vector2 a, float s) { return {a.x / s, a.y / s}; }
    constexpr Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    constexpr Vector2& operator-=(Vector2 o) { return *this = *this - o; }
    constexpr Vector2& operator*=(float s) { return *this = *this * s; }
    constexpr Vector2& operator/=(float s) { return *this = *this / s; }
    friend constexpr bool operator==(const Vector2&, const Vector2&) = default;
};

// ---------------------------------------------------------------------------------------------
// Vector3
// ---------------------------------------------------------------------------------------------

/// A 3D vector or point. A Vector2 converts implicitly (z = 0).
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0.0f) {}  // NOLINT: implicit on purpose

    /// Drops z.
    constexpr Vector2 xy() const { return {x, y}; }

    static constexpr Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 one() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vector3 up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vector3 down() { return {0.0f, -1.0f, 0.0f}; }
    static constexpr Vector3 left() { return {-1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 right() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 forward() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr Vector3 back() { return {0.0f, 0.0f, -1.0f}; }

    /// 0..2 are x, y, z; any other index is a programming error (asserts; release reads z).
    constexpr float& operator[](int i) {
        assert(i >= 0 && i < 3);
        return i == 0 ? x : (i == 1 ? y : z);
    }
    constexpr float operator[](int i) const {
        assert(i >= 0 && i < 3);
        return i == 0 ? x : (i == 1 ? y : z);
    }

    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    /// Unit vector in the same direction, or zero for (near) zero vectors.
    Vector3 normalized() const {
        const float m = magnitude();
        return m > 1e-5f ? Vector3{x / m, y / m, z / m} : zero();
    }

    static constexpr float Dot(const Vector3& a, const Vector3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static constexpr Vector3 Cross(const Vector3& a, const Vector3& b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(const Vector3& a, const Vector3& b) {
        return Vector3{a.x - b.x, a.y - b.y, a.z - b.z}.magnitude();
    }
    static constexpr Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
        t = Mathf::Clamp01(t);
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    static constexpr Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    /// Component-wise product.
    static constexpr Vector3 Scale(const Vector3& a, const Vector3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    /// Moves current toward target by at most maxDistanceDelta, never overshooting.
    static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
        const Vector3 d{target.x - current.x, target.y - current.y, target.z - current.z};
        const float dist = d.magnitude();
        if (dist <= maxDistanceDelta || dist == 0.0f) return target;
        const float k = maxDistanceDelta / dist;
        return {current.x + d.x * k, current.y + d.y * k, current.z + d.z * k};
    }

    friend constexpr Vector3 operator+(const Vector3& a, const Vector3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vector3 operator-(const Vector3& a, const Vector3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vector3 operator-(const Vector3& a) { return {-a.x, -a.y, -a.z}; }
    friend constexpr Vector3 operator*(const Vector3& a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend constexpr Vector3 operator*(float s, const Vector3& a) { return {a.x * s, a.y * s, a.z * s}; }
    friend constexpr Vector3 operator/(const Vector3& a, float s) { return {a.x / s, a.y / s, a.z / s}; }
    constexpr Vector3& operator+=(const Vector3& o) { return *this = *this + o; }
    constexpr Vector3& operator-=(const Vector3& o) { return *this = *this - o; }
    constexpr Vector3& operator*=(float s) { return *this = *this * s; }
    constexpr Vector3& operator/=(float s) { return *this = *this / s; }
    friend constexpr bool operator==(const Vector3&, const Vector3&) = default;
};

// ---------------------------------------------------------------------------------------------
// Vector4
// ---------------------------------------------------------------------------------------------

/// A 4-component vector (matrix columns, homogeneous points).
struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    constexpr Vector4(const Vector3& v, float w_) : x(v.x), y(v.y), z(v.z), w(w_) {}

    constexpr Vector3 xyz() const { return {x, y, z}; }
    static constexpr Vector4 zero() { return {}; }
    static constexpr Vector4 one() { return {1.0f, 1.0f, 1.0f, 1.0f}; }

    /// 0..3 are x, y, z, w; any other index is a programming error (asserts; release reads w).
    constexpr float& operator[](int i) {
        assert(i >= 0 && i < 4);
        return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w));
    }
    constexpr float operator[](int i) const {
        assert(i >= 0 && i < 4);
        return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w));
    }

    static constexpr float Dot(const Vector4& a, const Vector4& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    friend constexpr Vector4 operator+(const Vector4& a, const Vector4& b) {
        return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
    }
    friend constexpr Vector4 operator-(const Vector4& a, const Vector4& b) {
        return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
    }
    friend constexpr Vector4 operator-(const Vector4& a) { return {-a.x, -a.y, -a.z, -a.w}; }
    friend constexpr Vector4 operator*(const Vector4& a, float s) { return {a.x * s, a.y * s, a.z * s, a.w * s}; }
    friend constexpr Vector4 operator*(float s, const Vector4& a) { return {a.x * s, a.y * s, a.z * s, a.w * s}; }
    friend constexpr Vector4 operator/(const Vector4& a, float s) { return {a.x / s, a.y / s, a.z / s, a.w / s}; }
    friend constexpr bool operator==(const Vector4&, const Vector4&) = default;
};

// ---------------------------------------------------------------------------------------------
// Quaternion
// ---------------------------------------------------------------------------------------------

/// A rotation (unit quaternion). Default-constructed is the identity (0, 0, 0, 1).
/// See the file comment for the rotation sense and the Euler order.
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    static constexpr float Dot(const Quaternion& a, const Quaternion& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }

    /// Rotation of angle degrees about axis (normalised here; a zero axis gives the identity).
    static Quaternion AngleAxis(float angle, const Vector3& axis) {
        const Vector3 n = axis.normalized();
        if (n.sqrMagnitude() == 0.0f) return identity();
        const double half = static_cast<double>(angle) * (3.14159265358979323846 / 360.0);
        const float s = static_cast<float>(std::sin(half));
        return {n.x * s, n.y * s, n.z * s, static_cast<float>(std::cos(half))};
    }

    /// Degrees about Z, then X, then Y: Euler(x, y, z) = AngleAxis(y, up) * AngleAxis(x, right) * AngleAxis(z,
    /// forward).
    static Quaternion Euler(float x, float y, float z) {
        constexpr double k = 3.14159265358979323846 / 360.0;
        const double sx = std::sin(x * k), cx = std::cos(x * k);
        const double sy = std::sin(y * k), cy = std::cos(y * k);
        const double sz = std::sin(z * k), cz = std::cos(z * k);
        // qY * qX first, then times qZ; expanded so it runs in double.
        const double ax = cy * sx, ay = sy * cx, az = -sy * sx, aw = cy * cx;
        return {static_cast<float>(ax * cz + ay * sz), static_cast<float>(ay * cz - ax * sz),
                static_cast<float>(aw * sz + az * cz), static_cast<float>(aw * cz - az * sz)};
    }
    static Quaternion Euler(const Vector3& degrees) { return Euler(degrees.x, degrees.y, degrees.z); }

    /// The inverse of Euler: degrees in [0, 360) with x from [-90, 90] (see the file comment).
    Vector3 eulerAngles() const {
        // Rotation matrix entries of the normalised quaternion, in double.
        const double n2 = static_cast<double>(x) * x + static_cast<double>(y) * y + static_cast<double>(z) * z +
                          static_cast<double>(w) * w;
        if (n2 == 0.0) return Vector3::zero();
        const double s = 2.0 / n2;
        const double qx = x, qy = y, qz = z, qw = w;
        const double m00 = 1.0 - s * (qy * qy + qz * qz);
        const double m01 = s * (qx * qy - qw * qz);
        const double m02 = s * (qx * qz + qw * qy);
        const double m10 = s * (qx * qy + qw * qz);
        const double m11 = 1.0 - s * (qx * qx + qz * qz);
        const double m12 = s * (qy * qz - qw * qx);
        const double m22 = 1.0 - s * (qx * qx + qy * qy);
        // R = Ry Rx Rz gives m12 = -sin x, m10 = cos x sin z, m11 = cos x cos z,
        // m02 = sin y cos x, m22 = cos y cos x.
        const double cosX = std::sqrt(m10 * m10 + m11 * m11);
        double ex, ey, ez;
        ex = std::atan2(-m12, cosX);
        if (cosX > 1e-6) {
            ey = std::atan2(m02, m22);
            ez = std::atan2(m10, m11);
        } else {
            // Gimbal lock: only y - z (x = +90) or y + z (x = -90) is defined; report z = 0.
            ez = 0.0;
            ey = m12 < 0.0 ? std::atan2(m01, m00) : std::atan2(-m01, m00);
        }
        return {WrapDegrees(ex), WrapDegrees(ey), WrapDegrees(ez)};
    }

    /// Inverse rotation (conjugate over squared norm); a zero quaternion stays zero.
    static Quaternion Inverse(const Quaternion& q) {
        const float n2 = Dot(q, q);
        if (n2 == 0.0f) return q;
        return {-q.x / n2, -q.y / n2, -q.z / n2, q.w / n2};
    }
    Quaternion Inverse() const { return Inverse(*this); }

    /// Unit length; a (near) zero quaternion becomes the identity.
    static Quaternion Normalize(const Quaternion& q) {
        const float n = std::sqrt(Dot(q, q));
        if (n < 1e-6f) return identity();
        return {q.x / n, q.y / n, q.z / n, q.w / n};
    }
    Quaternion normalized() const { return Normalize(*this); }

    /// Angle in degrees between two rotations, in [0, 180].
    static float Angle(const Quaternion& a, const Quaternion& b) {
        const Quaternion r = Inverse(a) * b;
        const double v =
            std::sqrt(static_cast<double>(r.x) * r.x + static_cast<double>(r.y) * r.y + static_cast<double>(r.z) * r.z);
        return static_cast<float>(2.0 * std::atan2(v, std::fabs(static_cast<double>(r.w))) *
                                  (180.0 / 3.14159265358979323846));
    }

    /// Spherical interpolation along the shorter arc, t clamped to [0, 1]; the result is unit length.
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
        return SlerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static Quaternion SlerpUnclamped(const Quaternion& a, Quaternion b, float t) {
        float d = Dot(a, b);
        if (d < 0.0f) {
            b = {-b.x, -b.y, -b.z, -b.w};
            d = -d;
        }
        float wa, wb;
        if (d > 0.9995f) {
            // Nearly the same rotation: a normalised lerp is accurate and avoids dividing by ~0.
            wa = 1.0f - t;
            wb = t;
        } else {
            const float theta = std::acos(std::min(d, 1.0f));
            const float sinTheta = std::sin(theta);
            wa = std::sin((1.0f - t) * theta) / sinTheta;
            wb = std::sin(t * theta) / sinTheta;
        }
        return Normalize({a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb});
    }

    /// Composition: (a * b) applies b first, then a.
    friend constexpr Quaternion operator*(const Quaternion& a, const Quaternion& b) {
        return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
                a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
    }
    /// Rotates v (q is taken as unit length).
    friend constexpr Vector3 operator*(const Quaternion& q, const Vector3& v) {
        const Vector3 u{q.x, q.y, q.z};
        const Vector3 t = Vector3::Cross(u, v) * 2.0f;
        return v + t * q.w + Vector3::Cross(u, t);
    }
    Quaternion& operator*=(const Quaternion& o) { return *this = *this * o; }
    /// Exact component equality; q and -q are the same rotation but compare unequal (use Angle).
    friend constexpr bool operator==(const Quaternion&, const Quaternion&) = default;

private:
    static float WrapDegrees(double radians) {
        double d = std::fmod(radians * (180.0 / 3.14159265358979323846), 360.0);
        if (d < 0.0) d += 360.0;
        float f = static_cast<float>(d);
        if (f >= 360.0f || f == 0.0f) f = 0.0f;  // rounding can land on 360; also turns -0 into 0
        return f;
    }
};

// ---------------------------------------------------------------------------------------------
// Matrix4x4
// ---------------------------------------------------------------------------------------------

/// A 4x4 matrix, column-major: m[col * 4 + row]. Zero-initialised; use identity() for the unit matrix.
struct Matrix4x4 {
    float m[16] = {};

    constexpr float& operator()(int row, int col) { return m[col * 4 + row]; }
    constexpr float operator()(int row, int col) const { return m[col * 4 + row]; }

    static constexpr Matrix4x4 identity() {
        Matrix4x4 r;
        r.m[0] = r.m[5] = r.m[10] = r.m[15] = 1.0f;
        return r;
    }
    static constexpr Matrix4x4 zero() { return {}; }

    /// Translation * rotation * scale: scales first, then rotates, then moves.
    static Matrix4x4 TRS(const Vector3& pos, const Quaternion& rot, const Vector3& scale) {
        const float x = rot.x, y = rot.y, z = rot.z, w = rot.w;
        Matrix4x4 r;
        r(0, 0) = (1.0f - 2.0f * (y * y + z * z)) * scale.x;
        r(1, 0) = (2.0f * (x * y + w * z)) * scale.x;
        r(2, 0) = (2.0f * (x * z - w * y)) * scale.x;
        r(0, 1) = (2.0f * (x * y - w * z)) * scale.y;
        r(1, 1) = (1.0f - 2.0f * (x * x + z * z)) * scale.y;
        r(2, 1) = (2.0f * (y * z + w * x)) * scale.y;
        r(0, 2) = (2.0f * (x * z + w * y)) * scale.z;
        r(1, 2) = (2.0f * (y * z - w * x)) * scale.z;
        r(2, 2) = (1.0f - 2.0f * (x * x + y * y)) * scale.z;
        r(0, 3) = pos.x;
        r(1, 3) = pos.y;
        r(2, 3) = pos.z;
        r(3, 3) = 1.0f;
        return r;
    }
    static Matrix4x4 Translate(const Vector3& v) { return TRS(v, Quaternion::identity(), Vector3::one()); }
    static Matrix4x4 Rotate(const Quaternion& q) { return TRS(Vector3::zero(), q, Vector3::one()); }
    static Matrix4x4 Scale(const Vector3& v) { return TRS(Vector3::zero(), Quaternion::identity(), v); }

    constexpr Vector4 GetColumn(int i) const { return {m[i * 4], m[i * 4 + 1], m[i * 4 + 2], m[i * 4 + 3]}; }
    constexpr void SetColumn(int i, const Vector4& c) {
        m[i * 4] = c.x;
        m[i * 4 + 1] = c.y;
        m[i * 4 + 2] = c.z;
        m[i * 4 + 3] = c.w;
    }
    constexpr Vector4 GetRow(int i) const { return {m[i], m[4 + i], m[8 + i], m[12 + i]}; }
    constexpr void SetRow(int i, const Vector4& r) {
        m[i] = r.x;
        m[4 + i] = r.y;
        m[8 + i] = r.z;
        m[12 + i] = r.w;
    }
    /// The translation column.
    constexpr Vector3 GetPosition() const { return {m[12], m[13], m[14]}; }

    friend constexpr Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
        Matrix4x4 r;
        for (int c = 0; c < 4; ++c)
            for (int row = 0; row < 4; ++row) {
                float s = 0.0f;
                for (int k = 0; k < 4; ++k) s += a(row, k) * b(k, c);
                r(row, c) = s;
            }
        return r;
    }
    friend constexpr Vector4 operator*(const Matrix4x4& a, const Vector4& v) {
        return {a(0, 0) * v.x + a(0, 1) * v.y + a(0, 2) * v.z + a(0, 3) * v.w,
                a(1, 0) * v.x + a(1, 1) * v.y + a(1, 2) * v.z + a(1, 3) * v.w,
                a(2, 0) * v.x + a(2, 1) * v.y + a(2, 2) * v.z + a(2, 3) * v.w,
                a(3, 0) * v.x + a(3, 1) * v.y + a(3, 2) * v.z + a(3, 3) * v.w};
    }

    /// Full projective transform of a point (divides by w; w == 0 is left undivided).
    constexpr Vector3 MultiplyPoint(const Vector3& p) const {
        const Vector4 r = *this * Vector4{p, 1.0f};
        if (r.w == 0.0f) return r.xyz();
        return {r.x / r.w, r.y / r.w, r.z / r.w};
    }
    /// Affine transform of a point (ignores the bottom row).
    constexpr Vector3 MultiplyPoint3x4(const Vector3& p) const {
        const Matrix4x4& a = *this;
        return {a(0, 0) * p.x + a(0, 1) * p.y + a(0, 2) * p.z + a(0, 3),
                a(1, 0) * p.x + a(1, 1) * p.y + a(1, 2) * p.z + a(1, 3),
                a(2, 0) * p.x + a(2, 1) * p.y + a(2, 2) * p.z + a(2, 3)};
    }
    /// Direction transform (no translation).
    constexpr Vector3 MultiplyVector(const Vector3& v) const {
        const Matrix4x4& a = *this;
        return {a(0, 0) * v.x + a(0, 1) * v.y + a(0, 2) * v.z, a(1, 0) * v.x + a(1, 1) * v.y + a(1, 2) * v.z,
                a(2, 0) * v.x + a(2, 1) * v.y + a(2, 2) * v.z};
    }

    constexpr Matrix4x4 transpose() const {
        Matrix4x4 r;
        for (int row = 0; row < 4; ++row)
            for (int c = 0; c < 4; ++c) r(c, row) = (*this)(row, c);
        return r;
    }

    double determinant() const {
        double s[6], c[6];
        Minors(s, c);
        return s[0] * c[5] - s[1] * c[4] + s[2] * c[3] + s[3] * c[2] - s[4] * c[1] + s[5] * c[0];
    }

    /// General inverse; a singular matrix gives the zero matrix.
    Matrix4x4 inverse() const {
        double s[6], c[6];
        Minors(s, c);
        const double det = s[0] * c[5] - s[1] * c[4] + s[2] * c[3] + s[3] * c[2] - s[4] * c[1] + s[5] * c[0];
        if (det == 0.0 || !std::isfinite(det)) return zero();
        const double k = 1.0 / det;
        auto a = [this](int r, int col) { return static_cast<double>((*this)(r, col)); };
        Matrix4x4 r;
        r(0, 0) = static_cast<float>((a(1, 1) * c[5] - a(1, 2) * c[4] + a(1, 3) * c[3]) * k);
        r(0, 1) = static_cast<float>((-a(0, 1) * c[5] + a(0, 2) * c[4] - a(0, 3) * c[3]) * k);
        r(0, 2) = static_cast<float>((a(3, 1) * s[5] - a(3, 2) * s[4] + a(3, 3) * s[3]) * k);
        r(0, 3) = static_cast<float>((-a(2, 1) * s[5] + a(2, 2) * s[4] - a(2, 3) * s[3]) * k);
        r(1, 0) = static_cast<float>((-a(1, 0) * c[5] + a(1, 2) * c[2] - a(1, 3) * c[1]) * k);
        r(1, 1) = static_cast<float>((a(0, 0) * c[5] - a(0, 2) * c[2] + a(0, 3) * c[1]) * k);
        r(1, 2) = static_cast<float>((-a(3, 0) * s[5] + a(3, 2) * s[2] - a(3, 3) * s[1]) * k);
        r(1, 3) = static_cast<float>((a(2, 0) * s[5] - a(2, 2) * s[2] + a(2, 3) * s[1]) * k);
        r(2, 0) = static_cast<float>((a(1, 0) * c[4] - a(1, 1) * c[2] + a(1, 3) * c[0]) * k);
        r(2, 1) = static_cast<float>((-a(0, 0) * c[4] + a(0, 1) * c[2] - a(0, 3) * c[0]) * k);
        r(2, 2) = static_cast<float>((a(3, 0) * s[4] - a(3, 1) * s[2] + a(3, 3) * s[0]) * k);
        r(2, 3) = static_cast<float>((-a(2, 0) * s[4] + a(2, 1) * s[2] - a(2, 3) * s[0]) * k);
        r(3, 0) = static_cast<float>((-a(1, 0) * c[3] + a(1, 1) * c[1] - a(1, 2) * c[0]) * k);
        r(3, 1) = static_cast<float>((a(0, 0) * c[3] - a(0, 1) * c[1] + a(0, 2) * c[0]) * k);
        r(3, 2) = static_cast<float>((-a(3, 0) * s[3] + a(3, 1) * s[1] - a(3, 2) * s[0]) * k);
        r(3, 3) = static_cast<float>((a(2, 0) * s[3] - a(2, 1) * s[1] + a(2, 2) * s[0]) * k);
        return r;
    }

    /// Lengths of the first three columns; x turns negative when the 3x3 part mirrors.
    Vector3 lossyScale() const {
        const Vector3 c0 = GetColumn(0).xyz(), c1 = GetColumn(1).xyz(), c2 = GetColumn(2).xyz();
        Vector3 s{c0.magnitude(), c1.magnitude(), c2.magnitude()};
        if (Vector3::Dot(Vector3::Cross(c0, c1), c2) < 0.0f) s.x = -s.x;
        return s;
    }

    friend constexpr bool operator==(const Matrix4x4&, const Matrix4x4&) = default;

private:
    // 2x2 minors of the top two rows (s) and the bottom two rows (c), for the Laplace expansion.
    void Minors(double s[6], double c[6]) const {
        auto a = [this](int r, int col) { return static_cast<double>((*this)(r, col)); };
        s[0] = a(0, 0) * a(1, 1) - a(1, 0) * a(0, 1);
        s[1] = a(0, 0) * a(1, 2) - a(1, 0) * a(0, 2);
        s[2] = a(0, 0) * a(1, 3) - a(1, 0) * a(0, 3);
        s[3] = a(0, 1) * a(1, 2) - a(1, 1) * a(0, 2);
        s[4] = a(0, 1) * a(1, 3) - a(1, 1) * a(0, 3);
        s[5] = a(0, 2) * a(1, 3) - a(1, 2) * a(0, 3);
        c[5] = a(2, 2) * a(3, 3) - a(3, 2) * a(2, 3);
        c[4] = a(2, 1) * a(3, 3) - a(3, 1) * a(2, 3);
        c[3] = a(2, 1) * a(3, 2) - a(3, 1) * a(2, 2);
        c[2] = a(2, 0) * a(3, 3) - a(3, 0) * a(2, 3);
        c[1] = a(2, 0) * a(3, 2) - a(3, 0) * a(2, 2);
        c[0] = a(2, 0) * a(3, 1) - a(3, 0) * a(2, 1);
    }
};

// ---------------------------------------------------------------------------------------------
// Color, Color32
// ---------------------------------------------------------------------------------------------

struct Color32;

/// An RGBA colour with 0..1 float channels (values outside are kept; Color32 clamps).
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Color red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    static constexpr Color blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    /// A warm yellow, not pure (1, 1, 0): the colour the game's tints were picked against.
    static constexpr Color yellow() { return {1.0f, 0.92f, 0.016f, 1.0f}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
    static constexpr Color grey() { return gray(); }

    /// Interpolates all four channels, t clamped to [0, 1].
    static constexpr Color Lerp(const Color& x, const Color& y, float t) {
        t = Mathf::Clamp01(t);
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }

    /// Parses "#RRGGBB" or "#RRGGBBAA" (hex digits in either case; the '#' may be left out).
    /// Anything else gives nothing.
    static std::optional<Color> FromHex(std::string_view text);

    friend constexpr Color operator+(const Color& x, const Color& y) {
        return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
    }
    friend constexpr Color operator-(const Color& x, const Color& y) {
        return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
    }
    /// Component-wise product (tinting).
    friend constexpr Color operator*(const Color& x, const Color& y) {
        return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
    }
    /// Scales all four channels, alpha included.
    friend constexpr Color operator*(const Color& x, float s) { return {x.r * s, x.g * s, x.b * s, x.a * s}; }
    friend constexpr Color operator*(float s, const Color& x) { return {x.r * s, x.g * s, x.b * s, x.a * s}; }
    friend constexpr Color operator/(const Color& x, float s) { return {x.r / s, x.g / s, x.b / s, x.a / s}; }
    friend constexpr bool operator==(const Color&, const Color&) = default;
};

/// An RGBA colour with 0..255 byte channels. Converts implicitly to Color; from Color explicitly
/// (channels clamped to 0..1 and rounded).
struct Color32 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 255;

    constexpr Color32() = default;
    constexpr Color32(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_ = 255) : r(r_), g(g_), b(b_), a(a_) {}
    explicit Color32(const Color& c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

    constexpr operator Color() const {  // NOLINT: implicit on purpose
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }

    friend constexpr bool operator==(const Color32&, const Color32&) = default;

private:
    static uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(Mathf::Clamp01(v) * 255.0f)); }
};

inline std::optional<Color> Color::FromHex(std::string_view text) {
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return std::nullopt;
    auto digit = [](char ch) -> int {
        if (ch >= '0' && ch <= '9') return ch - '0';
        if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
        if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
        return -1;
    };
    uint8_t bytes[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < text.size(); i += 2) {
        const int hi = digit(text[i]), lo = digit(text[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        bytes[i / 2] = static_cast<uint8_t>(hi * 16 + lo);
    }
    return Color(Color32{bytes[0], bytes[1], bytes[2], bytes[3]});
}

// ---------------------------------------------------------------------------------------------
// Rect
// ---------------------------------------------------------------------------------------------

/// An axis-aligned rectangle: position (x, y) is its minimum corner, y up.
/// Contains is half-open: min edges inclusive, max edges exclusive, in both x and y, so adjacent
/// rectangles never both contain a point. A negative width or height spans the other way.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float width_, float height_) : x(x_), y(y_), width(width_), height(height_) {}
    constexpr Rect(Vector2 position, Vector2 size) : x(position.x), y(position.y), width(size.x), height(size.y) {}

    static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }
    static constexpr Rect zero() { return {}; }

    constexpr float xMin() const { return width < 0.0f ? x + width : x; }
    constexpr float xMax() const { return width < 0.0f ? x : x + width; }
    constexpr float yMin() const { return height < 0.0f ? y + height : y; }
    constexpr float yMax() const { return height < 0.0f ? y : y + height; }
    constexpr Vector2 position() const { return {x, y}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr Vector2 min() const { return {xMin(), yMin()}; }
    constexpr Vector2 max() const { return {xMax(), yMax()}; }

    constexpr bool Contains(Vector2 p) const { return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax(); }
    /// True when the interiors intersect; rectangles that only share an edge do not overlap.
    constexpr bool Overlaps(const Rect& o) const {
        return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
    }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

// ---------------------------------------------------------------------------------------------
// Bounds
// ---------------------------------------------------------------------------------------------

/// An axis-aligned box given by its centre and half-size (extents); note the constructor takes
/// extents, not size.
struct Bounds {
    Vector3 center;
    Vector3 extents;

    constexpr Bounds() = default;
    constexpr Bounds(const Vector3& center_, const Vector3& extents_) : center(center_), extents(extents_) {}

    static constexpr Bounds FromMinMax(const Vector3& min, const Vector3& max) {
        return {(min + max) * 0.5f, (max - min) * 0.5f};
    }

    constexpr Vector3 min() const { return center - extents; }
    constexpr Vector3 max() const { return center + extents; }
    constexpr Vector3 size() const { return extents * 2.0f; }

    /// Inclusive on every face.
    constexpr bool Contains(const Vector3& p) const {
        const Vector3 lo = min(), hi = max();
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
    }
    /// Grows to include p.
    constexpr void Encapsulate(const Vector3& p) {
        const Vector3 lo = min(), hi = max();
        *this = FromMinMax({std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)},
                           {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)});
    }
    constexpr void Encapsulate(const Bounds& o) {
        Encapsulate(o.min());
        Encapsulate(o.max());
    }

    friend constexpr bool operator==(const Bounds&, const Bounds&) = default;
};

// ---------------------------------------------------------------------------------------------
// Approximately: absolute, component-wise, |a - b| <= eps for every component.
// ---------------------------------------------------------------------------------------------

inline bool Approximately(Vector2 a, Vector2 b, float eps = 1e-5f) {
    return Approximately(a.x, b.x, eps) && Approximately(a.y, b.y, eps);
}
inline bool Approximately(const Vector3& a, const Vector3& b, float eps = 1e-5f) {
    return Approximately(a.x, b.x, eps) && Approximately(a.y, b.y, eps) && Approximately(a.z, b.z, eps);
}
inline bool Approximately(const Vector4& a, const Vector4& b, float eps = 1e-5f) {
    return Approximately(a.x, b.x, eps) && Approximately(a.y, b.y, eps) && Approximately(a.z, b.z, eps) &&
           Approximately(a.w, b.w, eps);
}
/// Component-wise: q and -q (the same rotation) are not approximately equal; use Quaternion::Angle.
inline bool Approximately(const Quaternion& a, const Quaternion& b, float eps = 1e-5f) {
    return Approximately(a.x, b.x, eps) && Approximately(a.y, b.y, eps) && Approximately(a.z, b.z, eps) &&
           Approximately(a.w, b.w, eps);
}
inline bool Approximately(const Matrix4x4& a, const Matrix4x4& b, float eps = 1e-5f) {
    for (int i = 0; i < 16; ++i)
        if (!Approximately(a.m[i], b.m[i], eps)) return false;
    return true;
}
inline bool Approximately(const Color& a, const Color& b, float eps = 1e-5f) {
    return Approximately(a.r, b.r, eps) && Approximately(a.g, b.g, eps) && Approximately(a.b, b.b, eps) &&
           Approximately(a.a, b.a, eps);
}
inline bool Approximately(const Rect& a, const Rect& b, float eps = 1e-5f) {
    return Approximately(a.x, b.x, eps) && Approximately(a.y, b.y, eps) && Approximately(a.width, b.width, eps) &&
           Approximately(a.height, b.height, eps);
}
inline bool Approximately(const Bounds& a, const Bounds& b, float eps = 1e-5f) {
    return Approximately(a.center, b.center, eps) && Approximately(a.extents, b.extents, eps);
}

// ---------------------------------------------------------------------------------------------
// Printing (test failure messages, logs)
// ---------------------------------------------------------------------------------------------

inline std::ostream& operator<<(std::ostream& os, Vector2 v) { return os << '(' << v.x << ", " << v.y << ')'; }
inline std::ostream& operator<<(std::ostream& os, const Vector3& v) {
    return os << '(' << v.x << ", " << v.y << ", " << v.z << ')';
}
inline std::ostream& operator<<(std::ostream& os, const Vector4& v) {
    return os << '(' << v.x << ", " << v.y << ", " << v.z << ", " << v.w << ')';
}
inline std::ostream& operator<<(std::ostream& os, const Quaternion& q) {
    return os << '(' << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ')';
}
inline std::ostream& operator<<(std::ostream& os, const Color& c) {
    return os << "RGBA(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ')';
}
inline std::ostream& operator<<(std::ostream& os, const Color32& c) {
    return os << "RGBA(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ')';
}
inline std::ostream& operator<<(std::ostream& os, const Rect& r) {
    return os << "(x:" << r.x << ", y:" << r.y << ", width:" << r.width << ", height:" << r.height << ')';
}
inline std::ostream& operator<<(std::ostream& os, const Bounds& b) {
    return os << "Center: " << b.center << ", Extents: " << b.extents;
}
inline std::ostream& operator<<(std::ostream& os, const Matrix4x4& mat) {
    for (int row = 0; row < 4; ++row) {
        os << (row ? "\n" : "");
        for (int c = 0; c < 4; ++c) os << (c ? "\t" : "") << mat(row, c);
    }
    return os;
}

}  // namespace engine
