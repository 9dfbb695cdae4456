#pragma once

#include <string>

#include "engine/data/reflected.h"

namespace TimeManagement {

// A scene actor that animates beside an operative while it works at a target.
class OperativeHelper : public engine::Reflected {
public:
    std::string actorName;                 // scene name of the actor
    std::string interactionAnimation;      // while the operative works; empty: the target's default work
    std::string postInteractionAnimation;  // afterwards; empty: "ambient"

    void fields(engine::Fields& f) override;
};

}  // namespace TimeManagement
