#pragma once

#include "engine/base/math.h"

namespace engine {

class Canvas;
class Component;
class GameObject;
class RectTransform;

namespace detail {

// The component's rect transform; a logged, detached stand-in when its object has a plain transform.
RectTransform& rectOf(const Component& component);
// Edges count as inside (unlike Rect::contains), so a hit on a border is never lost.
inline bool containsWithEdges(const Rect& rect, Vector2 point) {
    return point.x >= rect.x && point.x <= rect.x + rect.width && point.y >= rect.y && point.y <= rect.y + rect.height;
}
// The first enabled canvas on the object or its ancestors, nearest first; nullptr when there is none.
Canvas* nearestCanvas(const GameObject& object);
// A disabled canvas on the object or an ancestor hides it: nothing under such a canvas is drawn or hit.
bool hiddenByCanvas(const GameObject& object);

}  // namespace detail

}  // namespace engine
