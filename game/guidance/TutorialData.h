#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Root {

// One object a tutorial step spotlights, by the name its row gives, with the light's offset from it and
// its size (0: the default size).
struct TutorialObjectToSpotlight {
    std::string ObjectToSelect;
    float SpotlightXOffset = 0;
    float SpotlightYOffset = 0;
    float SpotlightsRadius = 0;
};

// One speech bubble a tutorial step shows: the speaker object's name and the text's translation key.
struct TutorialBubble {
    std::string SpeakerID;
    std::string MessageLangKey;
};

class ROOT_TutorialTriggerEvent;
class TutorialCondition;

// A tutorial's data as its row gives it: its id, its actions, the objects to spotlight, conditions and
// bubbles in cell order and the key=value parameters of its trigger cell. Copies share the conditions.
struct TutorialData {
    std::string ID;
    std::vector<std::string> Actions;
    std::vector<TutorialObjectToSpotlight> ObjectsToSpotlight = {};
    std::map<std::string, std::string> TriggerEventParams = {};
    std::vector<std::shared_ptr<TutorialCondition>> Conditions = {};
    std::vector<TutorialBubble> Bubbles = {};
    std::string Parameter = {};  // the row's parameter: for a briefing popup, the level it must show
    std::string TypeID = {};     // the whole kind cell, actions included
    ROOT_TutorialTriggerEvent* TriggerEvent = nullptr;  // the row's trigger, owned by its tutorial
};

}  // namespace Root
