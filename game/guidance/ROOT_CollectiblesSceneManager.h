#pragma once

#include "engine/core/component.h"

namespace Root {

// The collectibles scene's own manager. So far only hiding and showing it while a state lies above it.
class ROOT_CollectiblesSceneManager : public engine::Component {
public:
    // Marks it hidden and deactivates its object.
    void Hide();
    // Activates its object again and clears the hidden and buttons-blocked flags.
    void Show();

    bool IsHidden() const { return _hidden; }
    bool ButtonsBlocked() const { return _buttonsBlocked; }

private:
    bool _hidden = false;
    bool _buttonsBlocked = false;
};

}  // namespace Root
