#pragma once

#include "game/data/modes/MechanicComponent.h"
#include "game/data/modes/MechanicsModel.h"

namespace Mechanics {

// Base of the mode components that fill one slot of their mode's model: on its first frame the component
// registers itself as Interface. A class outside every mode's namespace only gets the model's warning.
template <class Interface>
class RegisteredMechanicComponent : public MechanicComponent, public Interface {
protected:
    // A subclass that overrides it calls it first, or Register.
    void start() override { Register(); }

    // True when the component is now in its model.
    bool Register() {
        MechanicsModel* model = Model();
        if (!model) return false;
        model->Register(static_cast<Interface*>(this));
        return true;
    }
};

}  // namespace Mechanics
