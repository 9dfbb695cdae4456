#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {

class Toggle;

// Keeps at most one of its toggles on; without allowSwitchOff, exactly one once any exists.
class ToggleGroup : public Component {
public:
    // Lets the last toggle that is on be switched off.
    bool allowSwitchOff = false;

    // Turns every other toggle of the group off.
    void notifyToggleOn(Toggle& toggle, bool sendCallback = true);
    bool anyTogglesOn() const;
    // The group's toggles that are on, in registration order.
    std::vector<Toggle*> activeToggles() const;
    Toggle* firstActiveToggle() const;
    // Every toggle off, even without allowSwitchOff.
    void setAllTogglesOff(bool sendCallback = true);
    // Without allowSwitchOff and with no toggle on, turns the first on; with several on, keeps the first.
    void ensureValidState();

    // Toggles join and leave as they are enabled and disabled.
    void registerToggle(Toggle& toggle);
    void unregisterToggle(Toggle& toggle);
    const std::vector<Ptr<Toggle>>& toggles() const { return m_toggles; }

    void fields(Fields& fields) override;

protected:
    void start() override { ensureValidState(); }
    void onEnable() override { ensureValidState(); }

private:
    void prune();
    std::vector<Ptr<Toggle>> m_toggles;
};

}  // namespace engine
