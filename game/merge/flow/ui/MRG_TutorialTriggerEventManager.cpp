/*
 * Turns the event hub's flying-object event into a tutorial trigger: it subscribes on assignment,
 * filters by item id and then runs the trigger's action.
 */
#include "game/merge/flow/ui/MRG_TutorialTriggerEventManager.h"

#include "game/merge/base/MRG_EventManager.h"
#include "game/merge/base/MRG_Managers.h"
#include "game/merge/board/pieces/MRG_NodeData.h"

namespace Merge {

using Manager = MRG_TutorialTriggerEventManager;

void Manager::FlyingObjectShown::AssignEvent() {
    MRG_EventManager* hub = MRG_Managers::EventManager();
    // With no hub the trigger holds an empty subscription and hears nothing.
    _subscription = hub ? hub->FlyingObjectShown.subscribe(this, &FlyingObjectShown::OnFlyingObjectShown) : engine::Subscription();
}

void Manager::FlyingObjectShown::UnAssignEvent() { _subscription.reset(); }

void Manager::FlyingObjectShown::OnFlyingObjectShown(MRG_NodeData* node) {
    const auto& params = Data().TriggerEventParams;
    const auto wanted = params.find(ITEM_ID_PARAM);
    // Without the parameter every event counts, even one with a null node; with it, a null node
    // never matches.
    if (wanted != params.end() && (!node || wanted->second != node->Id())) return;
    HandleAction();
}

std::unique_ptr<Root::ROOT_TutorialTriggerEvent> Manager::GetTutorialTriggerEventByName(const std::string& name) {
    if (name == FLYING_OBJECT_SHOWN) return std::make_unique<FlyingObjectShown>();
    return ROOT_TutorialTriggerEventManager::GetTutorialTriggerEventByName(name);
}

}  // namespace Merge
