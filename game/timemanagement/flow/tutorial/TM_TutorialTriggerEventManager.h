#pragma once

#include <memory>
#include <string>

#include "engine/core/event.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/guidance/ROOT_TutorialTriggerEventManager.h"
#include "game/timemanagement/base/TM_EventManager.h"
#include "game/timemanagement/base/TM_Managers.h"
#include "game/timemanagement/simulation/stations/ItemCooker.h"

namespace TimeManagement {

// The mode's tutorial trigger names: each makes a trigger that listens to the level's event hub.
class TM_TutorialTriggerEventManager : public Root::ROOT_TutorialTriggerEventManager {
public:
    // A trigger that listens to one hub event while assigned; unassigning lets the event go.
    class HubTutorialTriggerEvent : public Root::ROOT_TutorialTriggerEvent {
    public:
        void UnAssignEvent() override { _subscription.reset(); }

    protected:
        // Listens to an event of the level's hub in place of what it listened to; nothing while there is none.
        template <class C, class... Args>
        void Listen(engine::Event<Args...> TM_EventManager::*event, void (C::*handler)(Args...)) {
            _subscription = Root::SubscribeIfAny(TM_Managers::EventManager(), event, static_cast<C*>(this), handler);
        }

    private:
        engine::Subscription _subscription;
    };

    // The cooker of an object to spotlight is done: once per object of its name.
    class CookerDoneTutorialTriggerEvent : public HubTutorialTriggerEvent {
    public:
        void AssignEvent() override;
        void OnCookerChangeState(ItemCooker* cooker, ItemCookerState state, const ItemCooker::CookerRecipe* recipe);
    };

    // Any stocker's count went down.
    class RestockerDecrementTutorialTriggerEvent : public HubTutorialTriggerEvent {
    public:
        void AssignEvent() override;
        virtual void OnRestockerDecrement(TM_Stocker* stocker);
    };

    // The cooker named by "value" started cooking.
    class CookerStartTutorialTriggerEvent : public HubTutorialTriggerEvent {
    public:
        void AssignEvent() override;
        void OnCookerChangeState(ItemCooker* cooker, ItemCookerState state, const ItemCooker::CookerRecipe* recipe);
    };

    class CritterShowedTutorialTriggerEvent : public HubTutorialTriggerEvent {
    public:
        void AssignEvent() override;
        virtual void OnCritterShowed(Critter* critter);
    };

    class CustomerCheckoutTutorialTriggerEvent : public HubTutorialTriggerEvent {
    public:
        void AssignEvent() override;
        void OnCustomerCheckout(TM_Customer* customer);
    };

    class CustomerPaidTutorialTriggerEvent : public HubTutorialTriggerEvent {
    public:
        void AssignEvent() override;
        void OnCustomerPaid(TM_Customer* customer);
    };

    // An order target became dirty: once per object named like its speaker's object. An event without a
    // speaker names nothing and is ignored.
    class CleanActionTutorialTriggerEvent : public HubTutorialTriggerEvent {
    public:
        void AssignEvent() override;
        void OnCleanEvent(Root::BubbleSpeaker* speaker);
    };

    // An order was shown. With an assign action only an order holding the first object's item fires, after
    // handing over its bubble.
    class OrderShownTutorialTriggerEvent : public HubTutorialTriggerEvent {
    public:
        void Init(TriggerAction action, const Root::TutorialData& data) override;
        void Init(TriggerAction action, AssignHandler assignAction, const Root::TutorialData& data) override;
        void AssignEvent() override;
        void OnOrderShown(TM_Order* order, Root::Bubble* bubble);
        void OnTargetOrderShown(TM_Order* order, Root::Bubble* bubble);

    private:
        void (OrderShownTutorialTriggerEvent::*_targetTriggerAction)(TM_Order*, Root::Bubble*) = nullptr;
    };

    // An item of an object to spotlight was shown for the first time: once per object of its name.
    class NewItemShownTutorialTriggerEvent : public HubTutorialTriggerEvent {
    public:
        void AssignEvent() override;
        virtual void OnNewItemShown(Item* item);
    };

    class InventoryFullTutorialTriggerEvent : public HubTutorialTriggerEvent {
    public:
        void AssignEvent() override;
        virtual void OnInventoryFull();
    };

    // The main worker picked the item named by "value". With an assign action it points at the bubble of
    // the first active order waiting for that very item.
    class ItemPickedTutorialTriggerEvent : public HubTutorialTriggerEvent {
    public:
        void Init(TriggerAction action, const Root::TutorialData& data) override;
        void Init(TriggerAction action, AssignHandler assignAction, const Root::TutorialData& data) override;
        void AssignEvent() override;
        void OnItemPicked(TM_Operative* operative, Item* item);
        void OnTargetItemPicked(TM_Operative* operative, Item* item);

    private:
        bool Matches(const TM_Operative* operative, const Item* item) const;

        void (ItemPickedTutorialTriggerEvent::*_targetTriggerAction)(TM_Operative*, Item*) = nullptr;
    };

    class MLAnimationTransitionEndedTutorialTriggerEvent : public HubTutorialTriggerEvent {
    public:
        void AssignEvent() override;
        virtual void OnMLTransitionAnimationEnded();
    };

    // Three hintable customers at once have a satisfaction above 0 and below the number in "param" (read
    // with "." as the decimal point); a "param" that is no number never fires.
    class CustomerHeartsChangedTutorialTriggerEvent : public HubTutorialTriggerEvent {
    public:
        void AssignEvent() override;
        void OnCustomerHeartsChange(TM_Customer* customer, int hearts);
    };

    // An order was served: any order without "value", else a successful one holding the item named by it.
    // With an assign action it points at the bubble of the first active order still waiting for the first
    // object's item.
    class OrderCompleteTutorialTriggerEvent : public HubTutorialTriggerEvent {
    public:
        void Init(TriggerAction action, const Root::TutorialData& data) override;
        void Init(TriggerAction action, AssignHandler assignAction, const Root::TutorialData& data) override;
        void AssignEvent() override;
        void OnOrderComplete(TM_Order* order, bool success);
        void OnTargetOrderComplete(TM_Order* order, bool success);

    private:
        bool Matches(const TM_Order* order, bool success) const;

        void (OrderCompleteTutorialTriggerEvent::*_targetTriggerAction)(TM_Order*, bool) = nullptr;
    };

    // A new trigger for one of the mode's names (exact, case-sensitive); the framework's for any other.
    std::unique_ptr<Root::ROOT_TutorialTriggerEvent> GetTutorialTriggerEventByName(const std::string& name) override;
};

}  // namespace TimeManagement
