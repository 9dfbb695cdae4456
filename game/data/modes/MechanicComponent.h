#pragma once

#include "engine/core/component.h"
#include "game/data/modes/MechanicsEnum.h"

namespace Mechanics {

class MechanicsModel;

// Base of a mode's scene components: when enabled it takes its mode key from the root namespace of its
// run-time class, and its subclasses register in that mode's model on their first frame.
class MechanicComponent : public engine::Component {
public:
    MechanicsEnum MechanicKey() const { return _mechanicKey; }
    void SetMechanicKey(MechanicsEnum value) { _mechanicKey = value; }

protected:
    // A subclass that overrides it calls it first.
    void onEnable() override;
    // The model of this component's mode; none (with a warning) for a class outside every mode's namespace.
    MechanicsModel* Model() const;

private:
    MechanicsEnum _mechanicKey = MechanicsEnum::NONE;
};

}  // namespace Mechanics
