/*
 * Holds hand-set layout sizes and reports changes to them. Every setter hands its member and the
 * new value to one shared helper, so the setters stay alike, and switching the component on or off
 * marks the layout as well.
 */
#include "engine/ui/layout_element.h"

#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/ui/layout_rebuilder.h"

namespace engine {

ENGINE_REGISTER(engine, LayoutElement, Component)

void LayoutElement::setIgnoreLayout(bool ignore) { detail::setLayoutValue(*this, m_ignoreLayout, ignore); }
void LayoutElement::setMinWidth(float value) { detail::setLayoutValue(*this, m_minWidth, value); }
void LayoutElement::setMinHeight(float value) { detail::setLayoutValue(*this, m_minHeight, value); }
void LayoutElement::setPreferredWidth(float value) { detail::setLayoutValue(*this, m_preferredWidth, value); }
void LayoutElement::setPreferredHeight(float value) { detail::setLayoutValue(*this, m_preferredHeight, value); }
void LayoutElement::setFlexibleWidth(float value) { detail::setLayoutValue(*this, m_flexibleWidth, value); }
void LayoutElement::setFlexibleHeight(float value) { detail::setLayoutValue(*this, m_flexibleHeight, value); }
void LayoutElement::setLayoutPriority(int priority) { detail::setLayoutValue(*this, m_layoutPriority, priority); }

// Toggling needs its own mark: a group heeds ignoreLayout only from an enabled component, so the
// placed children can change while no value here does.
void LayoutElement::onEnable() { detail::markLayout(*this); }
void LayoutElement::onDisable() { detail::markLayout(*this); }

// Binds the members themselves, not the setters, so a value written through here marks no layout
// by itself.
void LayoutElement::fields(Fields& f) {
    f("ignoreLayout", m_ignoreLayout)("minWidth", m_minWidth)("minHeight", m_minHeight);
    f("preferredWidth", m_preferredWidth)("preferredHeight", m_preferredHeight);
    f("flexibleWidth", m_flexibleWidth)("flexibleHeight", m_flexibleHeight)("layoutPriority", m_layoutPriority);
}

}  // namespace engine
