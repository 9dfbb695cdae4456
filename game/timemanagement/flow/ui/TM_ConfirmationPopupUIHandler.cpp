/*
 * Relays two confirmation-popup events from the event manager to the tutorial spotlight: one sets
 * whether it lies on top, the other resets it. The spotlight is looked up afresh at each event, so
 * a missing tutorial manager or spotlight just makes that event do nothing.
 */
#include "game/timemanagement/flow/ui/TM_ConfirmationPopupUIHandler.h"

#include "engine/data/type_registry.h"
#include "game/core/managers/Managers.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/guidance/ROOT_SpotLight.h"
#include "game/guidance/ROOT_TutorialManager.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, TM_ConfirmationPopupUIHandler, engine::Component)

namespace {

Root::ROOT_SpotLight* TutorialSpotLight() {
    const Root::ROOT_TutorialManager* tutorials = Root::Managers::TutorialManager();
    return tutorials ? tutorials->SpotLightObject() : nullptr;
}

}  // namespace

void TM_ConfirmationPopupUIHandler::start() {
    Root::ROOT_EventManager* events = Root::Managers::EventManager();
    // Without an event manager at this point the component stays unsubscribed; nothing here tries
    // again later.
    if (!events) return;
    using Self = TM_ConfirmationPopupUIHandler;
    _setTop = events->ConfirmationPopupSetTop.subscribe<Self>(this, &Self::SetTutorialHighlightOnTop);
    _closed = events->ConfirmationPopupClose.subscribe<Self>(this, &Self::OnConfirmationPopupClose);
}

void TM_ConfirmationPopupUIHandler::SetTutorialHighlightOnTop(bool setLast) {
    if (Root::ROOT_SpotLight* spotLight = TutorialSpotLight()) spotLight->SetOnTop(setLast);
}

void TM_ConfirmationPopupUIHandler::OnConfirmationPopupClose() {
    if (Root::ROOT_SpotLight* spotLight = TutorialSpotLight()) spotLight->Reset();
}

}  // namespace TimeManagement
