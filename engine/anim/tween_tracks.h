#pragma once

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "engine/anim/tween_store.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"

namespace engine::detail {

// A property of a component of type C, of value type T, written as shape(start value, progress).
template <class C, class T>
class PropertyTrack final : public TweenTrack {
public:
    using Getter = T (*)(const C&);
    using Setter = void (*)(C&, T);
    using Shape = std::function<T(const T& from, float ratio)>;

    // A null getter keeps `from` as the start value; a null setter writes nothing (value tweens).
    PropertyTrack(C& target, Getter get, Setter set, Shape shape, T from = {})
        : m_target(&target), m_get(get), m_set(set), m_shape(std::move(shape)), m_from(from) {}

    bool begin() override {
        C* target = m_target.get();
        if (!target) return false;
        if (m_get) m_from = m_get(*target);
        return true;
    }

    std::optional<TweenValue> apply(float ratio, float /*dt*/) override {
        C* target = m_target.get();
        if (!target) return std::nullopt;
        T value = m_shape(m_from, ratio);
        if (m_set) m_set(*target, value);
        return TweenValue(value);
    }

private:
    Ptr<C> m_target;
    Getter m_get;
    Setter m_set;
    Shape m_shape;
    T m_from;
};

// Critically damped approach of a position to a target that may change every frame.
class GlideTrack final : public TweenTrack {
public:
    using Getter = Vector3 (*)(const Transform&);
    using Setter = void (*)(Transform&, Vector3);

    GlideTrack(Transform& target, Getter get, Setter set, Vector3 to, float smoothTime);

    // New target and smoothing time; the current speed carries on.
    void aim(Vector3 to, float smoothTime);

    bool begin() override { return m_target.get() != nullptr; }
    std::optional<TweenValue> apply(float ratio, float dt) override;
    bool timed() const override { return false; }
    bool arrived() const override { return m_arrived; }

private:
    Ptr<Transform> m_target;
    Getter m_get;
    Setter m_set;
    Vector3 m_to;
    float m_smoothTime;
    Vector3 m_velocity;
    bool m_arrived = false;
};

// a + (b - a) x t, unclamped, for every type a tween steps.
template <class T>
T blend(const T& a, const T& b, float t) {
    return a + (b - a) * t;
}

// The point at ratio along a Catmull-Rom curve through every point (at least 2), with equal time per
// segment; ratios outside [0, 1] extend the end segments.
Vector3 pointOnPath(const std::vector<Vector3>& points, float ratio);

// The shake's offset at ratio of a pass of `time` seconds: zero at both ends of the pass.
Vector3 shakeOffset(Vector3 amount, float frequency, float time, float ratio);

}  // namespace engine::detail
