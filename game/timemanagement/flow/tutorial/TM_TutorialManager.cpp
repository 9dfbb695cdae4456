/*
 * Limits a tutorial step to one clickable gameplay object and leaves all other objects to the
 * framework's tutorial manager. A step's object comes in through a bound handler, is sorted by its
 * components, and either goes to the general input blocker or is passed on. An order bubble is
 * first traced through the order manager's customers to the order target that takes the click.
 * Init has to run before the trigger manager is asked for, because the getter yields null until
 * then.
 */
#include "game/timemanagement/flow/tutorial/TM_TutorialManager.h"

#include <memory>

#include "engine/core/game_object.h"
#include "engine/data/type_registry.h"
#include "game/core/managers/Managers.h"
#include "game/guidance/ROOT_Tutorial.h"
#include "game/guidance/ROOT_TutorialManager.h"
#include "game/story/bubbles/Bubble.h"
#include "game/timemanagement/flow/level/Critter.h"
#include "game/timemanagement/base/TM_Managers.h"
#include "game/timemanagement/simulation/customers/TM_OrderManager.h"
#include "game/timemanagement/flow/tutorial/TM_Tutorials.h"
#include "game/timemanagement/simulation/customers/TM_Customer.h"
#include "game/timemanagement/simulation/stations/Item.h"
#include "game/timemanagement/simulation/targets/TM_OrderTarget.h"
#include "game/ui/input/ROOT_InputBlocker.h"
#include "game/ui/input/ROOT_InputManager.h"

namespace TimeManagement {

ENGINE_REGISTER(TimeManagement, TM_TutorialManager, ::Mechanics::BaseTutorialManager)

namespace {

// Shared by the action and the clear path, so both sort objects alike; a new clickable kind added
// here reaches both.
bool IsClickableGameplayObject(const engine::GameObject& object) {
    return object.getComponent<Item>() || object.getComponent<TM_OrderTarget>() || object.getComponent<Critter>();
}

// The player may click only the exception; that click reaches the game, frees the input and finishes the
// tutorial's step. The input is freed first, so a tutorial the step's end starts keeps its own blocker.
void BlockAllBut(Root::ROOT_Tutorial* tutorial, engine::GameObject& exception) {
    Root::ROOT_InputBlocker* blocker = Root::ROOT_InputManager::GeneralInputBlocker();
    if (!blocker) return;
    std::weak_ptr<Root::ROOT_Tutorial> step = tutorial ? tutorial->weak_from_this() : std::weak_ptr<Root::ROOT_Tutorial>();
    blocker->Show(&exception, [step, shown = engine::Ptr<Root::ROOT_InputBlocker>(blocker)] {
        // The lock stays on the stack until the callback returns, so the tutorial outlives
        // FinishCurrentEvent even if that call drops its last other owner.
        const std::shared_ptr<Root::ROOT_Tutorial> alive = step.lock();
        if (!alive) return;
        // A blocker that is gone by the time of the click is skipped, and the step still finishes.
        if (Root::ROOT_InputBlocker* own = shown.get()) own->Hide();
        alive->FinishCurrentEvent();
    });
}

}  // namespace

void TM_TutorialManager::Init() { InitTriggerEventManager(); }

void TM_TutorialManager::InitTriggerEventManager() {
    // A repeated call destroys the former manager, so pointers handed out by TriggerEventManager
    // must not be kept across it.
    TutorialTriggerEventManager = std::make_unique<TM_TutorialTriggerEventManager>();
}

Root::ROOT_TutorialTriggerEventManager* TM_TutorialManager::TriggerEventManager() const {
    return TutorialTriggerEventManager.get();
}

std::shared_ptr<Root::ROOT_Tutorial> TM_TutorialManager::GetTutorialInstanceByID(const std::string& tutorialID) {
    if (tutorialID != SHOW_ELEMENT_ON_ORDER_ID) return nullptr;
    // Has to be owned by a shared_ptr: BlockAllBut takes weak_from_this, which is empty for an
    // object without such an owner.
    return std::make_shared<TutorialShowElementOnOrder>(tutorialID);
}

TM_TutorialManager::TutorialObjectHandler TM_TutorialManager::ObjectActionHandler() const {
    return BoundTo(&TM_TutorialManager::HandleObjectAction);
}

TM_TutorialManager::TutorialObjectHandler TM_TutorialManager::ObjectClearHandler() const {
    return BoundTo(&TM_TutorialManager::HandleObjectClear);
}

// Gives the action and clear handlers one common lifetime check. The getters are const while the
// bound methods are not, hence the cast.
TM_TutorialManager::TutorialObjectHandler TM_TutorialManager::BoundTo(ObjectHandlerMethod method) const {
    // Held weakly: a handler kept past this component does nothing.
    engine::Ptr<TM_TutorialManager> self(const_cast<TM_TutorialManager*>(this));
    return [self, method](Root::ROOT_Tutorial* tutorial, engine::GameObject* object) {
        if (TM_TutorialManager* manager = self.get()) (manager->*method)(tutorial, object);
    };
}

void TM_TutorialManager::HandleObjectAction(Root::ROOT_Tutorial* tutorial, engine::GameObject* object) {
    if (!object) return;
    // Tested before the bubble, so an object that has both an item and a bubble is itself the
    // click exception.
    if (IsClickableGameplayObject(*object)) {
        BlockAllBut(tutorial, *object);
        return;
    }
    if (const Root::Bubble* bubble = object->getComponent<Root::Bubble>()) {
        TM_OrderTarget* target = GetBubbleOrderTarget(bubble);
        BlockAllBut(tutorial, target ? target->gameObject() : *object);
        return;
    }
    Root::ROOT_TutorialManager* framework = Root::Managers::TutorialManager();
    // The framework takes the tutorial by reference, so a null one has to stop here.
    if (framework && tutorial) framework->HandleObjectAction(*tutorial, object);
}

void TM_TutorialManager::HandleObjectClear(Root::ROOT_Tutorial* tutorial, engine::GameObject* object) {
    if (!object || IsClickableGameplayObject(*object) || object->getComponent<Root::Bubble>()) return;
    Root::ROOT_TutorialManager* framework = Root::Managers::TutorialManager();
    if (framework && tutorial) framework->HandleObjectClear(*tutorial, object);
}

TM_OrderTarget* TM_TutorialManager::GetBubbleOrderTarget(const Root::Bubble* bubble) {
    const TM_OrderManager* orders = TM_Managers::OrderManager();
    if (!bubble || !orders) return nullptr;
    for (const engine::Ptr<TM_Customer>& entry : orders->customers) {
        TM_Customer* customer = entry.get();
        // The first customer showing the bubble ends the search even if its order target is empty;
        // the caller then falls back to the bubble's own object, as it does without a match.
        if (customer && customer->Bubble() == bubble) return customer->OrderTarget.get();
    }
    return nullptr;
}

}  // namespace TimeManagement
