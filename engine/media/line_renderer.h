#pragma once

#include <vector>

#include "engine/media/renderer.h"

namespace engine {

// Draws a polyline through its positions, its width and colour blended from start to end along the
// line's length, each times the material's colour.
class LineRenderer : public Renderer {
public:
    float startWidth = 0.1f;  // world units
    float endWidth = 0.1f;
    Color startColor{1, 1, 1, 1};
    Color endColor{1, 1, 1, 1};
    // Positions are world points; otherwise points of the object's local space.
    bool useWorldSpace = true;
    // Joins the last position back to the first.
    bool loop = false;

    int positionCount() const { return static_cast<int>(m_positions.size()); }
    // Grows with points at the origin or drops the last ones; a negative count is logged and ignored.
    void setPositionCount(int count);
    // The origin (logged) for an index out of range.
    Vector3 position(int index) const;
    // Out of range is logged and ignored.
    void setPosition(int index, Vector3 position);
    const std::vector<Vector3>& positions() const { return m_positions; }
    void setPositions(std::vector<Vector3> positions) { m_positions = std::move(positions); }

    // The positions in world space, the first repeated at the end for a loop of three points or more.
    std::vector<Vector3> worldPoints() const;
    // Width and colour at a fraction (0..1) of the line's length.
    float widthAt(float fraction) const;
    Color colorAt(float fraction) const;

    // The points' box widened by half the larger width in x and y; a zero box at the object's position
    // without points.
    Bounds bounds() const override;

    void fields(Fields& fields) override;

private:
    bool inRange(int index, const char* call) const;

    std::vector<Vector3> m_positions;
};

}  // namespace engine
