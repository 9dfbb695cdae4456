#pragma once

#include "engine/ui/input_field.h"

namespace Root {

// The game's text field: on selection it becomes the input manager's active field, so typed keys are
// known to be taken.
class InputField : public engine::InputField {
public:
    void onSelect(engine::BaseEventData& data) override;
};

}  // namespace Root
