#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/math.h"

namespace Minigames {

// A position on a curve with the curve's frame: local +y along the curve, +x to its right, +z into the scene.
struct ROOT_OrientedPoint {
    engine::Vector3 Position;
    engine::Quaternion Orientation = engine::Quaternion::identity();

    // Position plus the orientation applied to localPos.
    engine::Vector3 GetInLocalSpace(engine::Vector3 localPos) const { return Position + Orientation * localPos; }
};

// One anchor of a cubic Bezier spline with its two handles. A smooth point keeps its handles mirrored through
// the anchor: moving one handle moves the other, moving the anchor moves both.
class ROOT_BezierPoint {
public:
    engine::Vector3 MiddlePoint() const { return _middlePoint; }
    void SetMiddlePoint(engine::Vector3 value);
    engine::Vector3 FirstControlPoint() const { return _firstPoint; }
    void SetFirstControlPoint(engine::Vector3 value);
    engine::Vector3 SecondControlPoint() const { return _secondPoint; }
    void SetSecondControlPoint(engine::Vector3 value);
    bool IsSmooth() const { return _isSmooth; }
    void SetIsSmooth(bool value);

    void UpdateFirstPoint(engine::Vector3 middle, engine::Vector3 currSecond);
    void UpdateSecondPoint(engine::Vector3 middle, engine::Vector3 currFirst);

    // The point at time (0..1) along the chain of anchors, each pair an equal share; false with fewer than two.
    static bool TryGetPointOnCurves(float time, const std::vector<ROOT_BezierPoint>& points, ROOT_OrientedPoint& point);

private:
    bool FirstMoved() const;
    bool SecondMoved() const;

    engine::Vector3 _middlePoint;
    engine::Vector3 _firstPoint;
    engine::Vector3 _secondPoint;
    bool _isSmooth = true;
    engine::Vector3 _prevMiddlePoint;
    engine::Vector3 _prevFirstPointPos;
    engine::Vector3 _prevSecondPointPos;
};

// One cubic segment from a start anchor, through its outgoing handle and the end's incoming handle, to the
// end anchor. The ends are kept by value.
class ROOT_BezierCurve {
public:
    ROOT_BezierCurve() = default;
    ROOT_BezierCurve(const ROOT_BezierPoint& start, const ROOT_BezierPoint& end) { SetPoints(start, end); }

    void SetPoints(const ROOT_BezierPoint& newStartPoint, const ROOT_BezierPoint& newEndPoint);
    // False (and the origin) until both ends are set; t is clamped to 0..1.
    bool TryGetPoint(float t, ROOT_OrientedPoint& point) const;
    ROOT_OrientedPoint GetPointOnCurve(float t) const;
    engine::Vector3 GetPointPositionOnCurve(float t) const;
    float Length() const { return CalculateSampledLength(100); }
    // The polyline through t = i / samples, i = 0 .. samples - 1.
    float CalculateSampledLength(std::uint32_t samples) const;

    static ROOT_OrientedPoint GetPointOnCurve(float t, engine::Vector3 first, engine::Vector3 second,
                                              engine::Vector3 third, engine::Vector3 fourth);
    static engine::Vector3 GetPointPositionOnCurve(float t, engine::Vector3 first, engine::Vector3 second,
                                                   engine::Vector3 third, engine::Vector3 fourth);

private:
    bool _hasPoints = false;
    ROOT_BezierPoint _startPoint;
    ROOT_BezierPoint _endPoint;
};

}  // namespace Minigames
