#pragma once

#include "engine/core/component.h"

namespace Root {

// Base of panels that other screens show and hide (score and slot panels, a briefing's side panel).
class ExternalPanel : public engine::Component {
public:
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

}  // namespace Root
