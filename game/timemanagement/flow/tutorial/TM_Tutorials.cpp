/*
 * Lets a tutorial point at objects that its trigger supplies while the game runs, and provides the
 * mode's level-specific tutorial events. The trigger stores a target by name through
 * AssignObjectAndHandle, and GetObjectToSelect looks there before asking the base class. The
 * specific events share one static flag, which an event raises and Activate lowers.
 */
#include "game/timemanagement/flow/tutorial/TM_Tutorials.h"

#include "engine/core/game_object.h"
#include "game/core/managers/Managers.h"
#include "game/guidance/ROOT_TutorialManager.h"

namespace TimeManagement {

void TutorialShowElementOnOrder::InitTriggerEvent() {
    Root::ROOT_TutorialTriggerEvent* trigger = TriggerEvent();
    if (!trigger) return;
    trigger->Init([this] { HandleAction(); },
                  [this](const Root::AssignableObject& assignable) { AssignObjectAndHandle(assignable); }, _data);
}

engine::GameObject* TutorialShowElementOnOrder::GetObjectToSelect(const std::string& name) {
    const auto found = _orderObjectsToSelect.find(name);
    // The map doesn't keep its objects alive, so an entry may outlast its bubble. Such an entry is
    // erased here and the lookup falls through to the base class.
    if (found != _orderObjectsToSelect.end()) {
        if (engine::GameObject* stored = found->second.get()) return stored;
        _orderObjectsToSelect.erase(found);
    }
    return TM_Tutorial::GetObjectToSelect(name);
}

void TutorialShowElementOnOrder::AssignObjectAndHandle(const Root::AssignableObject& assignable) {
    _orderObjectsToSelect[assignable.TargetObjectToSelectName] = assignable.ObjectToSelect;
}

namespace {

// Only the initialiser matters: it registers the provider during static initialisation. The second
// lambda reads the flag anew at each call.
[[maybe_unused]] const bool registeredSpecificEvents = Root::ROOT_TutorialManager::RegisterSpecificEventsProvider(
    {&TM_TutorialSpecificEvents::SetSpecificEvents, [] { return TM_TutorialSpecificEvents::IsEventRunning; }});

}  // namespace

void TM_TutorialSpecificEvents::SetSpecificEvents() {
    Root::ROOT_TutorialManager* manager = Root::Managers::TutorialManager();
    if (!manager) return;
    manager->AddSpecificEvent("playEpisode1_tut2a", &playEpisode1_tut2a_Event);
}

void TM_TutorialSpecificEvents::Activate() { IsEventRunning = false; }

void TM_TutorialSpecificEvents::WaitAndActivate(float seconds) {
    if (Root::ROOT_TutorialManager* manager = Root::Managers::TutorialManager())
        manager->startRoutine(WaitForSecondsAndActivate(seconds));
}

engine::Routine TM_TutorialSpecificEvents::WaitForSecondsAndActivate(float seconds) {
    co_await engine::WaitSeconds{seconds};
    Activate();
}

void TM_TutorialSpecificEvents::playEpisode1_tut2a_Event() {
    IsEventRunning = true;
    Activate();
}

}  // namespace TimeManagement
