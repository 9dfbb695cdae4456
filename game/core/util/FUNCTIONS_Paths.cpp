#include <cmath>

#include "engine/base/math.h"
#include "game/core/util/FUNCTIONS.h"

namespace Root {

namespace {

constexpr float kDegreesPerRadian = 57.29578f;
constexpr float kRadiansPerDegree = 0.017453292f;
constexpr float kShortestChord = 1e-5f;

engine::Vector3 Flat(engine::Vector3 point) { return {point.x, point.y, 0}; }

engine::Vector3 TurnAboutZ(engine::Vector3 v, float degrees) {
    const float radians = degrees * kRadiansPerDegree;
    const float cos = std::cos(radians);
    const float sin = std::sin(radians);
    return {v.x * cos - v.y * sin, v.x * sin + v.y * cos, v.z};
}

float AngleDegrees(engine::Vector3 a, engine::Vector3 b) {
    const float lengths = a.length() * b.length();
    if (lengths < 1e-15f) return 0;
    return std::acos(engine::mathf::clamp(engine::dot(a, b) / lengths, -1.0f, 1.0f)) * kDegreesPerRadian;
}

}  // namespace

std::vector<engine::Vector3> FUNCTIONS::Paths::PathAlongLine(engine::Vector3 source, engine::Vector3 destination,
                                                             uint32_t sampling) {
    const float segments = static_cast<float>(sampling) + 1.0f;
    const engine::Vector3 step = (destination - source) / segments;
    std::vector<engine::Vector3> points{source};
    for (uint32_t i = 1; i <= sampling; ++i) points.push_back(source + step * static_cast<float>(i));
    points.push_back(destination);
    return points;
}

std::vector<engine::Vector3> FUNCTIONS::Paths::PathAlongArch(engine::Vector3 source, engine::Vector3 destination,
                                                             uint32_t sampling, float ratio) {
    if (ratio == 0 || std::isnan(ratio)) return PathAlongLine(source, destination, sampling);
    ratio = engine::mathf::clamp(ratio, -0.5f, 0.5f);
    if (sampling == 0) return {source, destination};

    // The arc lies in the x-y plane; z follows the straight line so the path ends where it should.
    const engine::Vector3 from = Flat(source);
    const engine::Vector3 to = Flat(destination);
    const float chord = (from - to).length();
    // Without a chord the circle's centre would be 0 / 0.
    if (chord <= kShortestChord) return PathAlongLine(source, destination, sampling);

    const float height = ratio * chord;
    const float toCentre = ((chord / 2) * (chord / 2) - height * height) / (2 * height);
    const float radius = height + toCentre;
    const engine::Vector3 along = (to - from).normalized();
    const engine::Vector3 across{along.y, -along.x, along.z};
    const engine::Vector3 centre = (from + to) / 2 + across * toCentre;
    const engine::Vector3 startDirection = (from - centre).normalized();
    const float segments = static_cast<float>(sampling) + 1.0f;
    const float step = AngleDegrees(startDirection, (to - centre).normalized()) / segments;
    const engine::Vector3 arm = startDirection * radius;
    const float zStep = (destination.z - source.z) / segments;

    std::vector<engine::Vector3> points{source};
    for (uint32_t i = 1; i <= sampling; ++i) {
        const float turned = step * static_cast<float>(i);
        engine::Vector3 point = centre + TurnAboutZ(arm, ratio < 0 ? 180 + turned : -turned);
        point.z = source.z + zStep * static_cast<float>(i);
        points.push_back(point);
    }
    points.push_back(destination);
    return points;
}

}  // namespace Root
