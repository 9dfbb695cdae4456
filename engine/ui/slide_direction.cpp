/*
 * Maps slide directions, navigation moves and screen points onto one axis of a rectangle. A
 * pointer position passes through eventCameraFor, screenToLocal and slideFraction in that order;
 * the last two may give no result, so callers must check before using it.
 */
#include "engine/ui/slide_direction.h"

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace engine::detail {

int slideAxis(SlideDirection direction) {
    return direction == SlideDirection::LeftToRight || direction == SlideDirection::RightToLeft ? 0 : 1;
}

bool slideReversed(SlideDirection direction) {
    return direction == SlideDirection::RightToLeft || direction == SlideDirection::TopToBottom;
}

std::optional<bool> moveRaisesValue(MoveDirection move, SlideDirection direction) {
    const bool horizontalMove = move == MoveDirection::Left || move == MoveDirection::Right;
    const bool verticalMove = move == MoveDirection::Up || move == MoveDirection::Down;
    const int axis = slideAxis(direction);
    if ((axis == 0 && !horizontalMove) || (axis == 1 && !verticalMove)) return std::nullopt;
    const bool towardsMax = move == MoveDirection::Right || move == MoveDirection::Up;
    // A reversed direction flips the answer: Left with RightToLeft gives false != true, so the
    // move raises the value.
    return towardsMax != slideReversed(direction);
}

float along(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }

void setAlong(Vector2& v, int axis, float value) { (axis == 0 ? v.x : v.y) = value; }

const Camera* eventCameraFor(const Component& component) {
    Canvas* canvas = component.getComponentInParent<Canvas>(true);
    if (!canvas) return nullptr;
    Canvas* root = canvas->rootCanvas();
    return root ? root->eventCamera() : canvas->eventCamera();
}

std::optional<Vector2> screenToLocal(const RectTransform& rect, Vector2 screenPoint, const Camera* camera) {
    Vector2 local;
    if (!RectTransformUtility::screenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) return std::nullopt;
    return local;
}

std::optional<float> slideFraction(const Rect& rect, Vector2 local, SlideDirection direction) {
    const int axis = slideAxis(direction);
    const float length = along(rect.size(), axis);
    // Written as a negation so that a NaN length is turned away along with zero and negative ones.
    if (!(length > 0)) return std::nullopt;
    // With a minimum of -100 and a length of 200, a point at 50 gives 150 / 200 = 0.75, or 0.25
    // when reversed.
    const float fraction = mathf::clamp01((along(local, axis) - along(rect.min(), axis)) / length);
    return slideReversed(direction) ? 1 - fraction : fraction;
}

}  // namespace engine::detail
