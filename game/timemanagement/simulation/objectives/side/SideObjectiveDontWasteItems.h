#pragma once

#include "game/timemanagement/simulation/objectives/SideObjectiveBase.h"

namespace TimeManagement {

// Lost at the first item thrown away.
class SideObjectiveDontWasteItems : public SideObjectiveBase {
public:
    void Init() override;

    void OnItemWasted(Item* item);
};

}  // namespace TimeManagement
