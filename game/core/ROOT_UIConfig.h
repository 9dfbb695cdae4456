#pragma once

#include "engine/core/component.h"

namespace Root {

// The game's interface look (skins, resource and reward looks, interface defaults). Only the
// initialisation step the configuration manager calls is declared so far.
class ROOT_UIConfig : public engine::Component {
public:
    // Makes this the game skin and fills the skin records; empty until the UI framework exists.
    virtual void Init() {}
};

}  // namespace Root
