#pragma once

#include "engine/core/component.h"

namespace Root {

// A scene part the story timeline switches; the level launcher registers it by its object's name.
class Togglable : public engine::Component {
public:
    // Puts the part in its start state.
    virtual void Init() = 0;
    // Back to the start state after a timeline that switched it is cleared.
    virtual void Reset() { Init(); }
};

}  // namespace Root
