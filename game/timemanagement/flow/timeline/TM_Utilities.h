#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "game/timemanagement/simulation/stations/ItemMaker.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace TimeManagement {

class Item;
class ItemCooker;
class OperativeTarget;
class TM_Customer;
class TM_Operative;
class TM_Order;
class TM_OrderTarget;
class TM_ServicePoint;

// What the hints, the autoplay and the controller's priorities share: the station a worker must visit
// next to get an ordered item to its customer, found by walking the item's recipe chain backwards, and
// the customer whose need is most pressing.
class TM_Utilities {
public:
    TM_Utilities() = delete;

    // One way to make an item: the station, its recipe, and the receipt of the station that supplies it.
    struct HintReceipt {
        ItemMaker* target = nullptr;
        const ItemMaker::Recipe* recipe = nullptr;
        float cookingTime = 0;
        ItemCooker* cooker = nullptr;
        const HintReceipt* source = nullptr;

        // "Station(input, output)", a blank for no input.
        std::string ToString() const;
    };
    struct ReceiptTree {
        std::vector<HintReceipt> receipts;
        std::map<const Item*, HintReceipt*> byOutput;
    };

    static constexpr int HINT_SCORE_COOKER_DONE = 50;
    static constexpr int HINT_SCORE_COOKER_TIME_SCALER = 1;

    // The station to visit first for the item; priority and top grow with what the walk finds.
    static ItemMaker* GetFirstStepItemMaker(Item* item, int& priority, bool& topPriority, int allowedQuantityInInventory);
    static OperativeTarget* GetOperativeTarget(TM_Order* order, Item* item, int& priority, bool& topPriority);
    // The one target that moves the order on: a station, the service point, a tray slot button to free
    // or another order's place. Computed once per frame for each order.
    static engine::Component* GetOperativeTargetByPriority(TM_Order* order);
    static engine::Component* GetFirstStepCleaningTarget(TM_OrderTarget* target);
    static int GetPriority(const std::string& stationName, bool& topPriority);
    static bool RequireRestock(const ItemMaker* maker);
    static ItemMaker* GetRestockingItemMaker(const ItemMaker* stocked, const std::vector<ItemMaker*>& makers);
    static const ItemMaker::Recipe* GetRecipeForItem(const ItemMaker* maker, const Item* item, int skippedIndex = -1);
    static Item* GetVirtualItemFromRecipe(const ItemMaker::Recipe& recipe);
    static bool CheckIfRecipeInputIsViableToContinue(const TM_Operative* operative, const OperativeTarget* target,
                                                     const ItemMaker::Recipe& recipe);
    static Item* GetItemIsNoInventory(const std::vector<engine::Ptr<Item>>& items);
    // The button of the tray slot holding the operative's first item the order does not need.
    static engine::Component* GetInventoryButtonToFree(const std::vector<engine::Ptr<Item>>& orderItems,
                                                       const TM_Operative& operative, Item*& foundItem);
    static TM_ServicePoint* GetServicePoint(const TM_Order* order);

    static bool CheckIfLowestSatisfactionCustomer(const TM_Customer* customer, const TM_Customer* lowest);
    static TM_Customer* GetLowestSatisfactionCustomer(const std::vector<TM_Customer*>& customers);
    // What moves the worst-off customer on; blocking is the customer whose need it serves.
    static engine::Component* GetCustomerRequestTarget(TM_Customer*& lowest, std::vector<TM_Customer*>& remaining,
                                                       TM_Customer*& blocking);
    // Whether a click at the target's position reaches it: hit is the object a click meets there (or, for
    // an item served to a customer, the customer's place as a fallback).
    static bool GetObjectIsClickable(const engine::GameObject& target, engine::GameObject*& hit, bool isServeItem,
                                     const TM_Customer* customer);
    static bool CustomerIsLeaving(const TM_Customer& customer);
    // A check of the level's recipes: concurrent recipes of one item and stocks nothing restocks are
    // reported; the tree says which receipt the hints follow for each item.
    static ReceiptTree CreateReceiptTree();
    static bool CheckIfMultipleCustomersHaveLowSatisfaction(const std::vector<TM_Customer*>& customers, float threshold);

private:
    static Item* GetVirtualItem(const ItemMaker::Recipe& recipe, bool& found, std::vector<const Item*>& visited);
    static engine::Component* PlanOrder(TM_Order* order);
    static engine::Component* BlockedCustomerTarget(TM_Customer& customer, std::vector<TM_Customer*>& remaining,
                                                    TM_Customer*& blocking);
    static void ReportMissingMaker(const Item& item);
};

}  // namespace TimeManagement
