#pragma once

#include "engine/core/component.h"
#include "engine/core/ptr_field.h"

namespace Root {

class ROOT_ClickCallback;

// An object hidden in a level's scene for the player to find: a press on it hides it and announces
// the find on the game's event bus.
class HiddenObject : public engine::Component {
public:
    engine::Ptr<ROOT_ClickCallback> clickCallback;

    // Hides the object, then raises the find once; a hidden object is not found again.
    void OnFindObject();

protected:
    // Listens to the presses of the object's click callback.
    void start() override;
};

}  // namespace Root
