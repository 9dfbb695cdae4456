#pragma once

#include "game/data/profile/MechanicLevelData.h"

namespace Example {

// Per-level save data of the example mode.
class E_LevelData : public Mechanics::MechanicLevelData {
public:
    int TestValue() const { return testValue; }

    void fields(engine::Fields& f) override;

private:
    int testValue = 0;
};

}  // namespace Example
