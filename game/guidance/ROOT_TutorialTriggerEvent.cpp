#include "game/guidance/ROOT_TutorialTriggerEvent.h"

#include <utility>

namespace Root {

namespace {

std::string Parameter(const TutorialData& data, const std::string& key) {
    const auto found = data.TriggerEventParams.find(key);
    return found == data.TriggerEventParams.end() ? std::string() : found->second;
}

}  // namespace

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
    eventParam = Parameter(data, "param");
    eventValue = Parameter(data, "value");
}

void ROOT_TutorialTriggerEvent::HandleAction() {
    if (_triggerAction) _triggerAction();
}

}  // namespace Root
