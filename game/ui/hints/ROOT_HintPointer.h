#pragma once

#include <utility>

#include "engine/base/math.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace Root {

// The hint pointer (an arrow or a hand) placed over what the mode's hints point at: at the target's
// hint point when it has one, else beside the target by the pointer's own offset and rotation.
class ROOT_HintPointer : public engine::Component {
public:
    engine::Ptr<engine::Component> CurrentHintTarget;

    // Offset from the target and rotation in degrees used without a hint point.
    virtual std::pair<engine::Vector3, engine::Vector3> OffsetAndRotationVectors() const;

    // Takes the target; shows the pointer when asked and the target exists.
    void DisplayHint(engine::Component* hintTarget, bool show);
    void Show();
    // Hidden and the target forgotten.
    void Hide();
    bool IsActive() const;
};

}  // namespace Root
