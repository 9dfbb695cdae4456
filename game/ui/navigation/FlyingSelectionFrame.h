#pragma once

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {
class Camera;
class RectTransform;
}  // namespace engine

namespace Root {

class SelectableObject;

// One player's selection frame: a picture that flies to the object the player has selected and takes
// its rectangle, or follows it at its collider's size when it has no rectangle. Flights run in real
// time, so the frame moves while the game is paused.
class FlyingSelectionFrame : public engine::Component {
public:
    // World units a flight covers per second of real time.
    static constexpr float FlightSpeed = 60;
    // Canvas units per world unit of a target without a rectangle.
    static constexpr float WorldToFrameScale = 100;

    engine::Ptr<engine::Camera> viewportCamera;
    engine::Ptr<engine::RectTransform> canvasTransform;
    float moveVelocity = 0;

    void fields(engine::Fields& f) override;

    // Activates the frame's object; the input manager calls it for every player at start-up.
    void Init();
    void TurnFrameOn() { ChangeFrameVisibility(true); }
    void TurnFrameOff() { ChangeFrameVisibility(false); }
    // Shows the frame and sends it to the target from the next frame on.
    void SetTarget(SelectableObject* target);
    void Color(engine::Color color);
    // Covers the target's rectangle at once.
    void Match();
    // The target's size in x and y becomes the frame's.
    void ScaleFrame(const SelectableObject& target);
    engine::Vector2 CurrentFramePosition() const;
    engine::Vector2 CurrentFrameSize() const;
    SelectableObject* Target() const { return _currTarget.get(); }
    bool FrameVisible() const;
    bool Flying() const { return _flight.isRunning(); }

protected:
    void awake() override;
    void lateUpdate() override;

private:
    // Where a rectangle stood when the frame last looked at it.
    struct RectPlacement {
        engine::Vector3 position;
        engine::Vector3 scale;
        engine::Vector2 size;
        friend bool operator==(const RectPlacement&, const RectPlacement&) = default;
    };
    static RectPlacement PlacementOf(const engine::RectTransform& rect);

    // From the frame's placement to a destination; sizes of zero on both ends fly the frame's scale and
    // size to the rectangle's instead, and the rectangle is matched at the end.
    struct Flight {
        engine::Vector3 from;
        engine::Vector3 to;
        engine::Vector2 fromSize;
        engine::Vector2 toSize;
        RectPlacement fromRect;
        RectPlacement toRect;
        bool matchAtEnd = false;
    };

    void ChangeFrameVisibility(bool visible);
    void SetFrameSize(engine::Vector2 size);
    void FlyToRect(const engine::RectTransform& rect);
    void FollowTarget(const SelectableObject& target);
    void StartFlight(const Flight& flight);
    void Place(const Flight& flight, float t);
    engine::Routine Fly(Flight flight);

    engine::Ptr<engine::RectTransform> frameTransform;
    engine::Ptr<SelectableObject> _currTarget;
    engine::Ptr<engine::RectTransform> _frameTarget;
    RectPlacement _lastSeenTarget;
    bool _hasChangedTarget = false;
    engine::Vector3 _newPosition;
    engine::Vector2 _targetSize;
    engine::RoutineHandle _flight;
};

}  // namespace Root
