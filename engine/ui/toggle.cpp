/*
 * Flips an on/off value on a left click or submit and keeps it in step with the toggle's group.
 * Input goes through flip() to set(), which stores the value, applies the group's rules, and then
 * fades the check mark and raises the event if the value really changed. Enabling registers with
 * the group and disabling unregisters, while m_group remembers the choice in between.
 */
#include "engine/ui/toggle.h"

#include <utility>

#include "engine/base/log.h"
#include "engine/core/ptr_field.h"
#include "engine/data/type_registry.h"
#include "engine/ui/graphic.h"
#include "engine/ui/toggle_group.h"

namespace engine {

ENGINE_REGISTER(engine, Toggle, Selectable);

namespace {
constexpr float kFadeSeconds = 0.1f;
}

UIEvent<bool> Toggle::setOnValueChanged(UIEvent<bool> event) {
    std::swap(event, m_onValueChanged);
    return event;
}

void Toggle::setGroup(ToggleGroup* group) {
    if (m_registeredGroup) m_registeredGroup->unregisterToggle(*this);
    m_registeredGroup = nullptr;
    m_group = group;
    if (!group || !isActiveAndEnabled()) return;
    // Registering comes first because notifyToggleOn() rejects a toggle that is not in its list.
    group->registerToggle(*this);
    m_registeredGroup = group;
    if (m_isOn) group->notifyToggleOn(*this);
}

void Toggle::set(bool on, bool notify) {
    if (m_isOn == on) return;
    const bool was = m_isOn;
    // Stored before the group hears of it: as the others switch off, their own set() finds this
    // one on through anyTogglesOn() and lets them go.
    m_isOn = on;
    ToggleGroup* group = m_group.get();
    if (group && group->isActiveAndEnabled() && isActiveAndEnabled()) {
        // The last toggle on in a group that forbids none stays on.
        if (m_isOn || (!group->anyTogglesOn() && !group->allowSwitchOff)) {
            m_isOn = true;
            group->notifyToggleOn(*this, notify);
        }
    }
    // A refused switch-off has put m_isOn back to true, so neither fade nor event follows.
    if (m_isOn == was) return;
    showCheckmark(toggleTransition == ToggleTransition::None);
    if (notify) m_onValueChanged.invoke(m_isOn);
}

void Toggle::flip() {
    if (!isActiveAndEnabled() || !isInteractable()) return;
    setIsOn(!m_isOn);
}

void Toggle::showCheckmark(bool instant) {
    Graphic* checkmark = graphic.get();
    if (!checkmark) return;
    checkmark->crossFadeColor(Color{1, 1, 1, m_isOn ? 1.0f : 0.0f}, instant ? 0 : kFadeSeconds, true, true);
}

void Toggle::onPointerClick(PointerEventData& data) {
    if (data.button != PointerEventData::InputButton::Left) return;
    flip();
}

void Toggle::onSubmit(BaseEventData& /*data*/) { flip(); }

void Toggle::onEnable() {
    Selectable::onEnable();
    setGroup(m_group.get());
    showCheckmark(true);
}

void Toggle::onDisable() {
    if (m_registeredGroup) m_registeredGroup->unregisterToggle(*this);
    m_registeredGroup = nullptr;
    Selectable::onDisable();
}

void Toggle::fields(Fields& fields) {
    Selectable::fields(fields);
    fields("toggleTransition", toggleTransition)("graphic", graphic);
    fields.property("group", [this] { return m_group; }, [this](Ptr<ToggleGroup> group) { setGroup(group.get()); });
    // isOn binds straight to m_isOn, so loading it bypasses set() and raises no event; onEnable()
    // then brings the check mark in line.
    fields("isOn", m_isOn)("onValueChanged", m_onValueChanged);
}

}  // namespace engine
