#pragma once

#include "engine/core/object.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slide_direction.h"
#include "engine/ui/ui_event.h"

namespace engine {

class RectTransform;

// A bar whose handle covers `size` of its length and sits at `value` (0..1) of the free space; dragging
// the handle or pressing beside it changes the value. Scroll views drive and follow it.
class Scrollbar : public Selectable,
                  public IBeginDragHandler,
                  public IDragHandler,
                  public IInitializePotentialDragHandler {
public:
    using Direction = SlideDirection;

    Ptr<RectTransform> handleRect;
    UIEvent<float> onValueChanged;

    // 0..1; with steps, snapped to the nearest of numberOfSteps evenly spaced values.
    float value() const;
    void setValue(float value) { set(value, true); }
    void setValueWithoutNotify(float value) { set(value, false); }
    // The handle's share of the bar, 0..1.
    float size() const { return m_size; }
    void setSize(float size);
    // 0 or 1: continuous; more: that many positions.
    int numberOfSteps() const { return m_numberOfSteps; }
    void setNumberOfSteps(int steps);
    Direction direction() const { return m_direction; }
    void setDirection(Direction direction);

    // A press beside the handle moves the value one handle size towards the press.
    void onPointerDown(PointerEventData& data) override;
    void onBeginDrag(PointerEventData& data) override;
    void onDrag(PointerEventData& data) override;
    void onInitializePotentialDrag(PointerEventData& data) override;
    void onMove(AxisEventData& data) override;

    void fields(Fields& fields) override;

protected:
    void onEnable() override;

private:
    float snapped(float value) const;
    float stepSize() const;
    void set(float value, bool notify);
    void updateVisuals();
    bool canDrag(const PointerEventData& data) const;
    RectTransform* dragArea() const;

    float m_value = 0;
    float m_size = 0.2f;
    int m_numberOfSteps = 0;
    Direction m_direction = Direction::LeftToRight;
    // The grab point's offset from the handle's centre, in the drag area's units.
    Vector2 m_grabOffset;
};

}  // namespace engine
