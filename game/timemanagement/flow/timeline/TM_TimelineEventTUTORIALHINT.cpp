/*
 * Plays a tutorial hint and, for three values of the row's "arg", ties its text to an event of the
 * mode's hub. Play chooses the hub event and keeps the subscription in _hubMoment; the handlers
 * show the text and decide whether to go on listening. With another value the text is shown from
 * Play itself.
 */
#include "game/timemanagement/flow/timeline/TM_TimelineEventTUTORIALHINT.h"

#include "engine/core/game_object.h"
#include "engine/data/type_registry.h"
#include "game/core/managers/Managers.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/ui/input/ROOT_InputManager.h"
#include "game/timemanagement/base/TM_EventManager.h"
#include "game/timemanagement/base/TM_Managers.h"
#include "game/timemanagement/simulation/targets/TM_OrderTarget.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, TM_TimelineEventTUTORIALHINT, Root::TimelineEventTUTORIALHINT)

void TM_TimelineEventTUTORIALHINT::Play() {
    TimelineEventTUTORIALHINT::Play();
    TM_EventManager* hub = TM_Managers::EventManager();
    // The index operator adds an empty "arg" to a row that has none. That matches no parameter, so
    // such a row takes the last branch.
    const std::string& kind = _arg["arg"];
    if (kind == INVENTORYFULL_PARAMETER) {
        _hubMoment = Root::SubscribeIfAny(hub, &TM_EventManager::InventoryFull, this, &TM_TimelineEventTUTORIALHINT::OnInventoryFull);
        // Finishing does not drop the subscription, so the hint still reacts after the event is
        // finished.
        Finish();
    } else if (kind == DELETEITEM_PARAMETER) {
        _hubMoment = Root::SubscribeIfAny(hub, &TM_EventManager::DeleteItemAttemptCallback, this,
                                          &TM_TimelineEventTUTORIALHINT::OnDeleteItemAttempt);
        Finish();
    } else if (kind == ORDERTARGETDIRTY_PARAMETER) {
        _hubMoment = Root::SubscribeIfAny(hub, &TM_EventManager::OrderTargetSetDirty, this,
                                          &TM_TimelineEventTUTORIALHINT::OnOrderTargetSetDirty);
    } else {
        Root::ROOT_DebugManager::Info("default");
        ShowTutorial(_hintText, _bubbleSpeaker.get(), _hintedObject.get(), _bubbleType);
    }
}

void TM_TimelineEventTUTORIALHINT::OnInventoryFull() {
    ShowTutorial(_hintText, _bubbleSpeaker.get(), _hintedObject.get(), _bubbleType);
    _hubMoment.reset();
}

void TM_TimelineEventTUTORIALHINT::OnDeleteItemAttempt() {
    // This handler keeps its subscription, so later attempts show the text again, but not while a
    // bubble is open.
    if (_bubble) return;
    ShowTextAlone();
}

void TM_TimelineEventTUTORIALHINT::OnOrderTargetSetDirty(TM_OrderTarget* orderTarget, bool isDirty) {
    if (!isDirty || !orderTarget) return;
    const auto named = _arg.find("obj");
    // With "obj" set to "Table_2", other tables are ignored and the hint goes on waiting. Without
    // "obj" the first table to get dirty will do.
    if (named != _arg.end() && named->second != orderTarget->gameObject().name()) return;
    ShowTutorial(_hintText, nullptr, nullptr, _bubbleType);
    _hubMoment.reset();
}

void TM_TimelineEventTUTORIALHINT::ShowTextAlone() {
    if (const Root::ROOT_InputManager* input = Root::Managers::InputManager()) {
        Root::ITutorialBlockingEvent* blocker = nullptr;
        engine::GameObject* blockerObject = nullptr;
        // The blocker is noted before the text is shown. If nothing blocks, both fields keep their
        // former values.
        if (input->TryGetTutorialBlockingEvent(blocker, blockerObject)) {
            _prevBlockerTE = dynamic_cast<Root::TimelineEvent*>(blocker);
            _prevBlockerGO = blockerObject;
        }
    }
    ShowTutorial(_hintText, nullptr, nullptr, _bubbleType);
}

void TM_TimelineEventTUTORIALHINT::onDestroy() {
    // Unsubscribed before the base class tears down, so that the hub cannot call into a destroyed
    // event.
    _hubMoment.reset();
    TimelineEventTUTORIALHINT::onDestroy();
}

}  // namespace TimeManagement
