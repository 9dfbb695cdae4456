#include "engine/ui/layout_utility.h"

#include <algorithm>

#include "engine/core/game_object.h"

namespace engine {

namespace {

bool horizontal(LayoutUtility::Axis axis) { return axis == LayoutUtility::Axis::Horizontal; }

}  // namespace

float LayoutUtility::getLayoutProperty(const RectTransform& rect, Property property, float fallback,
                                       const ILayoutElement** source) {
    float best = fallback;
    int bestPriority = 0;
    const ILayoutElement* decided = nullptr;
    for (const Component* component : rect.gameObject().getComponents<Component>()) {
        const auto* element = dynamic_cast<const ILayoutElement*>(component);
        if (!element || !component->isActiveAndEnabled()) continue;
        const float value = (element->*property)();
        if (value < 0) continue;
        const int priority = element->layoutPriority();
        if (decided && priority < bestPriority) continue;
        if (decided && priority == bestPriority && value <= best) continue;
        best = value;
        bestPriority = priority;
        decided = element;
    }
    if (source) *source = decided;
    return best;
}

float LayoutUtility::getMinSize(const RectTransform& rect, Axis axis) {
    return getLayoutProperty(rect, horizontal(axis) ? &ILayoutElement::minWidth : &ILayoutElement::minHeight, 0);
}

float LayoutUtility::getPreferredSize(const RectTransform& rect, Axis axis) {
    const Property preferred = horizontal(axis) ? &ILayoutElement::preferredWidth : &ILayoutElement::preferredHeight;
    return std::max(getMinSize(rect, axis), getLayoutProperty(rect, preferred, 0));
}

float LayoutUtility::getFlexibleSize(const RectTransform& rect, Axis axis) {
    return getLayoutProperty(rect, horizontal(axis) ? &ILayoutElement::flexibleWidth : &ILayoutElement::flexibleHeight,
                             0);
}

}  // namespace engine
