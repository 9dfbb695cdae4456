#include "engine/anim/tween_tracks.h"

#include <cmath>

namespace engine::detail {

GlideTrack::GlideTrack(Transform& target, Getter get, Setter set, Vector3 to, float smoothTime)
    : m_target(&target), m_get(get), m_set(set), m_to(to), m_smoothTime(smoothTime) {}

void GlideTrack::aim(Vector3 to, float smoothTime) {
    m_to = to;
    m_smoothTime = smoothTime;
    m_arrived = false;
}

std::optional<TweenValue> GlideTrack::apply(float /*ratio*/, float dt) {
    Transform* target = m_target.get();
    if (!target) return std::nullopt;
    Vector3 position = mathf::smoothDamp(m_get(*target), m_to, m_velocity, m_smoothTime, dt);
    // The damped approach only nears its target; close enough counts as there.
    if (!moved(position, m_to)) {
        position = m_to;
        m_velocity = {};
        m_arrived = true;
    }
    m_set(*target, position);
    return TweenValue(position);
}

Vector3 pointOnPath(const std::vector<Vector3>& points, float ratio) {
    const int last = static_cast<int>(points.size()) - 1;
    const float along = ratio * static_cast<float>(last);
    const int segment = mathf::clamp(static_cast<int>(std::floor(along)), 0, last - 1);
    const float t = along - static_cast<float>(segment);
    // Mirrored neighbours at the ends keep the curve through the first and last points.
    auto at = [&](int i) {
        if (i < 0) return points[0] * 2 - points[1];
        if (i > last) return points[last] * 2 - points[last - 1];
        return points[i];
    };
    const Vector3 p0 = at(segment - 1);
    const Vector3 p1 = at(segment);
    const Vector3 p2 = at(segment + 1);
    const Vector3 p3 = at(segment + 2);
    const float t2 = t * t;
    const float t3 = t2 * t;
    return (p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 + (p1 * 3 - p0 - p2 * 3 + p3) * t3) * 0.5f;
}

Vector3 shakeOffset(Vector3 amount, float frequency, float time, float ratio) {
    // The envelope brings each pass back to rest, so loops join without a jump.
    const float envelope = std::sin(mathf::pi * ratio);
    const float phase = 2 * mathf::pi * frequency * time * ratio;
    const float across = envelope * std::sin(phase);
    return {amount.x * across, amount.y * envelope * std::cos(phase), amount.z * across};
}

}  // namespace engine::detail
