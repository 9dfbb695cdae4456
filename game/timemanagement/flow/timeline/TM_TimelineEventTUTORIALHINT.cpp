#include "game/timemanagement/flow/timeline/TM_TimelineEventTUTORIALHINT.h"

#include "engine/core/game_object.h"
#include "engine/data/type_registry.h"
#include "game/core/Managers.h"
#include "game/core/ROOT_DebugManager.h"
#include "game/ui/ROOT_InputManager.h"
#include "game/timemanagement/base/TM_EventManager.h"
#include "game/timemanagement/base/TM_Managers.h"
#include "game/timemanagement/simulation/targets/TM_OrderTarget.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, TM_TimelineEventTUTORIALHINT, Root::TimelineEventTUTORIALHINT)

void TM_TimelineEventTUTORIALHINT::Play() {
    TimelineEventTUTORIALHINT::Play();
    TM_EventManager* hub = TM_Managers::EventManager();
    const std::string& kind = _arg["arg"];
    if (kind == INVENTORYFULL_PARAMETER) {
        if (hub) hub->InventoryFull.subscribe(this, &TM_TimelineEventTUTORIALHINT::OnInventoryFull);
        Finish();
    } else if (kind == DELETEITEM_PARAMETER) {
        if (hub) hub->DeleteItemAttemptCallback.subscribe(this, &TM_TimelineEventTUTORIALHINT::OnDeleteItemAttempt);
        Finish();
    } else if (kind == ORDERTARGETDIRTY_PARAMETER) {
        if (hub) hub->OrderTargetSetDirty.subscribe(this, &TM_TimelineEventTUTORIALHINT::OnOrderTargetSetDirty);
    } else {
        Root::ROOT_DebugManager::Info("default");
        ShowTutorial(_hintText, _bubbleSpeaker.get(), _hintedObject.get(), _bubbleType);
    }
}

void TM_TimelineEventTUTORIALHINT::OnInventoryFull() {
    ShowTutorial(_hintText, _bubbleSpeaker.get(), _hintedObject.get(), _bubbleType);
    if (TM_EventManager* hub = TM_Managers::EventManager()) {
        hub->InventoryFull.unsubscribe(this, &TM_TimelineEventTUTORIALHINT::OnInventoryFull);
    }
}

void TM_TimelineEventTUTORIALHINT::OnDeleteItemAttempt() {
    if (_bubble) return;
    ShowTextAlone();
}

void TM_TimelineEventTUTORIALHINT::OnOrderTargetSetDirty(TM_OrderTarget* orderTarget, bool isDirty) {
    if (!isDirty || !orderTarget) return;
    const auto named = _arg.find("obj");
    if (named != _arg.end() && named->second != orderTarget->gameObject().name()) return;
    ShowTutorial(_hintText, nullptr, nullptr, _bubbleType);
    if (TM_EventManager* hub = TM_Managers::EventManager()) {
        hub->OrderTargetSetDirty.unsubscribe(this, &TM_TimelineEventTUTORIALHINT::OnOrderTargetSetDirty);
    }
}

void TM_TimelineEventTUTORIALHINT::ShowTextAlone() {
    if (const Root::ROOT_InputManager* input = Root::Managers::InputManager()) {
        Root::ITutorialBlockingEvent* blocker = nullptr;
        engine::GameObject* blockerObject = nullptr;
        if (input->TryGetTutorialBlockingEvent(blocker, blockerObject)) {
            _prevBlockerTE = dynamic_cast<Root::TimelineEvent*>(blocker);
            _prevBlockerGO = blockerObject;
        }
    }
    ShowTutorial(_hintText, nullptr, nullptr, _bubbleType);
}

void TM_TimelineEventTUTORIALHINT::onDestroy() {
    Unsubscribe();
    TimelineEventTUTORIALHINT::onDestroy();
}

void TM_TimelineEventTUTORIALHINT::Unsubscribe() {
    TM_EventManager* hub = TM_Managers::EventManager();
    if (!hub) return;
    hub->InventoryFull.unsubscribe(this, &TM_TimelineEventTUTORIALHINT::OnInventoryFull);
    hub->DeleteItemAttemptCallback.unsubscribe(this, &TM_TimelineEventTUTORIALHINT::OnDeleteItemAttempt);
    hub->OrderTargetSetDirty.unsubscribe(this, &TM_TimelineEventTUTORIALHINT::OnOrderTargetSetDirty);
}

}  // namespace TimeManagement
