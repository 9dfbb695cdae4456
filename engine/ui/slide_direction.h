#pragma once

#include <optional>

#include "engine/base/math.h"
#include "engine/data/enums.h"
#include "engine/ui/event_data.h"

namespace engine {

class Camera;
class Component;
class RectTransform;

// Which way a slider's or scrollbar's value grows across its rectangle.
enum class SlideDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
ENGINE_ENUM(SlideDirection, {"LeftToRight", SlideDirection::LeftToRight},
            {"RightToLeft", SlideDirection::RightToLeft}, {"BottomToTop", SlideDirection::BottomToTop},
            {"TopToBottom", SlideDirection::TopToBottom})

namespace detail {

// 0 for the horizontal directions, 1 for the vertical ones.
int slideAxis(SlideDirection direction);
// True when the value grows towards the rectangle's minimum edge.
bool slideReversed(SlideDirection direction);
float along(Vector2 v, int axis);
// For a navigation move along the direction's axis: whether it raises the value; none across the axis.
[[nodiscard]] std::optional<bool> moveRaisesValue(MoveDirection move, SlideDirection direction);
// A move along the control's axis steps its value and is used; any other move navigates as from any
// selectable. Control is a slider or a scrollbar.
template <class Control>
void stepValueOnMove(Control& control, AxisEventData& data, SlideDirection direction, float step) {
    const std::optional<bool> raises = moveRaisesValue(data.moveDir, direction);
    if (!control.isActiveAndEnabled() || !control.isInteractable() || !raises) {
        control.Selectable::onMove(data);
        return;
    }
    control.setValue(control.value() + (*raises ? step : -step));
    data.use();
}
void setAlong(Vector2& v, int axis, float value);

// The camera that maps screen points onto the component's canvas: none for an overlay canvas.
const Camera* eventCameraFor(const Component& component);
// The screen point in the rectangle's local space; none when it misses the rectangle's plane.
[[nodiscard]] std::optional<Vector2> screenToLocal(const RectTransform& rect, Vector2 screenPoint, const Camera* camera);
// Where a local point falls across rect along the direction, 0..1 (clamped); none when the rectangle
// has no length along it.
[[nodiscard]] std::optional<float> slideFraction(const Rect& rect, Vector2 local, SlideDirection direction);

}  // namespace detail
}  // namespace engine
