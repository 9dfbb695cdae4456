/*
 * Evaluates cubic Bezier segments and chains of them, and keeps the handles of an anchor
 * consistent while it is edited. An anchor remembers the last accepted position of itself and of
 * both handles, and compares against these to decide which handle moved and which one must follow.
 * A curve copies two anchors and feeds four positions to the static evaluators, which share one De
 * Casteljau reduction. Chain lookup picks a pair of neighbouring anchors, builds a temporary curve
 * from them and evaluates that.
 */
#include "game/minigames/trace/ROOT_BezierCurve.h"

#include <algorithm>
#include <cmath>

namespace Minigames {

namespace {

// Compared with a squared length, so it stands for a move of about 1e-5 units; anything shorter
// counts as not moved.
constexpr float MOVED_SQR_DISTANCE = 9.9999994e-11f;
constexpr float MIN_DIRECTION_LENGTH = 1e-5f;

bool Moved(engine::Vector3 current, engine::Vector3 remembered) {
    return (current - remembered).sqrMagnitude() >= MOVED_SQR_DISTANCE;
}

// Reflects the handle through the anchor at equal distance: anchor x 5 and handle x 3 give 7.
engine::Vector3 Mirror(engine::Vector3 anchor, engine::Vector3 handle) { return anchor + (anchor - handle); }

struct CasteljauStep {
    engine::Vector3 d;
    engine::Vector3 e;
};

// Stops one interpolation short of the curve point, because the line from d to e is the tangent
// there and callers need both. With x values 0, 0, 4, 4 and t 0.5, a, b, c are 0, 2, 4, so d is 1
// and e is 3, and the caller's last step gives 2.
CasteljauStep Reduce(float t, engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2, engine::Vector3 p3) {
    t = std::clamp(t, 0.f, 1.f);
    const engine::Vector3 a = engine::lerpUnclamped(p0, p1, t);
    const engine::Vector3 b = engine::lerpUnclamped(p1, p2, t);
    const engine::Vector3 c = engine::lerpUnclamped(p2, p3, t);
    return {engine::lerpUnclamped(a, b, t), engine::lerpUnclamped(b, c, t)};
}

// A turn about z that points local +y along the direction; none for a zero direction.
engine::Quaternion AlongDirection(engine::Vector2 direction) {
    if (direction == engine::Vector2::zero()) return engine::Quaternion::identity();
    // The negated x comes from measuring the turn from +y instead of +x: direction (1, 0) gives
    // -90 degrees and (0, 1) gives 0. The factor converts radians to degrees.
    const float degrees = std::atan2(-direction.x, direction.y) * 57.29578f;
    return engine::Quaternion::aboutZ(degrees);
}

}  // namespace

void ROOT_BezierPoint::SetMiddlePoint(engine::Vector3 value) {
    // Taken from the remembered anchor, so it must be computed before that is overwritten below.
    const engine::Vector3 delta = value - _prevMiddlePoint;
    _firstPoint += delta;
    _secondPoint += delta;
    // The remembered handles shift by the same delta, so carrying the handles along with the
    // anchor does not register as a handle move.
    _prevFirstPointPos += delta;
    _prevSecondPointPos += delta;
    _middlePoint = value;
    _prevMiddlePoint = value;
}

bool ROOT_BezierPoint::FirstMoved() const { return Moved(_firstPoint, _prevFirstPointPos); }
bool ROOT_BezierPoint::SecondMoved() const { return Moved(_secondPoint, _prevSecondPointPos); }

void ROOT_BezierPoint::SetFirstControlPoint(engine::Vector3 value) {
    _firstPoint = value;
    // The move test needs the old remembered position, which is why that is updated last. A value
    // within the threshold leaves the other handle where it is.
    if (_isSmooth && FirstMoved()) _secondPoint = Mirror(_middlePoint, _firstPoint);
    _prevFirstPointPos = _firstPoint;
}

void ROOT_BezierPoint::SetSecondControlPoint(engine::Vector3 value) {
    _secondPoint = value;
    if (_isSmooth && SecondMoved()) _firstPoint = Mirror(_middlePoint, _secondPoint);
    _prevSecondPointPos = _secondPoint;
}

void ROOT_BezierPoint::SetIsSmooth(bool value) {
    _isSmooth = value;
    if (!_isSmooth) return;
    // The first handle is tested first, so it decides when both differ from their remembered
    // positions. When neither differs, the handles stay as they are.
    if (FirstMoved()) {
        _secondPoint = Mirror(_middlePoint, _firstPoint);
    } else if (SecondMoved()) {
        _firstPoint = Mirror(_middlePoint, _secondPoint);
    }
}

// Mirrors about the given middle, not the stored anchor, whether or not the point is smooth. The
// remembered position is left alone, so FirstMoved() can report the change afterwards.
void ROOT_BezierPoint::UpdateFirstPoint(engine::Vector3 middle, engine::Vector3 currSecond) {
    _firstPoint = Mirror(middle, currSecond);
}

void ROOT_BezierPoint::UpdateSecondPoint(engine::Vector3 middle, engine::Vector3 currFirst) {
    _secondPoint = Mirror(middle, currFirst);
}

bool ROOT_BezierPoint::TryGetPointOnCurves(float time, const std::vector<ROOT_BezierPoint>& points,
                                           ROOT_OrientedPoint& point) {
    point = {};
    const float t = std::clamp(time, 0.f, 1.f);
    const size_t count = points.size();
    // Also keeps count - 1 from wrapping or being zero in the division below.
    if (count < 2) return false;
    const float step = 1.f / static_cast<float>(count - 1);
    size_t start = static_cast<size_t>(std::floor(t / step));
    // Time 1 falls on the last anchor, which starts no segment, so it becomes the end of the final
    // one. With three anchors the step is 0.5: time 0.75 gives segment 1 at local 0.5, and time 1
    // gives segment 1 at local 1.
    if (start >= count - 1) start = count - 2;
    const float local = (t - step * static_cast<float>(start)) / step;
    return ROOT_BezierCurve(points[start], points[start + 1]).TryGetPoint(local, point);
}

void ROOT_BezierCurve::SetPoints(const ROOT_BezierPoint& newStartPoint, const ROOT_BezierPoint& newEndPoint) {
    _startPoint = newStartPoint;
    _endPoint = newEndPoint;
    _hasPoints = true;
}

bool ROOT_BezierCurve::TryGetPoint(float t, ROOT_OrientedPoint& point) const {
    point = {};
    if (!_hasPoints) return false;
    point = GetPointOnCurve(t);
    return true;
}

ROOT_OrientedPoint ROOT_BezierCurve::GetPointOnCurve(float t) const {
    return GetPointOnCurve(t, _startPoint.MiddlePoint(), _startPoint.SecondControlPoint(),
                           _endPoint.FirstControlPoint(), _endPoint.MiddlePoint());
}

engine::Vector3 ROOT_BezierCurve::GetPointPositionOnCurve(float t) const {
    return GetPointPositionOnCurve(t, _startPoint.MiddlePoint(), _startPoint.SecondControlPoint(),
                                   _endPoint.FirstControlPoint(), _endPoint.MiddlePoint());
}

float ROOT_BezierCurve::CalculateSampledLength(std::uint32_t samples) const {
    float length = 0;
    // Written as i + 1 < samples so that an unsigned 0 does not wrap; 0 or 1 samples give length
    // 0.
    for (std::uint32_t i = 0; i + 1 < samples; ++i) {
        const float from = static_cast<float>(i) / static_cast<float>(samples);
        const float to = static_cast<float>(i + 1) / static_cast<float>(samples);
        length += (GetPointPositionOnCurve(to) - GetPointPositionOnCurve(from)).length();
    }
    return length;
}

ROOT_OrientedPoint ROOT_BezierCurve::GetPointOnCurve(float t, engine::Vector3 first, engine::Vector3 second,
                                                     engine::Vector3 third, engine::Vector3 fourth) {
    const CasteljauStep step = Reduce(t, first, second, third, fourth);
    const float clamped = std::clamp(t, 0.f, 1.f);
    // Only x and y steer the orientation. When d and e coincide, as at t 0 with the start handle
    // lying on its anchor, there is no direction and the orientation stays identity.
    const engine::Vector2 along = (step.e - step.d).xy();
    const engine::Vector2 direction =
        along.length() > MIN_DIRECTION_LENGTH ? along.normalized() : engine::Vector2::zero();
    return {engine::lerpUnclamped(step.d, step.e, clamped), AlongDirection(direction)};
}

engine::Vector3 ROOT_BezierCurve::GetPointPositionOnCurve(float t, engine::Vector3 first, engine::Vector3 second,
                                                          engine::Vector3 third, engine::Vector3 fourth) {
    const CasteljauStep step = Reduce(t, first, second, third, fourth);
    // Reduce clamps its own copy of t, and lerpUnclamped would overshoot the ends, so t is clamped
    // again here.
    return engine::lerpUnclamped(step.d, step.e, std::clamp(t, 0.f, 1.f));
}

}  // namespace Minigames
