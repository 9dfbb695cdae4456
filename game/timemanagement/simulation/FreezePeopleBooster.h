#pragma once

#include "engine/core/component.h"
#include "engine/core/ptr_field.h"

namespace engine {
class Animator;
}

namespace Root::F2P {

// The visual of the booster that freezes the customers; the scene's buttons and animation events
// show and hide it.
class FreezePeopleBooster : public engine::Component {
public:
    static constexpr const char* FREEZE_ANIMATION_TRIGGER = "Freeze";

    engine::Ptr<engine::Animator> animator;

    // Shows the booster first, so its animator runs the freeze.
    void PlayFreezeAnimation();
    void DisableBoosterFreezePeople();

    void fields(engine::Fields& f) override;
};

}  // namespace Root::F2P
