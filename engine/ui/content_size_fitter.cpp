/*
 * Writes the width or height of its own rectangle from its minimum or preferred layout size. The
 * setters, enabling and disabling go through the layout-marking helpers and do not resize by
 * themselves; the size is written in fit, reached through setLayoutHorizontal and
 * setLayoutVertical.
 */
#include "engine/ui/content_size_fitter.h"

#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/layout_utility.h"
#include "engine/ui/ui_detail.h"

namespace engine {

ENGINE_REGISTER(engine, ContentSizeFitter, Component)

void ContentSizeFitter::setHorizontalFit(FitMode mode) { detail::setLayoutValue(*this, m_horizontalFit, mode); }
void ContentSizeFitter::setVerticalFit(FitMode mode) { detail::setLayoutValue(*this, m_verticalFit, mode); }

void ContentSizeFitter::setDirty() { detail::markLayout(*this); }
void ContentSizeFitter::onEnable() { setDirty(); }
void ContentSizeFitter::onDisable() { setDirty(); }

void ContentSizeFitter::fit(RectTransform::Axis axis) {
    const FitMode mode = axis == RectTransform::Axis::Horizontal ? m_horizontalFit : m_verticalFit;
    // Leaves before touching the rectangle, so a size set elsewhere on this axis stays as it is.
    if (mode == FitMode::Unconstrained) return;
    RectTransform& rect = detail::rectOf(*this);
    const float size = mode == FitMode::MinSize ? LayoutUtility::getMinSize(rect, axis)
                                                : LayoutUtility::getPreferredSize(rect, axis);
    rect.setSizeWithCurrentAnchors(axis, size);
}

void ContentSizeFitter::fields(Fields& f) { f("horizontalFit", m_horizontalFit)("verticalFit", m_verticalFit); }

}  // namespace engine
