#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Animator;
}

namespace Minigames {

// An obstacle of the slider board that gives way a stage per crush, with its animation's "crush" and
// "reset" triggers.
class CrushableObject : public engine::Component {
public:
    int ammountOfCrushes = 0;
    int currentStageOfCrush = 0;  // crushes left
    engine::Ptr<engine::Animator> crushableObjectAnimator;
    bool hasCrushed = false;

    void fields(engine::Fields& f) override;

    void Init(int crushes);
    // One stage down, with the hit sound; nothing once no stage is left.
    void Crush();
    // Whole again after a crush.
    void ResetObject();
};

}  // namespace Minigames
