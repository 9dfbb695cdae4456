#pragma once

#include <map>
#include <string>
#include <vector>

namespace Root {

// One object a tutorial step spotlights, by the name its row gives.
struct TutorialObjectToSpotlight {
    std::string ObjectToSelect;
};

class ROOT_TutorialTriggerEvent;

// A tutorial's data as its row gives it: its id, its actions, the objects to spotlight in row order and
// the key=value parameters of its trigger cell.
struct TutorialData {
    std::string ID;
    std::vector<std::string> Actions;
    std::vector<TutorialObjectToSpotlight> ObjectsToSpotlight = {};
    std::map<std::string, std::string> TriggerEventParams = {};
    std::string Parameter = {};  // the row's parameter: for a briefing popup, the level it must show
    std::string TypeID = {};     // the whole kind cell, actions included
    ROOT_TutorialTriggerEvent* TriggerEvent = nullptr;  // the row's trigger, owned by its tutorial
};

}  // namespace Root
