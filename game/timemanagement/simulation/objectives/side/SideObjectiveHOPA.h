#pragma once

#include "game/timemanagement/simulation/objectives/SideObjectiveBase.h"

namespace TimeManagement {

// Counts the hidden objects found.
class SideObjectiveHOPA : public SideObjectiveBase {
public:
    void Init() override;

    void OnHiddenObjectFound(Root::HiddenObject* hiddenObject);
};

}  // namespace TimeManagement
