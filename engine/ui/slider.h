#pragma once

#include "engine/core/object.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slide_direction.h"
#include "engine/ui/ui_event.h"

namespace engine {

class RectTransform;

// A value between a minimum and a maximum, set by dragging across the control or by navigation. The
// fill rectangle stretches from the start to the value, or, holding a filled image, covers the track
// with the image filled by the value; the handle sits at the value.
class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    using Direction = SlideDirection;

    Ptr<RectTransform> fillRect;
    Ptr<RectTransform> handleRect;

    float minValue() const { return m_minValue; }
    void setMinValue(float value);
    float maxValue() const { return m_maxValue; }
    void setMaxValue(float value);
    // Values round to integers.
    bool wholeNumbers() const { return m_wholeNumbers; }
    void setWholeNumbers(bool whole);
    Direction direction() const { return m_direction; }
    void setDirection(Direction direction);

    // Clamped to [min, max] (and rounded with wholeNumbers); notifies onValueChanged when it changes.
    float value() const;
    void setValue(float value) { set(value, true); }
    void setValueWithoutNotify(float value) { set(value, false); }
    // 0 at the minimum, 1 at the maximum; 0 when min equals max.
    float normalizedValue() const;
    void setNormalizedValue(float fraction);

    UIEvent<float>& onValueChanged() { return m_onValueChanged; }
    // Puts another event in place and hands back the old one (an empty one silences changes).
    UIEvent<float> setOnValueChanged(UIEvent<float> event);

    void onPointerDown(PointerEventData& data) override;
    void onDrag(PointerEventData& data) override;
    void onInitializePotentialDrag(PointerEventData& data) override;
    // Along the slider's axis a move steps the value (1 with whole numbers, else a tenth of the range).
    void onMove(AxisEventData& data) override;

    void fields(Fields& fields) override;

protected:
    void onEnable() override;

private:
    float clampValue(float value) const;
    void set(float value, bool notify);
    void updateVisuals();
    // The handle's parent, else the fill's, else the slider's own rectangle.
    RectTransform* dragArea() const;
    void updateDrag(const PointerEventData& data);
    bool canDrag(const PointerEventData& data) const;
    float stepSize() const;

    float m_minValue = 0;
    float m_maxValue = 1;
    bool m_wholeNumbers = false;
    Direction m_direction = Direction::LeftToRight;
    float m_value = 0;
    // Where the handle was grabbed, from its centre, in the drag area's units.
    Vector2 m_grabOffset;
    UIEvent<float> m_onValueChanged;
};

}  // namespace engine
