/*
 * Turns presses, drags and move events into a value from 0 to 1 and shows it by placing the
 * handle's anchors. The press and drag handlers compute a new value and pass it to set, which
 * stores it clamped, redraws the handle and then notifies listeners. The stored value stays
 * unsnapped, and steps are applied whenever it is read. A drag relies on onBeginDrag having
 * recorded the grab offset that onDrag subtracts.
 */
#include "engine/ui/scrollbar.h"

#include <cmath>

#include "engine/core/ptr_field.h"
#include "engine/data/type_registry.h"
#include "engine/ui/rect_transform.h"

namespace engine {

ENGINE_REGISTER(engine, Scrollbar, Selectable);

// With 5 steps there are 4 intervals, so 0.6 becomes round(2.4) / 4 = 0.5. One step or fewer
// returns early, which also keeps the division away from zero intervals. NaN becomes 0.
float Scrollbar::snapped(float value) const {
    value = std::isnan(value) ? 0 : mathf::clamp01(value);
    if (m_numberOfSteps <= 1) return value;
    const float intervals = static_cast<float>(m_numberOfSteps - 1);
    return std::round(value * intervals) / intervals;
}

float Scrollbar::value() const { return snapped(m_value); }

// Both comparisons use the snapped value, so a raw change within one step stays silent: with 5
// steps, going from 0.5 to 0.6 raises nothing. The handle is moved before listeners run, so they
// find it already in place.
void Scrollbar::set(float value, bool notify) {
    const float before = this->value();
    m_value = std::isnan(value) ? 0 : mathf::clamp01(value);
    updateVisuals();
    if (this->value() == before || !notify) return;
    onValueChanged.invoke(this->value());
}

void Scrollbar::setSize(float size) {
    m_size = std::isnan(size) ? 0 : mathf::clamp01(size);
    updateVisuals();
}

void Scrollbar::setNumberOfSteps(int steps) {
    m_numberOfSteps = steps < 0 ? 0 : steps;
    set(m_value, true);
}

void Scrollbar::setDirection(Direction direction) {
    m_direction = direction;
    updateVisuals();
}

// Anchors are fractions of the parent. Size 0.2 and value 0.25 give a movement of 0.25 * 0.8 =
// 0.2, so the handle spans 0.2 to 0.4, or 0.6 to 0.8 when reversed. Across the bar it keeps the
// full 0 to 1.
void Scrollbar::updateVisuals() {
    RectTransform* handle = handleRect.get();
    if (!handle) return;
    const int axis = detail::slideAxis(m_direction);
    // Clamped again because fields binds m_size directly, without going through setSize.
    const float size = mathf::clamp01(m_size);
    const float movement = value() * (1 - size);
    const float start = detail::slideReversed(m_direction) ? 1 - movement - size : movement;
    Vector2 anchorMin = Vector2::zero();
    Vector2 anchorMax = Vector2::one();
    detail::setAlong(anchorMin, axis, start);
    detail::setAlong(anchorMax, axis, start + size);
    handle->setAnchorMin(anchorMin);
    handle->setAnchorMax(anchorMax);
}

bool Scrollbar::canDrag(const PointerEventData& data) const {
    return isActiveAndEnabled() && isInteractable() && data.button == PointerEventData::InputButton::Left;
}

// The handle's parent is the space its anchors are fractions of, so pointer positions measured
// there convert straight to a value.
RectTransform* Scrollbar::dragArea() const {
    RectTransform* handle = handleRect.get();
    return handle ? handle->parentRect() : nullptr;
}

void Scrollbar::onPointerDown(PointerEventData& data) {
    if (!canDrag(data)) return;
    Selectable::onPointerDown(data);
    RectTransform* handle = handleRect.get();
    const Camera* camera = detail::eventCameraFor(*this);
    if (!handle || RectTransformUtility::rectangleContainsScreenPoint(*handle, data.position, camera)) return;
    const auto local = detail::screenToLocal(*handle, data.position, camera);
    if (!local) return;
    const int axis = detail::slideAxis(m_direction);
    const bool beforeHandle = detail::along(*local, axis) < detail::along(handle->rect().center(), axis);
    // Before the handle in space is towards the minimum unless the direction is reversed.
    const bool decrease = beforeHandle != detail::slideReversed(m_direction);
    // With value 0.5 and size 0.2 a press lands on 0.3 or 0.7; setValue clamps steps that would
    // pass either end.
    setValue(value() + (decrease ? -m_size : m_size));
}

void Scrollbar::onBeginDrag(PointerEventData& data) {
    if (!canDrag(data)) return;
    // Reset first, so a drag that began outside the handle centres the handle on the pointer
    // instead of reusing the previous drag's offset.
    m_grabOffset = Vector2::zero();
    RectTransform* handle = handleRect.get();
    const Camera* camera = detail::eventCameraFor(*this);
    // The drag starts past the threshold: the grab point is where the press was.
    if (!handle || !RectTransformUtility::rectangleContainsScreenPoint(*handle, data.pressPosition, camera)) return;
    if (const auto local = detail::screenToLocal(*handle, data.pressPosition, camera)) {
        m_grabOffset = *local - handle->rect().center();
    }
}

void Scrollbar::onDrag(PointerEventData& data) {
    if (!canDrag(data)) return;
    RectTransform* area = dragArea();
    if (!area) return;
    const auto local = detail::screenToLocal(*area, data.position, detail::eventCameraFor(*this));
    if (!local) return;
    const int axis = detail::slideAxis(m_direction);
    const Rect rect = area->rect();
    const float length = detail::along(rect.size(), axis);
    const float freeLength = length * (1 - m_size);
    // A handle as long as the area has nowhere to go, and the division below needs a positive
    // length.
    if (freeLength <= 0) return;
    // The handle's lower edge, from the area's lower edge.
    const float handleStart = detail::along(*local - m_grabOffset - rect.min(), axis) - length * m_size / 2;
    // For an area 100 long and size 0.2, a pointer at 50 with no grab offset puts the handle's
    // start at 40 of 80 free units, giving 0.5.
    const float fraction = handleStart / freeLength;
    setValue(detail::slideReversed(m_direction) ? 1 - fraction : fraction);
}

void Scrollbar::onInitializePotentialDrag(PointerEventData& data) { data.useDragThreshold = false; }

// 5 steps give 0.25, exactly one position per move; a continuous bar moves by a tenth.
float Scrollbar::stepSize() const { return m_numberOfSteps > 1 ? 1.0f / static_cast<float>(m_numberOfSteps - 1) : 0.1f; }

void Scrollbar::onMove(AxisEventData& data) { detail::stepValueOnMove(*this, data, m_direction, stepSize()); }

// Values bound through fields do not pass through set, so the handle is placed here.
void Scrollbar::onEnable() {
    Selectable::onEnable();
    updateVisuals();
}

void Scrollbar::fields(Fields& fields) {
    Selectable::fields(fields);
    fields("handleRect", handleRect)("direction", m_direction)("value", m_value)("size", m_size);
    fields("numberOfSteps", m_numberOfSteps)("onValueChanged", onValueChanged);
}

}  // namespace engine
