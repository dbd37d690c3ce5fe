#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <type_traits>

#include <glm/common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

// Space: +x is right, +y up and +z ahead. Angles are degrees. A positive turn about y swings +z toward +x, one about
// x tips the nose down, and one about z is anticlockwise on screen. Vectors start at zero, rotations at none.
namespace engine {

using glm::ivec2;
using glm::mat4;
using glm::quat;
using glm::vec2;
using glm::vec3;
using glm::vec4;

inline constexpr float kPi = 3.14159265358979f;

constexpr float Radians(float degrees) {
    return degrees * (kPi / 180);
}
constexpr float Degrees(float radians) {
    return radians * (180 / kPi);
}
constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    friend constexpr bool operator==(const Color&, const Color&) = default;
    friend constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
    friend constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
    friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    friend constexpr Color operator*(Color x, float k) { return {x.r * k, x.g * k, x.b * k, x.a * k}; }
};

/// The colour written 0xRRGGBB.
constexpr Color Rgb(std::uint32_t hex, float alpha = 1) {
    return {(hex >> 16 & 0xff) / 255.0f, (hex >> 8 & 0xff) / 255.0f, (hex & 0xff) / 255.0f, alpha};
}

inline constexpr Color kWhite{1, 1, 1};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kGrey{0.5f, 0.5f, 0.5f};
inline constexpr Color kRed{1, 0, 0};
inline constexpr Color kGreen{0, 1, 0};
inline constexpr Color kYellow = Rgb(0xffeb04);
inline constexpr Color kClear{0, 0, 0, 0};

struct Rect {
    vec2 min, max;

    vec2 size() const { return max - min; }
    vec2 centre() const { return (min + max) * 0.5f; }
    bool Contains(vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool operator==(const Rect&) const = default;
};

/// The value a fraction `t` of the way from `from` to `to`, with `t` held to 0..1.
template <class T>
constexpr T Mix(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}

/// One frame of smoothing: moves `value` the fraction `rate` of the way to `target`.
template <class T>
constexpr void Ease(T& value, const std::type_identity_t<T>& target, float rate) {
    value = Mix(value, target, rate);
}

/// A straight step of at most `maxStep` that stops at the target.
template <class Vector>
Vector MoveToward(Vector from, Vector to, float maxStep) {
    const float distance = glm::distance(from, to);
    return distance <= maxStep ? to : from + (to - from) * (maxStep / distance);
}

/// The rotation that turns about z, then x, then y.
quat FromEuler(vec3 degrees);
vec3 ToEuler(const quat& rotation);

/// The rotation a fraction `t` of the short way from `from` to `to`, with `t` held to 0..1.
quat MixRotation(const quat& from, const quat& to, float t);

/// The rotation without roll that points +z along `direction`.
quat LookAlong(vec3 direction);

/// Scales, then rotates, then moves.
mat4 Compose(vec3 position, const quat& rotation = {}, vec3 scale = vec3(1));

}  // namespace engine
