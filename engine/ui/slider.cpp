/*
 * Keeps a value inside a range and mirrors it in the anchors of the fill and handle rectangles.
 * Presses, drags, moves along the axis and calls from code all end in set, which clamps, redraws
 * and then notifies. Drags get there as a 0..1 fraction of the drag area. Loading fills the
 * members directly, so value clamps again on reading and onEnable brings the stored value into
 * range without notifying.
 */
#include "engine/ui/slider.h"

#include <cmath>
#include <utility>

#include "engine/core/ptr_field.h"
#include "engine/core/game_object.h"
#include "engine/data/type_registry.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace engine {

ENGINE_REGISTER(engine, Slider, Selectable);

UIEvent<float> Slider::setOnValueChanged(UIEvent<float> event) {
    // After the swap the parameter holds the previous event, listeners included, and that is what
    // goes back to the caller.
    std::swap(event, m_onValueChanged);
    return event;
}

void Slider::setMinValue(float value) {
    if (m_minValue == value) return;
    m_minValue = value;
    set(m_value, true);
    updateVisuals();
}

void Slider::setMaxValue(float value) {
    if (m_maxValue == value) return;
    m_maxValue = value;
    set(m_value, true);
    updateVisuals();
}

void Slider::setWholeNumbers(bool whole) {
    if (m_wholeNumbers == whole) return;
    m_wholeNumbers = whole;
    set(m_value, true);
    updateVisuals();
}

void Slider::setDirection(Direction direction) {
    m_direction = direction;
    updateVisuals();
}

float Slider::clampValue(float value) const {
    // NaN fails every comparison, so clamping could not be relied on to bring it into the range;
    // it counts as the minimum.
    if (std::isnan(value)) value = m_minValue;
    value = mathf::clamp(value, m_minValue, m_maxValue);
    // Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
    return m_wholeNumbers ? static_cast<float>(mathf::roundToEven(value)) : value;
}

float Slider::value() const { return clampValue(m_value); }

float Slider::normalizedValue() const {
    // An empty range would divide by zero, so it reads as 0.
    if (mathf::approximately(m_minValue, m_maxValue)) return 0;
    return mathf::inverseLerp(m_minValue, m_maxValue, value());
}

void Slider::setNormalizedValue(float fraction) { setValue(mathf::lerpUnclamped(m_minValue, m_maxValue, mathf::clamp01(fraction))); }

void Slider::set(float value, bool notify) {
    const float before = m_value;
    m_value = clampValue(value);
    // Runs even when the value stays the same, because a new range or a newly assigned rectangle
    // also changes what is drawn.
    updateVisuals();
    if (m_value == before) return;
    // The new value is stored and drawn by now, so a listener that reads the slider sees it.
    if (notify) m_onValueChanged.invoke(m_value);
}

void Slider::updateVisuals() {
    const int axis = detail::slideAxis(m_direction);
    const bool reversed = detail::slideReversed(m_direction);
    const float fraction = normalizedValue();
    if (RectTransform* fill = fillRect.get()) {
        Vector2 anchorMin = Vector2::zero();
        Vector2 anchorMax = Vector2::one();
        // A filled image shows the value by its fill over the whole track instead of being squeezed to it.
        Image* filled = fill->gameObject().getComponent<Image>();
        // The anchors then keep 0..1 on both axes, which undoes any earlier squeeze if the image
        // has just become filled.
        if (filled && filled->type == Image::Type::Filled) filled->setFillAmount(fraction);
        else if (reversed) detail::setAlong(anchorMin, axis, 1 - fraction);
        else detail::setAlong(anchorMax, axis, fraction);
        fill->setAnchorMin(anchorMin);
        fill->setAnchorMax(anchorMax);
    }
    if (RectTransform* handle = handleRect.get()) {
        Vector2 anchorMin = Vector2::zero();
        Vector2 anchorMax = Vector2::one();
        // Both anchors meet at this point along the axis, so the handle's length there comes from
        // its own size and not from the track.
        const float at = reversed ? 1 - fraction : fraction;
        detail::setAlong(anchorMin, axis, at);
        detail::setAlong(anchorMax, axis, at);
        handle->setAnchorMin(anchorMin);
        handle->setAnchorMax(anchorMax);
    }
}

bool Slider::canDrag(const PointerEventData& data) const {
    return isActiveAndEnabled() && isInteractable() && data.button == PointerEventData::InputButton::Left;
}

// Anchors are fractions of the parent's rectangle, so the pointer is measured in that same
// rectangle.
RectTransform* Slider::dragArea() const {
    if (RectTransform* handle = handleRect.get()) return handle->parentRect();
    if (RectTransform* fill = fillRect.get()) return fill->parentRect();
    return rectTransformOf(*this);
}

void Slider::updateDrag(const PointerEventData& data) {
    RectTransform* area = dragArea();
    if (!area) return;
    const auto local = detail::screenToLocal(*area, data.position, detail::eventCameraFor(*this));
    if (!local) return;
    // Taking off the grab offset gives the place where the handle's centre belongs, not where the
    // pointer is.
    const auto fraction = detail::slideFraction(area->rect(), *local - m_grabOffset, m_direction);
    if (!fraction) return;
    setNormalizedValue(*fraction);
}

void Slider::onPointerDown(PointerEventData& data) {
    if (!canDrag(data)) return;
    Selectable::onPointerDown(data);
    // Clears the offset of an earlier press, which would otherwise shift a press on the bare
    // track.
    m_grabOffset = Vector2::zero();
    // Pressing on the handle keeps the grab point under the pointer instead of jumping to it.
    RectTransform* handle = handleRect.get();
    const Camera* camera = detail::eventCameraFor(*this);
    if (handle && RectTransformUtility::rectangleContainsScreenPoint(*handle, data.position, camera)) {
        if (const auto local = detail::screenToLocal(*handle, data.position, camera)) {
            m_grabOffset = *local - handle->rect().center();
        }
        // A press on the handle leaves the value alone until the pointer is dragged.
        return;
    }
    updateDrag(data);
}

void Slider::onDrag(PointerEventData& data) {
    if (!canDrag(data)) return;
    updateDrag(data);
}

void Slider::onInitializePotentialDrag(PointerEventData& data) { data.useDragThreshold = false; }

float Slider::stepSize() const { return m_wholeNumbers ? 1 : (m_maxValue - m_minValue) * 0.1f; }

void Slider::onMove(AxisEventData& data) { detail::stepValueOnMove(*this, data, m_direction, stepSize()); }

void Slider::onEnable() {
    Selectable::onEnable();
    m_value = clampValue(m_value);
    updateVisuals();
}

void Slider::fields(Fields& fields) {
    Selectable::fields(fields);
    fields("fillRect", fillRect)("handleRect", handleRect)("direction", m_direction);
    fields("minValue", m_minValue)("maxValue", m_maxValue)("wholeNumbers", m_wholeNumbers)("value", m_value);
    fields("onValueChanged", m_onValueChanged);
}

}  // namespace engine
