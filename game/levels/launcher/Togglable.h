#pragma once

#include <string>

#include "engine/core/component.h"

namespace Root {

// A scene part the story timeline switches; its states are its object's children, one shown at a time.
// The level launcher registers it by its object's name and resets it between levels.
class Togglable : public engine::Component {
public:
    // The index of the shown child; 0 after a reset.
    int state = 0;

    // Puts the part in its start state.
    void Init() { Reset(); }
    // Empty: the next child (after the last, the first); otherwise the child of that name, none when no
    // child has it.
    virtual void Toggle(const std::string& newState);
    // Shows the first child only.
    virtual void Reset();

    void fields(engine::Fields& f) override;
};

}  // namespace Root
