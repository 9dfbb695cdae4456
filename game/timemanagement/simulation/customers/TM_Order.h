#pragma once

#include <functional>
#include <queue>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "game/story/bubbles/Bubble.h"

namespace TimeManagement {

class Item;
class TM_Customer;
class TM_Operative;
class TM_OrderTarget;

// What one customer wants at one place: the items still to serve, who may serve them, what a service does
// to the customer's hearts and which bonuses it earns. Owned by its customer.
class TM_Order : public engine::Object {
public:
    // Registers the order with the level's order manager and counts it.
    TM_Order();
    ~TM_Order() override;

    // The first service delivered every item left (or an item maker flew one to the customer).
    bool IsFullOrder = false;
    bool _giveFullOrderBonus = false;
    // Every item ever put into the order, also after serving.
    std::vector<engine::Ptr<Item>> AllItems;
    // Items still to serve; the same item may appear more than once.
    std::vector<engine::Ptr<Item>> itemsLeft;
    // Every item added, for the item makers' planning.
    std::vector<engine::Ptr<Item>> virtualItemsLeft;
    // Seconds the customer has spent in its Order step; advanced by the order manager.
    float timer = 0;
    bool timeThresholdReached = false;
    engine::Ptr<TM_Customer> customer;
    bool _firstService = true;
    bool Complete = false;
    bool Active = false;
    bool OrderHasMinigame = false;
    bool _orderMinigameComplete = false;
    bool Success = false;
    int OrderSize = 0;
    std::string orderTargetCategory;
    std::string orderKeyName;
    Root::Bubble::BubbleType bubbleType = Root::Bubble::BubbleType::Simple;

    // An item left is a minigame item (minigame serve-items do not count).
    bool ItemsHaveMinigame() const;

    // Takes the group names one by one and draws an item for each from the level.
    void Populate(std::queue<std::string> itemList);
    void AddItem(Item* item);
    void Renew();
    void Activate();
    void Deactivate();
    virtual void DisplayOrderBubble(Root::Bubble::BubbleType type);
    void DisplayOrderBubble();

    std::vector<Item*> GetItemsToServe(TM_Operative* worker, bool removeAfterMatch);
    bool CanBeServed(TM_Operative* worker);
    bool CheckIfOperativeHasItemsNeededForOrder(TM_Operative* worker) const;
    // Step routines; the service point or an item maker runs them.
    engine::Routine Serve(engine::Ptr<TM_Operative> worker, std::vector<engine::Ptr<Item>> items);
    void ServeItem(TM_Operative* worker, Item* item);
    engine::Routine AutoServeItem(engine::Ptr<TM_Operative> worker, engine::Ptr<Item> item, bool singleItemService,
                                  std::function<void()> onServeEnd);
    engine::Routine AnimateService(std::vector<engine::Ptr<Item>> items, std::function<void()> onServeEnd);
    void HandleServiceResult();
    void HandleServiceHeartAnimation(int servedItems, float animationTime);
    void EarnBonuses();
    void CompleteOrder(bool success, bool minigameServed);

    void RemoveItemsLeft(Item* item);
    int GetItemCount(Item* item) const;
    bool ContainsItemName(const std::string& name) const;
    void RefreshMinigameAtributes();
    bool OrderMinigameFinished() const;
    void OrderMinigameIsFinishedSuccess(TM_Operative* worker, std::vector<Item*> items);
    void OrderMinigameIsFinishedFailed(TM_Operative* worker, std::vector<Item*> items);
    void OnMinigameOrderFinished(TM_Operative* worker, std::vector<Item*> items);
    void HandleMinigameService(bool success);
    void EnableSuccess();
    void FailOrder();
    // "ORDER:" and, for each item left, a blank and its name.
    virtual std::string ToString() const;

private:
    // The customer's order target, or none.
    TM_OrderTarget* Place() const;
    Root::Bubble* CustomerBubble() const;
    engine::Routine ShowBubble(engine::Ptr<TM_Customer> owner, Root::Bubble::BubbleType type, Root::BubbleSprites sprites);
    void ShowBubbleNow(TM_Customer* owner, Root::Bubble::BubbleType type, Root::BubbleSprites sprites);
    // The order or its place's service point runs a minigame for this service.
    bool ServiceRunsMinigame() const;
    // Counts only while the customer is active and the main gameplay is current; ends once it is gone.
    engine::Routine CountServiceCheckTime(float seconds);
    void TakeCustomConsumeTime(const Item& item);
    void SetServiceUnderWay(bool underWay);
    void RaiseOrderService(TM_Operative* worker, const std::vector<Item*>& items);
    // Once per level and item: listed as delivered, no longer as flying.
    void MarkDelivered(Item* item);
    // False when the item carries no minigame launcher; otherwise starts or queues its minigame.
    bool StartItemMinigame(TM_Operative* worker, Item* item);
    void LaunchItemMinigame(TM_Operative* worker, Item* item);
    static std::string LocationName();
    static void RestoreDropSpeed(TM_Customer& owner);
};

}  // namespace TimeManagement
