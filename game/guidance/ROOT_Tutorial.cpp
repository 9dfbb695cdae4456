#include "game/guidance/ROOT_Tutorial.h"

#include "engine/core/find.h"
#include "engine/core/game_object.h"
#include "game/core/managers/Managers.h"
#include "game/core/managers/ROOT_EventManager.h"

namespace Root {

void ROOT_Tutorial::Init(TutorialData data, ActivationHandler onActivation, ObjectHandler handleAction,
                         ObjectHandler clearAction) {
    _data = std::move(data);
    _onActivation = std::move(onActivation);
    _handleAction = std::move(handleAction);
    _clearAction = std::move(clearAction);
}

void ROOT_Tutorial::Activate() {
    if (_onActivation) _onActivation(*this);
}

void ROOT_Tutorial::HandleAction() {
    if (_seen || PreparedForActivation || !ConditionsMet) return;
    if (_handleAction) {
        for (const engine::Ptr<engine::GameObject>& object : std::vector(_objectsToSelect)) _handleAction(*this, object.get());
    }
    PreparedForActivation = true;
}

void ROOT_Tutorial::FinishCurrentEvent() {
    CloseTutorial();
    _seen = true;
    if (ROOT_EventManager* events = Managers::EventManager()) events->OnTutorialEventFinished(this);
}

void ROOT_Tutorial::CloseTutorial() {
    if (_clearAction) {
        for (const engine::Ptr<engine::GameObject>& object : std::vector(_objectsToSelect)) _clearAction(*this, object.get());
    }
    PreparedForActivation = false;
}

engine::GameObject* ROOT_Tutorial::GetObjectToSelect(const std::string& name) { return engine::findObject(name); }

void ROOT_Tutorial::InitTriggerEvent() {
    if (_triggerEvent) _triggerEvent->Init([this] { HandleAction(); }, _data);
}

}  // namespace Root
