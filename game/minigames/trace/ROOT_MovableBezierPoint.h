#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/minigames/trace/ROOT_BezierCurve.h"

namespace engine {
class GameObject;
}

namespace Minigames {

// One authored point of a trace spline: its object's position is the anchor, two child objects are the
// incoming and outgoing handles. Missing handles are made when the component is created.
class ROOT_MovableBezierPoint : public engine::Component {
public:
    static constexpr const char* CONTROL_POINTS_NAME_BASE = "ControlPoint";
    static constexpr const char* FIRST_CONTROL_POINT_POSTFIX = "First";
    static constexpr const char* SECOND_CONTROL_POINT_POSTFIX = "Second";
    static constexpr const char* FIRST_CONTROL_POINT_NAME = "ControlPointFirst";
    static constexpr const char* SECOND_CONTROL_POINT_NAME = "ControlPointSecond";

    engine::Ptr<engine::GameObject> controlPointFirst;
    engine::Ptr<engine::GameObject> controlPointSecond;
    bool smoothCurve = true;  // handles mirrored through the anchor

    void fields(engine::Fields& f) override;

    bool IsSmooth() const { return smoothCurve; }
    // World position of the first handle; (0, -1, 0) without one, where writing does nothing.
    engine::Vector3 FirstPointPos() const;
    void SetFirstPointPos(engine::Vector3 position);
    // World position of the second handle; (0, 1, 0) without one.
    engine::Vector3 SecondPointPos() const;
    void SetSecondPointPos(engine::Vector3 position);
    bool ControlPointsConnected() const { return controlPointFirst && controlPointSecond; }

    // The anchor and handles as a Bezier point; a smooth point mirrors the first handle (unless it lies on
    // the anchor), whatever the authored second handle.
    ROOT_BezierPoint ToBezierPoint() const;
    // Makes the handles that are missing, below the point.
    void SpawnPoints();

protected:
    void awake() override { SpawnPoints(); }

private:
    engine::GameObject& SpawnHandle(const char* handleName, engine::Vector3 at);
};

}  // namespace Minigames
