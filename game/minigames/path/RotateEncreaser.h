#pragma once

#include <vector>

#include "engine/core/component.h"
#include "game/minigames/path/BuildPathElement.h"

namespace Minigames {

// Scene data beside a path tile: its correct directions, and its z angle when created (0 to 360).
class RotateEncreaser : public engine::Component {
public:
    std::vector<Direction> correctPositions;
    float RotationTolerance = 0;

    void fields(engine::Fields& f) override;

protected:
    void awake() override;
};

}  // namespace Minigames
