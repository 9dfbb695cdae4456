#pragma once

#include "engine/base/math.h"
#include "engine/core/object.h"
#include "engine/data/reflected.h"

namespace Root {

class FlyingSelectionFrame;

// One input player's selection frame and colour, which tints the frame and the player's button hints.
class ROOT_PlayerConfig : public engine::Reflected {
public:
    engine::Ptr<FlyingSelectionFrame> selectionFrame;
    engine::Color color = engine::Color::white();

    void fields(engine::Fields& f) override;
};

}  // namespace Root
