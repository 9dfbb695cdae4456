#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/data/reflected.h"
#include "game/levels/modes/MechanicBases.h"
#include "game/timemanagement/simulation/stations/ItemMaker.h"

namespace Root {
class ROOT_HintManager;
class ROOT_PathWalker;
}  // namespace Root

namespace TimeManagement {

class Item;
class OperativeTarget;
class TM_CheckoutRegister;
class TM_Customer;
class TM_EventManager;
class TM_Operative;
class TM_Order;
class TM_OrderTarget;
class TM_OrderTargetSimple;
class TM_ServicePoint;

// The mode's hints: once no hint shows and the framework's timers have run out, points at what helps
// the worst-off customer when its satisfaction has fallen to the threshold for the customers present,
// and takes the pointer away when the hub reports that the player did what it showed.
class TM_HintManager : public ::Mechanics::BaseHintManager {
public:
    // Up to which satisfaction (0 to 5) a customer is hinted while more than customerCount are in the level.
    struct SatisfactionThresholdData : engine::Reflected {
        int customerCount = 0;
        float satisfactionValue = 0;

        void fields(engine::Fields& f) override;
    };

    // One hint to show once its delay has run out.
    class HintRequestArguments {
    public:
        HintRequestArguments(engine::Component* target, TM_Customer* blockingCustomer, bool show);

        engine::Component* TargetToHint() const { return _targetToHint.get(); }
        TM_Customer* BlockingCustomer() const { return _blockingCustomer.get(); }
        bool Show() const { return _show; }

    private:
        engine::Ptr<engine::Component> _targetToHint;
        engine::Ptr<TM_Customer> _blockingCustomer;
        bool _show;
    };

    // Sorted on the first frame, the largest customer count first.
    std::vector<SatisfactionThresholdData> satisfactionThresholds;

    void fields(engine::Fields& f) override;

    void Prepare() override;
    void OnUpdate() override;
    // The next update follows the new setting.
    void OnHintsToggled() override {}
    void Clear() override;

    // The first entry whose count is below the customers in the level; 1 when none is.
    float SatisfactionThreshold() const;
    // Set while the hinted step assembles a compound item: the next delays are 0.
    bool CompoundItemInAssembly() const { return _compoundItemInAssembly; }
    void SetCompoundItemInAssembly(bool value) { _compoundItemInAssembly = value; }
    bool ManagerSubscribed() const { return _subscribedHub.get() != nullptr; }

    void ShowHint(const HintRequestArguments& request);
    // Hides the pointer and starts the cooldown.
    void HideHint();
    void HideRequestCustomerHint();
    // The request shows once t seconds have run; no new search starts meanwhile.
    void SetHintPreSpawnTimerCooldown(const HintRequestArguments& request, float t);

    static bool CheckIfCustomerBelowSatisfactionThreshold(const TM_Customer* customer, float threshold);
    // The worker of the target's role or the main worker has it scheduled or works on it.
    static bool IsOperativeTargetScheduledByAnyActor(const OperativeTarget* target);
    static bool CheckIfOperativeHasTargetScheduledOrWorkedOn(const TM_Operative* operative, const OperativeTarget* target);
    static bool CheckIfOperativeHasAWorkingServicePointNode(const TM_Operative* operative,
                                                           const TM_ServicePoint* servicePoint);
    static bool CheckIfOperativeCanScheduleTargetServicePoint(const TM_Operative* operative,
                                                              const TM_ServicePoint* servicePoint);
    static bool CheckIfOperativeHasVirtualItemAndWontUseIt(const TM_Operative* operative, const OperativeTarget* target,
                                                           const ItemMaker::Recipe& recipe);
    static bool CheckIfOperativeIsGettingItemAndWontUseIt(const TM_Operative* operative, const OperativeTarget* target,
                                                          const ItemMaker::Recipe& recipe);

protected:
    void start() override;
    void onDestroy() override;

private:
    // The target to hint for the worst-off customer below the threshold, or none.
    engine::Component* FindHintTarget();
    static bool IsHintable(const engine::Component& target);
    void Subscribe();
    void Unsubscribe();
    engine::Component* PointerTarget() const;

    void OnOperativeTargetAdded(OperativeTarget* target, TM_Operative* operative);
    void OnOrderComplete(TM_Order* order, bool success);
    void OnOrderService(TM_Operative* operative, TM_Order* order, const std::vector<Item*>& items);
    void OnCheckout(Root::ROOT_PathWalker* walker, TM_CheckoutRegister* checkoutRegister);
    void OnCustomerTimeout(TM_OrderTarget* orderTarget, TM_Customer* customer);
    void OnItemWasted(Item* item);
    void OnItemPicked(TM_Operative* operative, Item* item);
    void OnSimpleServiceComplete(TM_Customer* customer, TM_OrderTargetSimple* target, bool success);
    void OnOrderTargetSetDirty(TM_OrderTarget* orderTarget, bool dirty);
    // Hides the hint and forgets its customer when the customer is the hinted one.
    void HideIfRequestCustomer(const TM_Customer* customer);

    engine::Ptr<TM_Customer> _hintRequestCustomer;
    engine::Ptr<TM_Customer> _blockingCustomer;
    // Read by the timeout reaction; nothing assigns it.
    engine::Ptr<TM_CheckoutRegister> _checkoutRegister;
    bool _compoundItemInAssembly = false;
    std::vector<engine::Subscription> _subscriptions;  // on the hub; a hub gone first is fine
    engine::Ptr<TM_EventManager> _subscribedHub;  // none while unhooked, or once its hub is gone
    // The pre-spawn timer ran out inside its own tick; it is cleared once the tick returns.
    bool _preSpawnTimerDone = false;
};

}  // namespace TimeManagement
