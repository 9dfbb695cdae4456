#pragma once

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/ui/navigation/SelectableObject.h"

namespace engine {
class InputField;
}

namespace Root {

// The controller cursor's hold on a text field: any button starts typing into it, caret at the end.
class SelectableInputField : public SelectableObject {
public:
    engine::Ptr<engine::InputField> inputField;

    void fields(engine::Fields& f) override;

    // Activates and selects the field; on the next frame the caret goes to the end, nothing selected.
    bool TryHandleButtonEvent(ActionButtonType button, ActionButtonEventType eventType) override;

protected:
    void awake() override;

private:
    static engine::Routine MoveCaretToEnd(engine::Ptr<engine::InputField> field);
};

}  // namespace Root
