/*
 * Flies a frame to its target with a routine that writes position and size step by step. SetTarget
 * only records the target and raises _hasChangedTarget; lateUpdate then takes one of two paths,
 * flying to the target's rectangle when that has changed or chasing a target that has none. Both
 * paths build a Flight and hand it to StartFlight, which stops the running flight before it starts
 * the next.
 */
#include "game/ui/navigation/FlyingSelectionFrame.h"

#include <algorithm>

#include "engine/core/ptr_field.h"
#include "engine/core/time.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/media/camera.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "game/core/util/Extensions.h"
#include "game/ui/navigation/SelectableObject.h"

namespace Root {

ENGINE_REGISTER(Root, FlyingSelectionFrame, engine::Component)

namespace {

engine::Vector3 Lerp(engine::Vector3 from, engine::Vector3 to, float t) { return from + (to - from) * t; }
engine::Vector2 Lerp(engine::Vector2 from, engine::Vector2 to, float t) { return from + (to - from) * t; }

}  // namespace

void FlyingSelectionFrame::fields(engine::Fields& f) {
    f("viewportCamera", viewportCamera)("canvasTransform", canvasTransform)("moveVelocity", moveVelocity);
}

void FlyingSelectionFrame::awake() {
    frameTransform = engine::rectTransformOf(*this);
    ChangeFrameVisibility(false);
}

void FlyingSelectionFrame::Init() { gameObject().setActive(true); }

void FlyingSelectionFrame::SetTarget(SelectableObject* target) {
    _currTarget = target;
    ChangeFrameVisibility(true);
    _hasChangedTarget = true;
    engine::RectTransform* frame = frameTransform.get();
    // Without a rectangle the frame is sent to the target's position, and a centred pivot makes it
    // extend equally to all sides of that point.
    if (target && !target->GetFrameTarget() && frame) frame->setPivot({0.5f, 0.5f});
}

void FlyingSelectionFrame::Color(engine::Color color) {
    if (auto* image = getComponent<engine::Graphic>()) image->color = color;
}

bool FlyingSelectionFrame::FrameVisible() const {
    const auto* image = getComponent<engine::Graphic>();
    return image && image->enabled();
}

// Switches only the graphic and leaves the object active; neither lateUpdate nor Fly looks at
// visibility, so a hidden frame still follows its target.
void FlyingSelectionFrame::ChangeFrameVisibility(bool visible) {
    if (auto* image = getComponent<engine::Graphic>()) image->setEnabled(visible);
}

void FlyingSelectionFrame::Match() {
    engine::RectTransform* frame = frameTransform.get();
    const engine::RectTransform* target = _frameTarget.get();
    if (_currTarget && frame && target) Extensions::MatchOther(*frame, *target);
}

void FlyingSelectionFrame::ScaleFrame(const SelectableObject& target) {
    const engine::Vector3 size = target.GetSize();
    _targetSize = size.xy();
    SetFrameSize(_targetSize);
}

void FlyingSelectionFrame::SetFrameSize(engine::Vector2 size) {
    engine::RectTransform* frame = frameTransform.get();
    if (!frame) return;
    frame->setSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, size.x);
    frame->setSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, size.y);
}

engine::Vector2 FlyingSelectionFrame::CurrentFramePosition() const { return transform().position().xy(); }

engine::Vector2 FlyingSelectionFrame::CurrentFrameSize() const {
    const engine::RectTransform* frame = frameTransform.get();
    return frame ? engine::Vector2{frame->width(), frame->height()} : engine::Vector2{};
}

FlyingSelectionFrame::RectPlacement FlyingSelectionFrame::PlacementOf(const engine::RectTransform& rect) {
    return {rect.position(), rect.localScale(), {rect.width(), rect.height()}};
}

void FlyingSelectionFrame::lateUpdate() {
    const SelectableObject* target = _currTarget.get();
    // With no target a flight already under way is not stopped here and runs on to its
    // destination.
    if (!target || !frameTransform) return;
    // Match reads this field when a flight ends, so it is refreshed before any flight to the
    // rectangle starts.
    _frameTarget = target->GetFrameTarget();
    if (const engine::RectTransform* rect = _frameTarget.get()) {
        FlyToRect(*rect);
        return;
    }
    if (_hasChangedTarget) FollowTarget(*target);
}

// Only when the rectangle moved or resized since the last look, or the target is new.
void FlyingSelectionFrame::FlyToRect(const engine::RectTransform& rect) {
    const RectPlacement placement = PlacementOf(rect);
    // An unchanged rectangle leaves the running flight alone to finish. Without this test the
    // flight would be restarted on every lateUpdate, even for a target standing still.
    if (!_hasChangedTarget && placement == _lastSeenTarget) return;
    // The two plain sizes stay zero, which is how Place recognises a flight to a rectangle; the
    // real sizes travel in the placements.
    StartFlight({transform().position(), placement.position, {}, {}, PlacementOf(*frameTransform), placement, true});
    _lastSeenTarget = placement;
    _hasChangedTarget = false;
}

// The mark stays, so the flight starts again every frame and the frame keeps up with a moving target.
void FlyingSelectionFrame::FollowTarget(const SelectableObject& target) {
    const engine::Vector3 position = target.GetPosition();
    _newPosition = {position.x, position.y, 0};
    // A target measuring 1.5 by 2 world units gives a frame of 150 by 200.
    _targetSize = target.GetSize().xy() * WorldToFrameScale;
    StartFlight({transform().position(), _newPosition, CurrentFrameSize(), _targetSize, {}, {}, false});
}

void FlyingSelectionFrame::StartFlight(const Flight& flight) {
    // Stopping first keeps two flights from writing the frame in turn. Both callers take the start
    // from the frame's present position, so a flight cut short continues from where it had got to.
    stopRoutine(_flight);
    _flight = startRoutine(Fly(flight));
}

void FlyingSelectionFrame::Place(const Flight& flight, float t) {
    engine::RectTransform& frame = *frameTransform;
    frame.setPosition(Lerp(flight.from, flight.to, t));
    // FollowTarget fills in the plain sizes and leaves the placements empty, FlyToRect does the
    // reverse, so this test selects which pair to interpolate.
    const bool rectFlight = flight.fromSize == engine::Vector2{} && flight.toSize == engine::Vector2{};
    if (!rectFlight) {
        SetFrameSize(Lerp(flight.fromSize, flight.toSize, t));
        return;
    }
    frame.setLocalScale(Lerp(flight.fromRect.scale, flight.toRect.scale, t));
    SetFrameSize(Lerp(flight.fromRect.size, flight.toRect.size, t));
}

engine::Routine FlyingSelectionFrame::Fly(Flight flight) {
    // Depth is left out of the distance, so only movement in x and y costs time: 30 units take 0.5
    // seconds, and after 0.125 seconds t is 0.25. A frame already at the destination gets a
    // duration of 0, which skips the loop and with it the division by duration.
    const float duration = engine::distance(flight.from.xy(), flight.to.xy()) / FlightSpeed;
    float elapsed = 0;
    while (elapsed < duration) {
        Place(flight, std::clamp(elapsed / duration, 0.0f, 1.0f));
        co_await engine::NextFrame{};
        // The transform may have gone while the routine was waiting, and both Place and the lines
        // after the loop dereference it.
        if (!frameTransform) co_return;
        elapsed += static_cast<float>(engine::Time::unscaledDeltaTime());
    }
    // The loop ends without a step at t = 1, so the exact destination is written here. For a
    // flight to a rectangle toSize is zero, and Match has to come after SetFrameSize because it
    // sets the frame to the rectangle.
    frameTransform->setPosition(flight.to);
    SetFrameSize(flight.toSize);
    if (flight.matchAtEnd) Match();
}

}  // namespace Root
