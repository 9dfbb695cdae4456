#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/story/actors/ROOT_PathWalker.h"
#include "game/timemanagement/base/TM_SimulationTypes.h"

namespace Root {
class Bubble;
class ROOT_Actor;
class BubbleSpeaker;
class ROOT_FlyingObject;
class ROOT_PathTarget;
}  // namespace Root

namespace TimeManagement {

class Item;
class ItemMaker;
class OperativeTarget;
class TM_ServicePoint;

// The player's worker or a helper: walks to the clicked targets one by one from its schedule, lets each
// run its interaction, and carries the tray of items (helpers share the main worker's tray).
class TM_Operative : public Root::ROOT_PathWalker {
public:
    using Role = TM_OperativeRole;

    // One tray entry: a carried item or a ghost booked for a scheduled recipe.
    class InventoryItem : public engine::Object {
    public:
        explicit InventoryItem(Item* item = nullptr);

        engine::Ptr<Item> item;
        bool used = false;
        bool temporaryBusy = false;
        // A compound's ghost: outputs of the booked steps not yet done, in booking order.
        std::vector<engine::Ptr<Item>> receipeSteps;
        // The entry is still arriving while this object lives.
        engine::Ptr<Root::ROOT_FlyingObject> flyingItem;
        bool isUnderRemove = false;
        float timeLeftToRemove = 0.0f;
        float _inventorySlotNumber = 0.0f;

        void SetInventorySlotNumber(float number) { _inventorySlotNumber = number; }
    };

    // One scheduled visit.
    struct Event {
        engine::Ptr<OperativeTarget> operativeTarget;
        engine::Ptr<InventoryItem> ghostItem;
    };

    // A product assembled from several ingredients, with the bubble showing its progress.
    class Compound {
    public:
        std::vector<engine::Ptr<Item>> _compoundIngredients;
        bool CompoundInProcess = false;
        engine::Ptr<Root::Bubble> CurrentBubble;
        engine::Ptr<Root::BubbleSpeaker> CurrentBubbleSpeaker;
        bool ShouldBubbleBeClosed = false;

        void StartCompound();
        void AddIngredient(Item* item);
        void FinishCompound();
        void DecrementStockers();
        bool IsBubbleShown() const;
        void HideCompoundBubble();
        void ClearBubbleSelection();
        void HideBubbleAndClearSelection();
    };

    TM_Operative();
    ~TM_Operative() override;

    Role role = Role::Main;
    engine::Ptr<Item> virtualItem;
    engine::Ptr<OperativeTarget> currentInteractiontarget;
    engine::Ptr<Root::BubbleSpeaker> bubbleSpeaker;
    bool targetLock = false;
    bool ignoreIdleAnimation = false;
    bool IgnoreNextAmbient = false;

    bool IsFreezable() const override { return false; }
    void Idle() override;
    void Halt() override;
    // Also fails a visit whose target was destroyed before it could answer.
    void OnUpdate() override;
    virtual void SetInventorySize(int size);

    void Init();
    bool IsBusy() const { return _isBusy; }
    int InventorySize() const { return _inventorySize; }
    Compound& CurrentCompound() { return _compound; }
    const Compound& CurrentCompound() const { return _compound; }

    // Schedule.
    void AddTarget(OperativeTarget* target, bool addAsFirst = false, bool breakLock = false,
                   bool ignoreLock = false, bool insertGhostItem = false, bool checkTargets = true);
    void CheckTargets(bool breakLock, bool ignoreLock, bool removeGhostItem);
    void EventSucceded();
    void EventFailed(bool shouldHideCompound);
    void SetVirtualItem(Item* item);
    bool HasTargetInSchedule(const OperativeTarget* target) const;
    bool HasyAnyTargetInSchedule() const { return !_schedule.empty(); }
    void DeleteTargetFromSchedule(const OperativeTarget* target);
    bool TargetUsesStorySpeed(const Root::ROOT_PathTarget* pathTarget) const;
    void OnTargetServicePointDespawn(TM_ServicePoint* servicePoint);
    bool HasItemInSchedule(const Item* item) const;
    OperativeTarget* GetInitTarget() const;
    // The refusal: "no" on the default skeleton for the work time.
    engine::Routine NoRoutine();
    const std::vector<Event>& Schedule() const { return _schedule; }

    // Real items (on a helper these act on the main worker's tray).
    void AddInventoryItem(Item* item);
    void RemoveInventoryItem(Item* item, int removePosition = -1);
    bool HasInventoryItem(Item* item, bool checkDuplicats = false);
    void RefreshBusyItems();
    int GetItemCount(const Item* item) const;
    int GetItemIndexInInventory(const Item* item) const;
    Item* GetFirstInventoryItemNotInList(const std::vector<engine::Ptr<Item>>& items) const;
    int GetFirstIndexOfInventoryItemNotInList(const std::vector<engine::Ptr<Item>>& items) const;
    int InventoryCount() const { return static_cast<int>(_inventory.size()); }

    // Ghosts (this operative's own list).
    bool HasInventoryGhostItem(const Item* item) const;
    Item* GetLastGhost() const;
    bool HasItemFromList(const std::vector<engine::Ptr<Item>>& items);
    bool TryUseGhostItem(const Item* item);
    // The first ghost holding the recipe's input, else the last ghost.
    InventoryItem* GetProperInventoryGhost(const Item* recipeInput) const;
    void SetFlyingItem(const Item* item, Root::ROOT_FlyingObject* flyingObject);
    void ResetFlyingItem(const Item* item);
    void AddGhostItem(Item* item);
    bool IsGettingItem(const Item* item) const;
    bool IsGonnaUseItemElsewhere(const Item* item, const OperativeTarget* checkTarget) const;

    // Tray view support.
    Item* GetItemData(int index, bool& isGhost, bool& isUnderRemove, float& timeLeftToRemove) const;
    void SetItemOnUnderRemove(int slot);
    void SetItemRemovableTimeLeft(int slot, float seconds);

    const std::vector<std::unique_ptr<InventoryItem>>& Inventory() const { return _inventory; }
    const std::vector<std::unique_ptr<InventoryItem>>& InventoryGhosts() const { return _inventoryGhosts; }

private:
    OperativeTarget* RedirectToRegister(OperativeTarget* target) const;
    bool IsWalkedToByAnother(const OperativeTarget* target) const;
    // Books the ghost of the recipe this visit will make, or none.
    engine::Ptr<InventoryItem> BookGhost(OperativeTarget& target, bool insertGhostItem);
    void StartVisit();
    void DropVirtualItemUnusableAt(const OperativeTarget& walkTarget);
    bool IsPending(int visit) const;
    // Every visit ends here exactly once, then the next one starts.
    void ReportVisit(int visit, bool success);
    void IdleAtHomeOrHere();
    void WalkHome(OperativeTarget& home);
    void PlayAmbientUnlessIgnored();
    // Its actor, also before its first frame (the timeline idles it right after creating it).
    Root::ROOT_Actor* OwnActor() const;
    void StopIdleRoutine();
    engine::Routine IdleRoutine();
    // The operative whose tray holds the real items: the main one for a helper.
    TM_Operative& MainTray();
    const TM_Operative& MainTray() const;

    std::vector<std::unique_ptr<InventoryItem>> _inventory;
    std::vector<std::unique_ptr<InventoryItem>> _inventoryGhosts;
    std::vector<Event> _schedule;
    Event _currentEvent;
    bool _hasCurrentEvent = false;
    // The visit under way: its number, whether it still owes its outcome, and whether it arrived.
    int _visitId = 0;
    bool _visitPending = false;
    bool _visitWorking = false;
    engine::Ptr<OperativeTarget> _walkTarget;
    engine::RoutineHandle _idleRoutine;
    float _idleMinTreshold = 0.0f;
    float _idleMaxTreshold = 0.0f;
    bool _isBusy = false;
    int _inventorySize = 0;
    Compound _compound;
    std::vector<engine::Subscription> _subscriptions;  // one per Init
};

}  // namespace TimeManagement
