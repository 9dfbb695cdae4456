#include "game/guidance/ROOT_TutorialManager.h"

#include <algorithm>
#include <utility>

#include "engine/core/ptr_field.h"
#include "engine/data/fields.h"
#include "engine/data/type_registry.h"
#include "game/core/managers/Managers.h"
#include "game/guidance/ROOT_SpotLight.h"
#include "game/guidance/ROOT_Tutorial.h"
#include "game/ui/input/ROOT_InputBlocker.h"
#include "game/ui/input/ROOT_InputManager.h"

namespace Root {

ENGINE_REGISTER(Root, ROOT_TutorialManager, engine::Component)

ROOT_TutorialManager* Managers::TutorialManager() {
    return Managers::Lookup<ROOT_TutorialManager>();
}

std::vector<ROOT_TutorialManager::SpecificEventsProvider>& ROOT_TutorialManager::SpecificEventsProviders() {
    static std::vector<SpecificEventsProvider> providers;
    return providers;
}

bool ROOT_TutorialManager::RegisterSpecificEventsProvider(SpecificEventsProvider provider) {
    SpecificEventsProviders().push_back(provider);
    return true;
}

void ROOT_TutorialManager::Init() {
    for (const SpecificEventsProvider& provider : SpecificEventsProviders()) {
        if (provider.SetSpecificEvents) provider.SetSpecificEvents();
    }
}

void ROOT_TutorialManager::AddSpecificEvent(const std::string& tutorialId, std::function<void()> action) {
    if (action) _specificEvents[tutorialId].push_back(std::move(action));
}

bool ROOT_TutorialManager::SpecificEventRunning() {
    const std::vector<SpecificEventsProvider>& providers = SpecificEventsProviders();
    return std::any_of(providers.begin(), providers.end(), [](const SpecificEventsProvider& provider) {
        return provider.IsEventRunning && provider.IsEventRunning();
    });
}

engine::Routine ROOT_TutorialManager::RunSpecificEvent(std::string tutorialId) {
    const auto found = _specificEvents.find(tutorialId);
    if (found != _specificEvents.end()) {
        // Taken out first: an action may add further events.
        const std::vector<std::function<void()>> actions = std::move(found->second);
        _specificEvents.erase(found);
        for (const std::function<void()>& action : actions) action();
    }
    co_await engine::WaitWhile{[] { return SpecificEventRunning(); }};
}

void ROOT_TutorialManager::ForceFinishCurrentTutorial() {
    const std::shared_ptr<ROOT_Tutorial> tutorial = std::exchange(_currentTutorial, {}).lock();
    if (!tutorial) return;
    _finishedTutorialsOnLevel.push_back(tutorial->ID());
    tutorial->FinishCurrentEvent();
    if (ROOT_InputBlocker* blocker = ROOT_InputManager::GeneralInputBlocker()) blocker->Hide();
}

void ROOT_TutorialManager::HandleObjectAction(ROOT_Tutorial& /*tutorial*/, engine::GameObject* /*object*/) {}

void ROOT_TutorialManager::HandleObjectClear(ROOT_Tutorial& /*tutorial*/, engine::GameObject* /*object*/) {}

void ROOT_TutorialManager::fields(engine::Fields& f) { f("spotLightObject", _spotLightObject); }

}  // namespace Root
