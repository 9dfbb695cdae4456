/*
 * Turns an ease kind or its name into a curve over progress from 0 to 1. Callers enter through
 * ease(), which clamps t, finds the kind's row in a constant table and calls the function stored
 * there. Most families define only their in-curve; outOf and inOutOf derive the other two by
 * reflection, while bounce starts from its out-curve. Nothing here holds mutable state, so calls
 * may come in any order.
 */
#include "engine/anim/easing.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/base/math.h"

namespace engine {

namespace {

using mathf::pi;

constexpr float kBack = 1.70158f;
// The in-out form halves its curve, which would halve the dip too. The larger constant makes
// inBackInOut dip to about -0.2, so the halved result still undershoots by about 0.1, as inBack
// does.
constexpr float kBackInOut = kBack * 1.525f;

float power(float t, int n) { return std::pow(t, static_cast<float>(n)); }
// Mirrors an in-ease into its out-ease, and joins the two halves for in-out.
template <class In>
float outOf(In in, float t) { return 1 - in(1 - t); }
// Both halves meet at 0.5 as long as in(1) is 1. With inQuad, t = 0.25 gives 0.25 / 2 = 0.125 and
// t = 0.75 gives 1 - 0.25 / 2 = 0.875.
template <class In>
float inOutOf(In in, float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

float inQuad(float t) { return t * t; }
float inCubic(float t) { return power(t, 3); }
float inQuart(float t) { return power(t, 4); }
float inQuint(float t) { return power(t, 5); }
float inSine(float t) { return 1 - std::cos(t * pi / 2); }
// The exponential curves reach their ends exactly; the formula alone stops 2^-10 short.
float inExpo(float t) { return t <= 0 ? 0 : std::pow(2.0f, 10 * t - 10); }
float inCirc(float t) { return 1 - std::sqrt(std::max(0.0f, 1 - t * t)); }
// Below zero until t is about 0.63, lowest near -0.1 at t = 0.42.
float inBack(float t) { return (kBack + 1) * t * t * t - kBack * t * t; }
float inBackInOut(float t) { return t * t * ((kBackInOut + 1) * t - kBackInOut); }
float inElastic(float t) {
    // At t = 0 the formula would leave about -0.0005 instead of 0, so both ends are returned
    // outright.
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    return -std::pow(2.0f, 10 * t - 10) * std::sin((10 * t - 10.75f) * (2 * pi / 3));
}
float outBounce(float t) {
    // 7.5625 is d squared, which makes neighbouring arcs meet at 1. The second spans 0.364 to
    // 0.727 and adds 0.25 to its 0.75 at either edge.
    constexpr float d = 2.75f;
    // Each bounce is a parabola centred at `centre`, topping out at `height`.
    auto arc = [](float u, float centre, float height) { return 7.5625f * (u - centre) * (u - centre) + height; };
    if (t < 1 / d) return arc(t, 0, 0);
    if (t < 2 / d) return arc(t, 1.5f / d, 0.75f);
    if (t < 2.5f / d) return arc(t, 2.25f / d, 0.9375f);
    return arc(t, 2.625f / d, 0.984375f);
}
float inBounce(float t) { return 1 - outBounce(1 - t); }

// The curve is a plain function pointer, so the table's lambdas must stay captureless.
struct EaseEntry {
    Ease kind;
    std::string_view name;
    float (*curve)(float);
};

// In the order of the enum, so that an ease indexes its own entry.
constexpr std::array<EaseEntry, 31> kEases{{
    {Ease::Linear, "linear", [](float t) { return t; }},
    {Ease::InQuad, "inQuad", inQuad},
    {Ease::OutQuad, "outQuad", [](float t) { return outOf(inQuad, t); }},
    {Ease::InOutQuad, "inOutQuad", [](float t) { return inOutOf(inQuad, t); }},
    {Ease::InCubic, "inCubic", inCubic},
    {Ease::OutCubic, "outCubic", [](float t) { return outOf(inCubic, t); }},
    {Ease::InOutCubic, "inOutCubic", [](float t) { return inOutOf(inCubic, t); }},
    {Ease::InQuart, "inQuart", inQuart},
    {Ease::OutQuart, "outQuart", [](float t) { return outOf(inQuart, t); }},
    {Ease::InOutQuart, "inOutQuart", [](float t) { return inOutOf(inQuart, t); }},
    {Ease::InQuint, "inQuint", inQuint},
    {Ease::OutQuint, "outQuint", [](float t) { return outOf(inQuint, t); }},
    {Ease::InOutQuint, "inOutQuint", [](float t) { return inOutOf(inQuint, t); }},
    {Ease::InSine, "inSine", inSine},
    {Ease::OutSine, "outSine", [](float t) { return outOf(inSine, t); }},
    {Ease::InOutSine, "inOutSine", [](float t) { return inOutOf(inSine, t); }},
    {Ease::InExpo, "inExpo", inExpo},
    {Ease::OutExpo, "outExpo", [](float t) { return outOf(inExpo, t); }},
    {Ease::InOutExpo, "inOutExpo", [](float t) { return inOutOf(inExpo, t); }},
    {Ease::InCirc, "inCirc", inCirc},
    {Ease::OutCirc, "outCirc", [](float t) { return outOf(inCirc, t); }},
    {Ease::InOutCirc, "inOutCirc", [](float t) { return inOutOf(inCirc, t); }},
    {Ease::InBack, "inBack", inBack},
    {Ease::OutBack, "outBack", [](float t) { return outOf(inBack, t); }},
    {Ease::InOutBack, "inOutBack", [](float t) { return inOutOf(inBackInOut, t); }},
    {Ease::InElastic, "inElastic", inElastic},
    {Ease::OutElastic, "outElastic", [](float t) { return outOf(inElastic, t); }},
    {Ease::InOutElastic, "inOutElastic", [](float t) { return inOutOf(inElastic, t); }},
    {Ease::InBounce, "inBounce", inBounce},
    {Ease::OutBounce, "outBounce", outBounce},
    {Ease::InOutBounce, "inOutBounce", [](float t) { return inOutOf(inBounce, t); }},
}};

// Runs at compile time. A swapped row fails the build, and so does a missing one, because the
// unfilled last element has kind 0 instead of its own index.
constexpr bool inEnumOrder() {
    for (size_t i = 0; i < kEases.size(); ++i) {
        if (static_cast<size_t>(kEases[i].kind) != i) return false;
    }
    return true;
}
static_assert(inEnumOrder(), "the ease table follows the enum");

// A value outside the table, such as one cast from a bad integer, falls back to linear; a negative
// one becomes a huge index and does the same.
const EaseEntry& entryOf(Ease kind) {
    const auto index = static_cast<size_t>(kind);
    return index < kEases.size() ? kEases[index] : kEases[0];
}

}  // namespace

float ease(Ease kind, float t) { return entryOf(kind).curve(mathf::clamp01(t)); }

std::string_view easeName(Ease kind) { return entryOf(kind).name; }

// Matches the exact spelling, case included.
std::optional<Ease> easeFromName(std::string_view name) {
    for (const EaseEntry& entry : kEases) {
        if (entry.name == name) return entry.kind;
    }
    return std::nullopt;
}

namespace easing {

// Five half-waves under a linearly fading envelope: the peaks alternate sides and end exactly at rest.
float punch(float t) {
    const float clamped = mathf::clamp01(t);
    // Peaks fall at t = 0.1, 0.3, 0.5 and so on: 0.9, then -0.7, then 0.5. The envelope factor is
    // exactly 0 at t = 1, where the sine alone would leave a rounding residue.
    return (1 - clamped) * std::sin(5 * pi * clamped);
}

}  // namespace easing

}  // namespace engine
