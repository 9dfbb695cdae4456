#pragma once

#include <string>

#include "engine/core/component.h"

namespace Root {

// Marks a child panel of the common debug panel; the common panel makes a button with this label that
// shows and hides it.
class ROOT_DebugButtonsPanel : public engine::Component {
public:
    std::string buttonName;

    void fields(engine::Fields& f) override;
    const std::string& ButtonName() const { return buttonName; }
};

}  // namespace Root
