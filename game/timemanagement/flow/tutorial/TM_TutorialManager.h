#pragma once

#include <memory>
#include <string>

#include "game/levels/modes/MechanicBases.h"
#include "game/timemanagement/flow/tutorial/TM_TutorialTriggerEventManager.h"

namespace engine {
class GameObject;
}

namespace Root {
class Bubble;
}

namespace TimeManagement {

class TM_OrderTarget;

// The mode's part of the tutorials: its trigger names, its tutorial kind for order bubbles, and the
// click exception on the gameplay object a tutorial step points at.
class TM_TutorialManager : public ::Mechanics::BaseTutorialManager {
public:
    static constexpr const char* SHOW_ELEMENT_ON_ORDER_ID = "tut_ShowElementOnOrder";

    // Made by Init.
    std::unique_ptr<TM_TutorialTriggerEventManager> TutorialTriggerEventManager;

    // A new handler bound to HandleObjectAction (HandleObjectClear) on every call.
    TutorialObjectHandler ObjectActionHandler() const override;
    TutorialObjectHandler ObjectClearHandler() const override;
    Root::ROOT_TutorialTriggerEventManager* TriggerEventManager() const override;
    // A new TutorialShowElementOnOrder for SHOW_ELEMENT_ON_ORDER_ID exactly; none for any other id.
    std::shared_ptr<Root::ROOT_Tutorial> GetTutorialInstanceByID(const std::string& tutorialID) override;

    // An item, order target or critter becomes the only clickable object, its click finishing the step; an
    // order bubble hands that role to its customer's order target when there is one. Anything else goes
    // to the framework's handling.
    void HandleObjectAction(Root::ROOT_Tutorial* tutorial, engine::GameObject* object);
    // Gameplay objects and bubbles need no undoing; anything else goes to the framework's handling.
    void HandleObjectClear(Root::ROOT_Tutorial* tutorial, engine::GameObject* object);
    // The order target of the first listed customer showing the bubble; none when no customer shows it.
    static TM_OrderTarget* GetBubbleOrderTarget(const Root::Bubble* bubble);

protected:
    void Init() override;

private:
    using ObjectHandlerMethod = void (TM_TutorialManager::*)(Root::ROOT_Tutorial*, engine::GameObject*);

    void InitTriggerEventManager();
    TutorialObjectHandler BoundTo(ObjectHandlerMethod method) const;
};

}  // namespace TimeManagement
