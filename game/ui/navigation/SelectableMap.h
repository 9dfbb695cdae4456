#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/ui/input/InputTypes.h"

namespace Root {

class SelectableSlot;

// A map of selectable slots for controller navigation: its slots, the one selected now, and the
// buttons passed to it.
class SelectableMap : public engine::Component {
public:
    std::vector<engine::Ptr<SelectableSlot>> slots;
    engine::Ptr<SelectableSlot> currentSlot;
    engine::Ptr<SelectableSlot> initialSlot;

    void fields(engine::Fields& f) override;

    bool Initialized() const { return _initialized; }
    bool AllowSelectionOutsideMap() const { return _allowSelectionOutsideMap; }
    bool IsActive() const { return _isActive; }

    // The current slot's interaction object; none without a current slot.
    engine::GameObject* GetInteractionObject(ActionButtonType button);
    // Passes the event to the current slot; nothing without one.
    void HandleButtonEvent(ActionButtonType button, ActionButtonEventType eventType);

private:
    bool _initialized = false;
    bool _allowSelectionOutsideMap = true;
    bool _isActive = false;
};

}  // namespace Root
