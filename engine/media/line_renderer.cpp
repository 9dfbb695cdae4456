/*
 * Keeps a polyline's points as they were set and works out its world points, widths, colours and
 * box from them on request. Every world-space result goes through worldPoints, which applies the
 * transform and closes the loop, so the box always matches the points returned. Nothing is cached,
 * so moving the object or changing a field shows at the next call.
 */
#include "engine/media/line_renderer.h"

#include <algorithm>
#include <string>

#include "engine/base/log.h"
#include "engine/core/transform.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/media/mesh.h"

namespace engine {

ENGINE_REGISTER(engine, LineRenderer, Renderer)

void LineRenderer::setPositionCount(int count) {
    // Checked before the cast below: a negative int turned into size_t would ask for a huge list.
    if (count < 0) {
        log::error("LineRenderer::setPositionCount on \"" + gameObject().path() + "\": " + std::to_string(count) +
                   " is no count; the line keeps its " + std::to_string(positionCount()) + " positions");
        return;
    }
    m_positions.resize(static_cast<size_t>(count));
}

bool LineRenderer::inRange(int index, const char* call) const {
    if (index >= 0 && index < positionCount()) return true;
    log::error(std::string("LineRenderer::") + call + " on \"" + gameObject().path() + "\": index " +
               std::to_string(index) + " outside its " + std::to_string(positionCount()) +
               " positions; set the position count first");
    return false;
}

Vector3 LineRenderer::position(int index) const {
    return inRange(index, "position") ? m_positions[static_cast<size_t>(index)] : Vector3{};
}

void LineRenderer::setPosition(int index, Vector3 position) {
    if (inRange(index, "setPosition")) m_positions[static_cast<size_t>(index)] = position;
}

std::vector<Vector3> LineRenderer::worldPoints() const {
    // Works on a copy, so the stored positions stay in the space they were set in.
    std::vector<Vector3> points = m_positions;
    if (!useWorldSpace) {
        for (Vector3& point : points) point = transform().transformPoint(point);
    }
    // Three points come back as four. Two stay two, since closing them would only retrace the same
    // segment.
    if (loop && points.size() >= 3) points.push_back(points.front());
    return points;
}

float LineRenderer::widthAt(float fraction) const {
    // From 0.1 to 0.3, a fraction of 0.5 gives 0.2; fractions outside 0..1 give the end widths.
    return startWidth + (endWidth - startWidth) * mathf::clamp01(fraction);
}

Color LineRenderer::colorAt(float fraction) const { return lerp(startColor, endColor, fraction); }

Bounds LineRenderer::bounds() const {
    Bounds box = detail::boundsAround(worldPoints(), transform().position());
    // Without positions the box stays a point, not widened by the line's width.
    if (m_positions.empty()) return box;
    const float half = std::max(std::abs(startWidth), std::abs(endWidth)) / 2;
    box.extents.x += half;
    box.extents.y += half;
    return box;
}

void LineRenderer::fields(Fields& f) {
    Renderer::fields(f);
    f("positions", m_positions)("startWidth", startWidth)("endWidth", endWidth);
    f("startColor", startColor)("endColor", endColor);
    f("useWorldSpace", useWorldSpace)("loop", loop);
}

}  // namespace engine
