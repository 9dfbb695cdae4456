#pragma once

#include <string>

#include "game/levels/launcher/Togglable.h"

namespace Root {

// A togglable that switches its own object on and off; every switch is announced on the event bus.
class SimpleTogglable : public Togglable {
public:
    bool initState = true;  // the object's active flag after a reset

    // Empty: flips the object; otherwise on when the number is not 0 (not a number reads 0).
    void Toggle(const std::string& newState) override;
    void Reset() override;

    void fields(engine::Fields& f) override;
};

}  // namespace Root
