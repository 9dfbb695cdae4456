#pragma once

#include "engine/core/component.h"
#include "engine/ui/ui_event.h"

namespace Root {

// Runs the calls set on its object when triggered, so that content (an animation's event, another
// object's call by name) reaches them through one method.
class EventHandler : public engine::Component {
public:
    engine::UIEvent<> _action;

    void fields(engine::Fields& f) override;

    void OnTriggerEvent();
};

}  // namespace Root
