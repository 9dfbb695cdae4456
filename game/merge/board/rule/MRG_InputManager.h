#pragma once

#include "engine/core/component.h"

namespace Merge {

// A debugging aid for pointer presses: names the 2D collider under the pointer in the log. Nothing in
// the mode calls it; a developer hooks it up while looking for what takes a press.
class MRG_InputManager : public engine::Component {
public:
    bool isMouseDown = false;

    // On the frame the primary button goes down: logs the name of the object whose collider is hit.
    void HandleMouseDown();
    // On the frame the primary button goes up.
    void HandleMouseUp();
};

}  // namespace Merge
