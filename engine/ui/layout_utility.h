#pragma once

#include "engine/ui/layout_interfaces.h"
#include "engine/ui/rect_transform.h"

namespace engine {

// The sizes a rectangle asks for, from the active, enabled ILayoutElements on its object.
class LayoutUtility {
public:
    using Axis = RectTransform::Axis;
    using Property = float (ILayoutElement::*)() const;

    // Minimum: 0 without an opinion. Preferred: at least the minimum. Flexible: 0 without an opinion.
    static float getMinSize(const RectTransform& rect, Axis axis);
    static float getPreferredSize(const RectTransform& rect, Axis axis);
    static float getFlexibleSize(const RectTransform& rect, Axis axis);
    static float getMinWidth(const RectTransform& rect) { return getMinSize(rect, Axis::Horizontal); }
    static float getPreferredWidth(const RectTransform& rect) { return getPreferredSize(rect, Axis::Horizontal); }
    static float getFlexibleWidth(const RectTransform& rect) { return getFlexibleSize(rect, Axis::Horizontal); }
    static float getMinHeight(const RectTransform& rect) { return getMinSize(rect, Axis::Vertical); }
    static float getPreferredHeight(const RectTransform& rect) { return getPreferredSize(rect, Axis::Vertical); }
    static float getFlexibleHeight(const RectTransform& rect) { return getFlexibleSize(rect, Axis::Vertical); }

    // The value of the element with the highest priority that has one (>= 0), the largest among equal
    // priorities; fallback when none has. source, when given, receives the element that decided.
    static float getLayoutProperty(const RectTransform& rect, Property property, float fallback,
                                   const ILayoutElement** source = nullptr);
};

}  // namespace engine
