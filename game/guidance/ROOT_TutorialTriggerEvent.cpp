/*
 * Keeps a trigger's two callbacks and its own copy of the tutorial data, then answers key lookups
 * from that copy. Init has to run before the parameters mean anything.
 */
#include "game/guidance/ROOT_TutorialTriggerEvent.h"

#include <utility>

namespace Root {

void ROOT_TutorialTriggerEvent::Init(TriggerAction action, const TutorialData& data) {
    Store(std::move(action), {}, data);
}

void ROOT_TutorialTriggerEvent::Init(TriggerAction action, AssignHandler assignAction, const TutorialData& data) {
    Store(std::move(action), std::move(assignAction), data);
}

void ROOT_TutorialTriggerEvent::Store(TriggerAction action, AssignHandler assignAction, const TutorialData& data) {
    _triggerAction = std::move(action);
    _assignAction = std::move(assignAction);
    _tutorialData = data;
    // Needs the data copied on the line before, since the lookup reads _tutorialData.
    eventParam = GetTriggerEventParam("param");
    eventValue = GetTriggerEventParam("value");
}

std::string ROOT_TutorialTriggerEvent::GetTriggerEventParam(const std::string& paramName) const {
    const auto found = _tutorialData.TriggerEventParams.find(paramName);
    return found == _tutorialData.TriggerEventParams.end() ? std::string() : found->second;
}

void ROOT_TutorialTriggerEvent::HandleAction() {
    // An empty action makes a firing trigger do nothing instead of throwing
    // std::bad_function_call.
    if (_triggerAction) _triggerAction();
}

}  // namespace Root
