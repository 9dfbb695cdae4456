#pragma once

#include "engine/core/component.h"
#include "engine/data/fields.h"

namespace Root {

// The debug autoplay that lets the game play itself.
class ROOT_Autoplay : public engine::Component {
public:
    // Called by the registry once per found component, on its first request.
    virtual void Init() {}

    // Time scale while the autoplay component is active and enabled.
    float autoplayGameSpeed = 1;

    void fields(engine::Fields& f) override { f("autoplayGameSpeed", autoplayGameSpeed); }

    // Switches the debug autoplay on or off.
    void ToggleAutoplay() { _isOn = !_isOn; }
    bool IsOn() const { return _isOn; }

private:
    bool _isOn = false;
};

}  // namespace Root
