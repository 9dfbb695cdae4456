#pragma once

#include "game/guidance/TutorialCondition.h"

namespace Root::testing_support {

// A tutorial condition whose verdict a test sets.
class FixedTutorialCondition : public TutorialCondition {
public:
    explicit FixedTutorialCondition(bool holds) : value(holds) {}
    bool Check() const override { return value; }

    bool value;
};

}  // namespace Root::testing_support
