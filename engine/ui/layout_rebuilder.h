#pragma once

#include <utility>

#include "engine/core/component.h"

namespace engine {

class RectTransform;

// Runs layout (element sizes, then groups and fitters, horizontal before vertical) for rectangles
// marked dirty, once per frame from the canvases, or at once on demand.
class LayoutRebuilder {
public:
    // Marks the nearest layout root above rect (the topmost group or fitter in an unbroken chain).
    static void markLayoutForRebuild(RectTransform& rect);
    // Lays out rect's subtree now.
    static void forceRebuildLayoutImmediate(RectTransform& rect);
    // Every marked root, in the order marked; a destroyed root is skipped.
    static void rebuildPending();
};

namespace detail {

// Marks the layout around a layout component's rectangle (its object's rect transform).
void markLayout(const Component& owner);

// Stores value; a change on an active, enabled owner marks its layout.
template <class T>
void setLayoutValue(const Component& owner, T& member, T value) {
    if (member == value) return;
    member = std::move(value);
    if (owner.isActiveAndEnabled()) markLayout(owner);
}

}  // namespace detail

}  // namespace engine
