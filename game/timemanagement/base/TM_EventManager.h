#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "game/timemanagement/base/TM_SimulationTypes.h"

namespace Root {
class Bubble;
class BubbleSpeaker;
class ROOT_PathTarget;
class ROOT_PathWalker;
}  // namespace Root

namespace TimeManagement {

class ActionOperative;
class Critter;
class Item;
class ItemCooker;
struct ItemCookerRecipe;
class OperativeTarget;
class OrderTargetVariantSwitch;
class Stageable;
class TM_CheckoutRegister;
class TM_ClickableActor;
class TM_Customer;
class TM_Operative;
class TM_Order;
class TM_OrderTarget;
class TM_OrderTargetSimple;
class TM_ProgressPoint;
class TM_ServicePoint;
class TM_Stocker;

// The notice board of a time-management level: producers raise a moment of play, listeners subscribe
// while they live; neither knows the other. A raise runs the handlers as they stood when it began.
class TM_EventManager : public engine::Component {
public:
    engine::Event<TM_Operative*, Item*> ItemPicked;
    engine::Event<> InventoryFull;
    engine::Event<OperativeTarget*, TM_Operative*> OperativeTargetAdded;
    engine::Event<const std::string&> CritterFound;
    engine::Event<Critter*> CritterShowed;
    engine::Event<unsigned> StarReached;
    engine::Event<TM_Customer*> CustomerOrder;
    engine::Event<TM_Customer*> CustomerCheckout;
    engine::Event<Root::ROOT_PathWalker*, TM_CheckoutRegister*> Checkout;
    engine::Event<TM_Customer*> CustomerPaid;
    engine::Event<TM_OrderTarget*, TM_Customer*> CustomerTimeout;
    engine::Event<TM_ClickableActor*, Root::ROOT_PathTarget*> ClickableActorReachedTarget;
    engine::Event<TM_Order*, bool> OrderComplete;
    engine::Event<TM_Order*, bool, TM_OrderTarget*, const std::string&> OrderCompleteOnLocation;
    engine::Event<TM_Customer*, TM_OrderTargetSimple*, bool> SimpleServiceComplete;
    engine::Event<ActionOperative*, bool> UseCharacterComplete;
    engine::Event<TM_Operative*> StartOrderService;
    engine::Event<TM_Operative*, TM_Order*, const std::vector<Item*>&> OrderService;
    engine::Event<TM_Customer*> CustomerConsume;
    engine::Event<TM_Stocker*> StockerRestocked;
    engine::Event<TM_Stocker*> StockerDecrement;
    engine::Event<TM_ProgressPoint*> ProgressPointComplete;
    engine::Event<TM_ProgressPoint*> ProgressPointValueChange;
    engine::Event<ItemCooker*, ItemCookerState, const ItemCookerRecipe*> CookerChangeState;
    engine::Event<ItemCooker*, Item*> CookerItemPicked;
    engine::Event<Root::BubbleSpeaker*> CleanEvent;
    engine::Event<> CleanStarted;
    engine::Event<Item*> ItemWasted;
    engine::Event<OperativeInteractionType, int> InteractionSeries;
    engine::Event<Stageable*, int> StageableChanged;
    engine::Event<TM_Operative*> OperativeIdle;
    engine::Event<TM_Customer*, int> CustomerHeartsChange;
    engine::Event<TM_OrderTarget*, bool> OrderTargetSetDirty;
    engine::Event<> MLTransitionAnimationEnded;
    engine::Event<OrderTargetVariantSwitch*, TM_OrderTarget*> OrderTargetSpawned;
    engine::Event<TM_Order*, Root::Bubble*> OrderShown;
    engine::Event<TM_ServicePoint*> ServicePointDespawned;
    engine::Event<> DeleteItemAttemptCallback;
    engine::Event<> TimeManagementGameplayActivated;
    engine::Event<Item*> NewItemShown;
    engine::Event<Item*, bool> CompoundIngredientAdded;
    engine::Event<BonusType, int, unsigned> BonusEarned;

    // Each raiser runs the handlers of its event with its arguments; nothing without handlers.
    void OnItemPicked(TM_Operative* o, Item* it) { ItemPicked.raise(o, it); }
    void OnInventoryFull() { InventoryFull.raise(); }
    void OnOperativeTargetAdded(OperativeTarget* ot, TM_Operative* o) { OperativeTargetAdded.raise(ot, o); }
    void OnCritterFound(const std::string& levelName) { CritterFound.raise(levelName); }
    void OnCritterShowed(Critter* critter) { CritterShowed.raise(critter); }
    void OnStarReached(unsigned starsCount) { StarReached.raise(starsCount); }
    void OnCustomerOrder(TM_Customer* c) { CustomerOrder.raise(c); }
    void OnCustomerCheckout(TM_Customer* c) { CustomerCheckout.raise(c); }
    void OnCheckout(Root::ROOT_PathWalker* walker, TM_CheckoutRegister* checkoutRegister) {
        Checkout.raise(walker, checkoutRegister);
    }
    void OnCustomerPaid(TM_Customer* c) { CustomerPaid.raise(c); }
    void OnCustomerTimeout(TM_OrderTarget* ot, TM_Customer* c) { CustomerTimeout.raise(ot, c); }
    void OnClickableActorReachedTarget(TM_ClickableActor* ca, Root::ROOT_PathTarget* pt) {
        ClickableActorReachedTarget.raise(ca, pt);
    }
    void OnOrderComplete(TM_Order* o, bool s) { OrderComplete.raise(o, s); }
    void OnOrderCompleteOnLocation(TM_Order* o, bool s, TM_OrderTarget* ot, const std::string& locationName) {
        OrderCompleteOnLocation.raise(o, s, ot, locationName);
    }
    void OnSimpleServiceComplete(TM_Customer* c, TM_OrderTargetSimple* ots, bool s) {
        SimpleServiceComplete.raise(c, ots, s);
    }
    void OnUseCharacterComplete(ActionOperative* actionOperative, bool success) {
        UseCharacterComplete.raise(actionOperative, success);
    }
    void OnStartOrderService(TM_Operative* operative) { StartOrderService.raise(operative); }
    void OnOrderService(TM_Operative* op, TM_Order* o, const std::vector<Item*>& items) {
        OrderService.raise(op, o, items);
    }
    void OnCustomerConsume(TM_Customer* c) { CustomerConsume.raise(c); }
    void OnStockerRestocked(TM_Stocker* st) { StockerRestocked.raise(st); }
    void OnStockerDecrement(TM_Stocker* st) { StockerDecrement.raise(st); }
    void OnProgressPointComplete(TM_ProgressPoint* pp) { ProgressPointComplete.raise(pp); }
    void OnProgressPointValueChange(TM_ProgressPoint* pp) { ProgressPointValueChange.raise(pp); }
    void OnCookerChangeState(ItemCooker* c, ItemCookerState s, const ItemCookerRecipe* r) {
        CookerChangeState.raise(c, s, r);
    }
    void OnCookerItemPicked(ItemCooker* itemCooker, Item* item) { CookerItemPicked.raise(itemCooker, item); }
    void OnCleanEvent(Root::BubbleSpeaker* ot) { CleanEvent.raise(ot); }
    void OnCleanStarted() { CleanStarted.raise(); }
    void OnItemWasted(Item* it) { ItemWasted.raise(it); }
    void OnInteractionSeries(OperativeInteractionType type, int count) { InteractionSeries.raise(type, count); }
    void OnStageableChanged(Stageable* s, int stageIndex) { StageableChanged.raise(s, stageIndex); }
    void OnOperativeIdle(TM_Operative* o) { OperativeIdle.raise(o); }
    void OnCustomerHeartsChange(TM_Customer* cust, int hearts) { CustomerHeartsChange.raise(cust, hearts); }
    void OnOrderTargetSetDirty(TM_OrderTarget* ot, bool isDirty) { OrderTargetSetDirty.raise(ot, isDirty); }
    void OnMLTransitionAnimationEnded() { MLTransitionAnimationEnded.raise(); }
    void OnOrderTargetSpawned(OrderTargetVariantSwitch* factory, TM_OrderTarget* orderTarget) {
        OrderTargetSpawned.raise(factory, orderTarget);
    }
    void OnOrderShown(TM_Order* o, Root::Bubble* bubble) { OrderShown.raise(o, bubble); }
    void OnServicePointDespawned(TM_ServicePoint* servicePoint) { ServicePointDespawned.raise(servicePoint); }
    void OnDeleteItemAttempt() { DeleteItemAttemptCallback.raise(); }
    void OnTimeManagementGameplayActivated() { TimeManagementGameplayActivated.raise(); }
    void OnNewItemShown(Item* item) { NewItemShown.raise(item); }
    void OnCompoundIngredientAdded(Item* i, bool first) { CompoundIngredientAdded.raise(i, first); }
    void OnBonusEarned(BonusType bt, int seriesSize, unsigned score) { BonusEarned.raise(bt, seriesSize, score); }

    // Hooks the CSV event log writers; each call adds a further set. Defined beside the simulation's
    // types it writes (simulation/TM_EventLog.cpp).
    void Init();

private:
    std::vector<engine::Subscription> _writers;  // the event-log lines Init hooked
};

}  // namespace TimeManagement
