#pragma once

#include <array>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/ui/input/InputTypes.h"

namespace Root {

class SelectableObject;

// A screen a game controller can navigate: its selectable objects, the one selected first, each player's
// last selection and which players control it. The input manager makes one view current at a time.
class InputView : public engine::Component {
public:
    std::vector<int> rayIterations{60, 90};  // cone widths tried after baseAngle found nothing
    int baseAngle = 45;
    bool supportHoldingButton = false;
    engine::Ptr<SelectableObject> startSlot;

    void fields(engine::Fields& f) override;

    virtual void Init();
    virtual void OnViewClose() {}
    virtual void OnViewReturn() {}
    virtual SelectableObject* GetDefaultSelectableObject() const;
    virtual void OnViewActivate();

    // Every SelectableObject on this object and below, inactive ones too, in hierarchy order.
    void CollectSelectableObjectsFromChildren();
    void OverrideStartSlot(SelectableObject* selectableObject);
    void AddSlotsToView(const std::vector<SelectableObject*>& objects);
    void AddSlotToView(SelectableObject* selectableObject);
    void RemoveSlotFromView(SelectableObject* selectableObject);
    // Drops destroyed entries.
    void RefreshView();
    void ClearView();
    // Forgets every player's remembered selection.
    void Reset();
    void SaveLastSeenSelectableObject(int playerIndex, SelectableObject* selectableObject);
    bool HasSelectableObject(const SelectableObject* selectableObject) const;
    void SetPlayersHandlers();
    // Hands the controller focus back to the previous view when this view holds it.
    void ReturnToPreviousView();
    void ProcessInputForDontRequireSelectButtons(ActionButtonType button, ActionButtonEventType eventType);
    void ProcessDirectionInputForDontRequireSelectButtons(AxisDirection direction, AxisDirection previousDirection,
                                                         ActionButtonEventType eventType);

    const std::vector<int>& RayIterations() const { return rayIterations; }
    int BaseAngle() const { return baseAngle; }
    bool SupportHoldingButton() const { return supportHoldingButton; }
    SelectableObject* StartSlot() const { return startSlot.get(); }
    const std::array<engine::Ptr<SelectableObject>, 4>& LastSelectableObjects() const { return _lastSelectableObjects; }
    const std::vector<engine::Ptr<SelectableObject>>& SelectableObjects() const { return _selectableObjects; }
    ControlType Control() const { return _control; }
    void SetControl(ControlType control) { _control = control; }

private:
    // The DontRequireSelect objects usable now, taken before a broadcast so that it reaches each of them.
    std::vector<SelectableObject*> DontRequireSelectObjects() const;

    std::array<engine::Ptr<SelectableObject>, 4> _lastSelectableObjects;
    std::vector<engine::Ptr<SelectableObject>> _selectableObjects;
    ControlType _control = ControlType::Singleplayer;
};

}  // namespace Root
