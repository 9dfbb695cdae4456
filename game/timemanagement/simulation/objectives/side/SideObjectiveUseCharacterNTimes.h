#pragma once

#include "game/timemanagement/simulation/objectives/SideObjectiveBase.h"

namespace TimeManagement {

// Counts the finished uses of one helper character; closes with the last use's result.
class SideObjectiveUseCharacterNTimes : public SideObjectiveBase {
public:
    std::string characterName;  // scene name of the action operative's actor

    void fields(engine::Fields& f) override;
    void Init() override;

    void OnUseCharacterComplete(ActionOperative* actionOperative, bool success);
};

}  // namespace TimeManagement
