#pragma once

#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {

// A selectable that raises onClick when clicked with the left button or submitted while selected.
class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    UIEvent<> onClick;

    // Raises onClick as a click would: only while active, enabled and interactable.
    void press();

    void onPointerClick(PointerEventData& data) override;
    void onSubmit(BaseEventData& data) override;

    void fields(Fields& fields) override;
};

}  // namespace engine
