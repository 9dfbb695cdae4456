#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "engine/data/reflected.h"
#include "game/timemanagement/simulation/targets/OperativeTarget.h"

namespace Root {
class BubbleSpeaker;
}

namespace TimeManagement {

class Item;
class KeySetter;
class ServiceCondition;
class TM_Order;
class TM_Customer;
class TM_OrderTarget;

// The place beside an order target where an operative serves the seated customer, takes the bill or
// cleans after the customer has left; what a visit means follows from the order target and customer.
class TM_ServicePoint : public OperativeTarget {
public:
    // A scripted exchange of translated lines played while serving.
    struct Dialogue : engine::Reflected {
        bool wasUsed = false;
        bool operativeFirst = true;
        std::vector<std::string> operativeTexts;
        std::vector<std::string> customerTexts;

        void fields(engine::Fields& f) override;
    };
    // An ordered item that a particular operative role must serve.
    struct ItemOperativePair : engine::Reflected {
        engine::Ptr<Item> item;
        TM_OperativeRole operativeRole = TM_OperativeRole::Main;

        void fields(engine::Fields& f) override;
    };

    std::vector<Dialogue> dialogues;
    bool hideBubbleImmediately = false;
    bool destroyAfterClean = false;
    // A customer waiting to pay is sent to the checkout register instead of paying here.
    bool autoBill = true;
    TM_OperativeRole cleaner = TM_OperativeRole::Main;
    std::string workAnimation = "work";
    std::string cleanAnimation = "clean";
    std::string customerBeingServedAnimation = "ambient";
    // Each visit counts for the interaction series.
    bool giveInARowBonus = true;
    std::vector<ItemOperativePair> customItemsForOperatives;
    // Runtime: taken at each arrival.
    engine::Ptr<TM_OrderTarget> orderTarget;
    engine::Ptr<TM_Customer> customer;
    // Built from customItemsForOperatives on the first frame.
    std::map<const Item*, TM_OperativeRole> CustomItemsForOperatives;

    bool DestroyAfterClean() const { return destroyAfterClean; }
    bool AutoBill() const { return autoBill; }
    TM_OperativeRole Cleaner() const { return cleaner; }
    bool CurrentServiceHasMinigame() const { return _currentServiceHasMinigame; }
    // The served items are flying to the customer.
    bool ServiceAnimating() const { return _serviceAnimating; }
    void SetCustomer(TM_Customer* value);
    void SetCleaningServicePointParent(TM_ServicePoint* parent);

    // Arrival of an operative: serve, bill, send on to the register, clean or refuse.
    void Interact(Root::ROOT_PathWalker& walker, std::function<void()> onFinish) override;
    engine::Routine Interaction(engine::Ptr<TM_Operative> worker, std::function<void()> onFinish,
                                engine::Ptr<Mechanics> mechanics) override;
    // The checkout register when the customer here is at its checkout and bills are automatic.
    OperativeTarget* GetTarget() override;
    virtual float GetCleaningTime();

    bool CheckIfConditionsMet() const;
    // The minigame launcher on the object, or none.
    Mechanics* TryGetMinigame() const;
    void Bill(Root::ROOT_PathWalker& walker, std::function<void()> onFinish);
    engine::Routine GoToCheckout(engine::Ptr<TM_Operative> worker, std::function<void()> onFinish);
    engine::Routine NoNo(engine::Ptr<TM_Operative> worker, std::function<void()> onFinish);
    engine::Routine Clean(engine::Ptr<Root::ROOT_PathWalker> walker, std::function<void()> onFinish);
    // Cleans at once without an operative.
    void SelfClean(bool& keySetterRemoved, std::function<void()> onFinish);
    void OnCleanFinish(InteractionType bonusInteractionType, std::function<void()> onFinish);
    void Serve(TM_Operative* worker);
    engine::Routine ServeRoutine(engine::Ptr<TM_Operative> worker);
    // Hands the items over to the customer's order; false (prompted, the service ended) on a set-up error.
    bool ServeCustomer(TM_Operative* worker, std::vector<Item*> itemsToServe);
    void OnLastItemServeAction(TM_Operative* worker, std::vector<Item*> itemsToServe);
    void AnimateService(std::vector<Item*> itemsToServe);
    void StopServiceAnimation();
    void FinishServiceAnimation(Root::BubbleSpeaker* speaker, Item* item = nullptr);
    // Ticks the item off in the customer's bubble and in the order target's own.
    void CheckItem(Item* item);
    void AnimateDeliveryItem(Item* item) { CheckItem(item); }
    // The first dialogue not used yet, or none.
    Dialogue* GetAutoDialog();
    void OnMinigameFinish() { _currentServiceHasMinigame = false; }
    // The first ordered item that a particular role must serve.
    bool HasCustomOperativeForAnyItemInOrder(const std::vector<engine::Ptr<Item>>& orderItems, Item*& item) const;

    // One line of a dialogue and who says it.
    struct DialogueLine {
        bool byOperative = true;
        std::string text;
    };
    // The lines in the order they show: turns alternate, a side without lines left yields its turn.
    static std::vector<DialogueLine> DialogueTurns(const Dialogue& dialogue, bool translate);
    // The key setter whose object carries the key item, among all of the scene.
    static KeySetter* KeySetterOf(const Item* key);

    static constexpr double FlightTime = 0.3;  // seconds of a served item's flight
    static constexpr double FlightGap = 0.05;  // seconds between two flights

    void fields(engine::Fields& f) override;

protected:
    void start() override;

    void RecordVisit();
    // Starts what the arrival means and answers its interaction type.
    InteractionType Decide(Root::ROOT_PathWalker& walker, std::function<void()> onFinish);
    InteractionType Settle(Root::ROOT_PathWalker& walker, std::function<void()> onFinish);
    InteractionType TryServe(Root::ROOT_PathWalker& walker, std::function<void()> onFinish);
    InteractionType Refuse(std::function<void()> onFinish);
    Dialogue* ChooseDialogue();
    engine::Routine PlayDialogue(std::vector<DialogueLine> turns, engine::Ptr<TM_Operative> worker,
                                 engine::Ptr<TM_Order> order);
    Root::BubbleSpeaker* SpeakerOf(bool byOperative, TM_Operative* worker) const;
    static void ShowLine(Root::BubbleSpeaker* speaker, const std::string& text);
    void ShowWhileWorking(bool show);
    void InteractStageable();
    // Each item leaves the tray and lands FlightTime later; the last landing hands the order over.
    engine::Routine FlyItems(engine::Ptr<TM_Operative> worker, std::vector<engine::Ptr<Item>> items);
    bool CheckMinigameSetUp(const std::vector<Item*>& itemsToServe) const;
    // A service that cannot go on leaves no flag set behind.
    void EndFailedService();
    // The place is clean again; true when it was a keyed place whose key went back to its setter's stocker
    // (the place goes on the next frame).
    bool FinishCleaning(TM_Operative* worker);
    void RemoveKeyedPlace(TM_OrderTarget& place, TM_Operative* worker, engine::Component& host);
    void EndCleaning(InteractionType type);
    // A cleaning may end inside the arrival that started it, which still uses this point.
    void DestroyNextFrame(engine::GameObject& object);

    engine::Ptr<TM_ServicePoint> _cleaningServicePointParent;
    std::vector<engine::Ptr<ServiceCondition>> _serviceConditions;
    bool _customerItemsServed = false;
    engine::Ptr<Root::BubbleSpeaker> _bubbleSpeaker;
    engine::RoutineHandle _currentInteractionRoutine;
    engine::RoutineHandle _currentAnimationRoutine;
    std::function<void()> _currentOnCleanFinishAction;
    bool _currentServiceHasMinigame = false;
    bool _serviceAnimating = false;
    bool _serviceFailed = false;
};

}  // namespace TimeManagement
