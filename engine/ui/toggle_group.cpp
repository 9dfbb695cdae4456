/*
 * Holds the toggles registered with a group and enforces which of them may be on. A toggle's set()
 * calls notifyToggleOn(), which calls back into set() on the other members through their setters.
 * That recursion ends because set() returns at once when the value is unchanged, and a toggle
 * going off notifies nobody while another is on. ensureValidState() repairs the state on start and
 * on enable, and does nothing while no toggle is registered.
 */
#include "engine/ui/toggle_group.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "engine/ui/toggle.h"

namespace engine {

ENGINE_REGISTER(engine, ToggleGroup, Component);

void ToggleGroup::prune() {
    std::erase_if(m_toggles, [](const Ptr<Toggle>& toggle) { return !toggle; });
}

// A toggle registered twice keeps its first place, so the order that decides firstActiveToggle()
// stays stable.
void ToggleGroup::registerToggle(Toggle& toggle) {
    prune();
    const bool known = std::any_of(m_toggles.begin(), m_toggles.end(),
                                   [&](const Ptr<Toggle>& member) { return member.get() == &toggle; });
    if (!known) m_toggles.emplace_back(&toggle);
}

void ToggleGroup::unregisterToggle(Toggle& toggle) {
    std::erase_if(m_toggles, [&](const Ptr<Toggle>& member) { return !member || member.get() == &toggle; });
}

void ToggleGroup::notifyToggleOn(Toggle& toggle, bool sendCallback) {
    const bool member = std::any_of(m_toggles.begin(), m_toggles.end(),
                                    [&](const Ptr<Toggle>& entry) { return entry.get() == &toggle; });
    if (!member) {
        log::error("ToggleGroup::notifyToggleOn: " + toggle.toString() + " is not in group " + toString() +
                   "; set the toggle's group first.");
        return;
    }
    // A copy: turning a toggle off may change the list through its listeners.
    const std::vector<Ptr<Toggle>> members = m_toggles;
    for (const Ptr<Toggle>& other : members) {
        // An entry of the copy can become empty during the loop if a listener destroys that
        // toggle.
        if (!other || other.get() == &toggle) continue;
        if (sendCallback) other->setIsOn(false);
        else other->setIsOnWithoutNotify(false);
    }
}

bool ToggleGroup::anyTogglesOn() const { return firstActiveToggle() != nullptr; }

std::vector<Toggle*> ToggleGroup::activeToggles() const {
    std::vector<Toggle*> on;
    for (const Ptr<Toggle>& toggle : m_toggles) {
        if (toggle && toggle->isOn()) on.push_back(toggle.get());
    }
    return on;
}

Toggle* ToggleGroup::firstActiveToggle() const {
    for (const Ptr<Toggle>& toggle : m_toggles) {
        if (toggle && toggle->isOn()) return toggle.get();
    }
    return nullptr;
}

void ToggleGroup::setAllTogglesOff(bool sendCallback) {
    const bool allowed = allowSwitchOff;
    // Without this the last toggle on would refuse: its set(false) finds no other on and switches
    // itself back. The old value returns after the loop.
    allowSwitchOff = true;
    const std::vector<Ptr<Toggle>> members = m_toggles;
    for (const Ptr<Toggle>& toggle : members) {
        if (!toggle) continue;
        if (sendCallback) toggle->setIsOn(false);
        else toggle->setIsOnWithoutNotify(false);
    }
    allowSwitchOff = allowed;
}

void ToggleGroup::ensureValidState() {
    // Dropping empty entries first guarantees that front() below is a live toggle.
    prune();
    if (!allowSwitchOff && !anyTogglesOn() && !m_toggles.empty()) {
        m_toggles.front()->setIsOn(true);
    }
    // With A, B and C registered and B and C on, this holds {B, C}; the loop starts at index 1, so
    // only C goes off. B staying on is what lets C's set() accept it.
    const std::vector<Toggle*> on = activeToggles();
    for (size_t i = 1; i < on.size(); ++i) on[i]->setIsOn(false);
}

void ToggleGroup::fields(Fields& fields) { fields("allowSwitchOff", allowSwitchOff); }

}  // namespace engine
