#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/ui/input/InputTypes.h"

namespace Root {

class SelectableObject;
class SelectableSlotRaycastAccessor;

// A place in the world that can hold one of several stations, only one usable at a time. The controller
// reaches it through its accessor and works the station that stands there now.
class SelectableSlot : public engine::Component {
public:
    // The stations that can stand here, in priority order.
    std::vector<engine::Ptr<SelectableObject>> selectableObjects;
    engine::Ptr<SelectableSlotRaycastAccessor> accessor;

    void fields(engine::Fields& f) override;

    // The first station that is active now; none when none is.
    SelectableObject* GetActiveStation() const;
    bool IsActive() const { return GetActiveStation() != nullptr; }
    // Remembers the active station, shows its hints and activates the accessor's object.
    void Select(int playerId);
    // Deselects the station remembered at the last select.
    void Deselect(int playerId);
    bool TryHandleDirection(AxisDirection direction, AxisDirection previousDirection, ActionButtonEventType eventType);
    bool TryHandleButtonEvent(ActionButtonType button, ActionButtonEventType eventType);
    engine::GameObject* GetInteractionObject(ActionButtonType button);
    SelectableObject* ActiveSelectableObject() const { return _activeSelectableObject.get(); }

private:
    engine::Ptr<SelectableObject> _activeSelectableObject;
};

}  // namespace Root
