#pragma once

#include "game/data/modes/BaseMainManager.h"

namespace Example {

// The example mode's main manager: the base's start-up is all it needs.
class E_MainManager : public Mechanics::BaseMainManager {
public:
    // Not supported: reports it and answers false.
    bool CanPauseGame() const override;
    engine::Routine LoadLocation() override;

protected:
    void Init() override {}
};

}  // namespace Example
