#pragma once

#include "engine/core/object.h"
#include "game/ui/navigation/SelectableObject.h"

namespace Root {

class Checkbox;

// The controller cursor's hold on a checkbox: the right face button flips it.
class SelectableCheckbox : public SelectableObject {
public:
    engine::Selectable* Selectable() const override;
    // Active, and the checkbox is there, enabled, interactable and fully in view.
    bool CheckIfActive() const override;
    bool TryHandleButtonEvent(ActionButtonType button, ActionButtonEventType eventType) override;

private:
    // Looked up on this object on first use.
    Checkbox* Toggle() const;

    mutable engine::Ptr<Checkbox> _toggle;
};

}  // namespace Root
