/*
 * Works out what to do next for the customers: from an ordered item it walks back through the
 * recipes to the first station that can act now, and scores that step so that items can be
 * compared. GetCustomerRequestTarget settles on a customer, GetOperativeTargetByPriority keeps one
 * plan per order and frame, PlanOrder weighs the order's items, and GetFirstStepItemMaker does the
 * walk. Priority and the top mark are running values passed by reference, which callers start at 0
 * and false. A null target means there is no step to point at, for instance because the item is
 * already on its way. CreateReceiptTree separately links the scene's recipes to the ones that
 * supply them.
 */
#include "game/timemanagement/flow/timeline/TM_Utilities.h"

// Before any header that declares the station base, whose name hides the framework's namespace.
#include "game/timemanagement/flow/level/TM_LevelManager.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <map>
#include <set>
#include <utility>

#include "engine/core/find.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/ui/button.h"
#include "game/core/managers/Managers.h"
#include "game/core/debug/ROOT_DebugManager.h"
#include "game/levels/launcher/ROOT_LevelLauncher.h"
#include "game/meta/ROOT_Autoplay.h"
#include "game/timemanagement/flow/hub/TM_HintManager.h"
#include "game/timemanagement/simulation/operatives/TM_OperativeActionManager.h"
#include "game/timemanagement/flow/hub/TM_PlayerController.h"
#include "game/timemanagement/base/TM_Managers.h"
#include "game/timemanagement/simulation/customers/TM_OrderManager.h"
#include "game/timemanagement/simulation/customers/Follower.h"
#include "game/timemanagement/simulation/customers/TM_Customer.h"
#include "game/timemanagement/simulation/customers/TM_Order.h"
#include "game/timemanagement/simulation/operatives/TM_Operative.h"
#include "game/timemanagement/simulation/stations/Item.h"
#include "game/timemanagement/simulation/stations/ItemCooker.h"
#include "game/timemanagement/simulation/stations/TM_ServicePoint.h"
#include "game/timemanagement/simulation/stations/TM_Stocker.h"
#include "game/timemanagement/simulation/targets/KeySetter.h"
#include "game/timemanagement/simulation/targets/OperativeTarget.h"
#include "game/timemanagement/simulation/targets/OrderTargetVariantSwitch.h"
#include "game/timemanagement/simulation/targets/TM_CheckoutRegister.h"
#include "game/timemanagement/simulation/targets/TM_OrderTarget.h"
#include "game/timemanagement/simulation/targets/TM_OrderTargetOccupiable.h"
#include "game/timemanagement/simulation/targets/TM_QueueTarget.h"

namespace TimeManagement {

namespace {

using Recipe = ItemMaker::Recipe;

TM_LevelManager* Level() { return TM_Managers::LevelManager(); }

// The hints read it to shorten their delays; nothing to tell without a hint manager.
void SetCompoundItemInAssembly(bool value) {
    if (TM_HintManager* hints = TM_Managers::HintManager()) hints->SetCompoundItemInAssembly(value);
}

// No level, no item and an item without makers all give an empty list, so callers need to test for
// emptiness alone.
std::vector<ItemMaker*> MakersFor(const Item* item) {
    const TM_LevelManager* level = Level();
    return level && item ? level->GetItemMakersForItem(item) : std::vector<ItemMaker*>{};
}

std::vector<ItemCooker*> CookersFor(const Item* item) {
    const TM_LevelManager* level = Level();
    return level && item ? level->GetItemCookersForItem(item) : std::vector<ItemCooker*>{};
}

// Both kinds of station count. GetVirtualItem follows makers alone, so an input that comes from a
// cooker ends its descent there and is accepted here.
bool Produced(const Item* item) { return !MakersFor(item).empty() || !CookersFor(item).empty(); }

std::string LevelID() {
    const Root::ROOT_LevelLauncher* launcher = Root::Managers::LevelLauncher();
    return launcher ? launcher->levelID : std::string();
}

bool IsType(const Item* item, ItemType type) { return item && item->Type() == type; }

// In the remaining states the walk gives up on the cooker, and GetOperativeTarget refuses it as a
// target.
bool CookerAvailable(ItemCookerState state) {
    return state == ItemCookerState::Idle || state == ItemCookerState::Done || state == ItemCookerState::BeforeBurned;
}

// Returns the address of the entry in the cooker's own list. It must not become a copy, because
// the walk compares it by address with the cooker's current recipe.
const Recipe* CookerRecipeFor(const ItemCooker& cooker, const Item* item) {
    for (const ItemCooker::CookerRecipe& recipe : cooker.cookerRecipes) {
        if (recipe.output.get() == item) return &recipe;
    }
    return nullptr;
}

// The operative of a station: the one of its target's role, else the main one.
TM_Operative* StationOperative(const OperativeTarget* target) {
    const TM_LevelManager* level = Level();
    if (!level) return nullptr;
    TM_Operative* byRole = target ? level->GetOperativeByRole(target->operativeRole) : nullptr;
    return byRole ? byRole : level->GetMainOperative();
}

TM_Operative* MainOperative() {
    const TM_LevelManager* level = Level();
    return level ? level->GetMainOperative() : nullptr;
}

bool Holds(const TM_Operative* operative, const Item* item, int quantity) {
    return operative && item && operative->GetItemCount(item) >= quantity;
}

// A recipe without input is ready even when there is no operative. An input that is still being
// fetched counts as much as one already carried, so the next station can be shown early.
bool InputAtHand(TM_Operative* operative, Item* input) {
    if (!input) return true;
    if (!operative) return false;
    return operative->HasInventoryItem(input) || operative->virtualItem.get() == input || operative->IsGettingItem(input);
}

bool SomeOrderPointKeyedBy(const Item* item) {
    const TM_OrderManager* orders = TM_Managers::OrderManager();
    if (!orders) return false;
    return std::any_of(orders->orderPoints.begin(), orders->orderPoints.end(),
                       [item](const engine::Ptr<TM_OrderTarget>& point) { return point && point->key.get() == item; });
}

// The squared distance in the plane, which is enough for comparing hits and saves the root.
// Offsets of 3 and 4 give 25.
float DistanceTo(const engine::RaycastHit2D& cast, engine::Vector2 origin) {
    const engine::Vector3 at = cast.collider->gameObject().transform().position();
    const float dx = at.x - origin.x;
    const float dy = at.y - origin.y;
    return dx * dx + dy * dy;
}

// The nearest hit on an object of that name; among equally near ones the first cast. Every collider meets
// a circle of infinite radius, so the casts come in creation order.
const engine::RaycastHit2D* NearestNamed(const std::vector<engine::RaycastHit2D>& hits, engine::Vector2 origin,
                                         const std::string& name) {
    const engine::RaycastHit2D* nearest = nullptr;
    float nearestDistance = 0;
    for (const engine::RaycastHit2D& cast : hits) {
        if (cast.collider->gameObject().name() != name) continue;
        const float distance = DistanceTo(cast, origin);
        if (nearest && !(distance < nearestDistance)) continue;
        nearest = &cast;
        nearestDistance = distance;
    }
    return nearest;
}

// Whole seconds are scored, so 2.9 counts as 2 times the scaler. Converting an infinite or
// undefined time to int has no defined result, hence the separate value. It drives a priority far
// below the -1 from which PlanOrder starts, so such a step wins there only by its top mark.
int TruncatedTime(float seconds) {
    if (!std::isfinite(seconds)) return INT_MIN;
    return static_cast<int>(seconds) * TM_Utilities::HINT_SCORE_COOKER_TIME_SCALER;
}

// Under the debug autoplay the main worker is sent once to restock an empty stock of another item, as a
// player's press would send him: one visit refills by a step, and further visits in a row would end at a
// full stock. Nothing while he already has that target scheduled, walks to it or works there (his walk
// target is gone once he arrives), so asking again every frame does not pile the visits up.
void ScheduleAutoplayRestock(OperativeTarget* target) {
    TM_Operative* main = MainOperative();
    if (!Root::ROOT_Autoplay::IsAutoplayEnabled() || !target || !main) return;
    if (main->HasTargetInSchedule(target) || main->currentInteractiontarget.get() == target) return;
    TM_PlayerController::SendOperative(*main, *target);
}

// One plan per order and frame: hints, autoplay and the controller ask in the same frame. A plan also
// keeps its order's customer, so a new order at a freed one's address is never taken for it.
struct FramePlans {
    struct Plan {
        engine::Ptr<TM_Customer> customer;
        engine::Ptr<engine::Component> target;
    };
    long frame = -1;
    std::map<const TM_Order*, Plan> targets;
};

// One table that outlives the frames. GetOperativeTargetByPriority empties it when the frame
// number has changed.
FramePlans& Plans() {
    static FramePlans plans;
    return plans;
}

}  // namespace

void TM_Utilities::ReportMissingMaker(const Item& item) {
    // Once per item and level, not every frame the plan is asked for.
    static std::set<std::pair<std::string, std::string>> reported;
    // The insertion fails for a pair that is already known, which ends the call. The set is not
    // cleared, so replaying a level in the same run does not repeat the message.
    if (!reported.emplace(LevelID(), item.gameObject().name()).second) return;
    Root::ROOT_DebugManager::ErrorPrompt("Ordered item " + item.gameObject().name() + " has no ItemMaker");
}

// The number is 1 for every station, so the priority grows with the length of the recipe chain.
// The real decision is the top mark: a station that has not been visited in this level gets it,
// and so does every station when there is no action manager. The mark is set here but not cleared,
// so a mark from an earlier step survives.
int TM_Utilities::GetPriority(const std::string& stationName, bool& topPriority) {
    TM_OperativeActionManager* actions = TM_Managers::OperativeActionManager();
    const std::vector<std::string>* visited = actions ? actions->GetVisitedOperativeTargetNames(LevelID()) : nullptr;
    if (!visited || std::find(visited->begin(), visited->end(), stationName) == visited->end()) topPriority = true;
    return 1;
}

// A maker without a stocker has no stock to run out, so it does not ask for a restock.
bool TM_Utilities::RequireRestock(const ItemMaker* maker) {
    const TM_Stocker* stocker = maker ? maker->stocker.get() : nullptr;
    return stocker && stocker->Count() <= 0;
}

// The stock is identified by the Item component on the station's own object. The station itself is
// left out of the search, since it could otherwise be named as its own supplier. The first other
// maker with a recipe for that item wins.
ItemMaker* TM_Utilities::GetRestockingItemMaker(const ItemMaker* stocked, const std::vector<ItemMaker*>& makers) {
    const Item* stockedItem = stocked ? stocked->gameObject().getComponent<Item>() : nullptr;
    if (!stockedItem) return nullptr;
    for (ItemMaker* maker : makers) {
        if (!maker || maker == stocked) continue;
        const auto& recipes = maker->Recipes();
        if (std::any_of(recipes.begin(), recipes.end(), [stockedItem](const Recipe& r) { return r.output.get() == stockedItem; })) {
            return maker;
        }
    }
    return nullptr;
}

// Follows the inputs down to the item on which the recipe finally depends. If C needs B, B is made
// from A and nobody makes A, the recipe for C gives A. If B has a recipe without input, it gives
// B. The found flag is shared by the whole recursion and stops the outer loops, and visited is
// shared so that a cycle is noticed at any depth.
Item* TM_Utilities::GetVirtualItem(const Recipe& recipe, bool& found, std::vector<const Item*>& visited) {
    Item* input = recipe.input.get();
    // A cycle ends the descent like an input nobody makes.
    if (!input || std::find(visited.begin(), visited.end(), input) != visited.end()) {
        found = true;
        return input;
    }
    visited.push_back(input);
    Item* result = input;
    for (ItemMaker* maker : MakersFor(input)) {
        for (const Recipe& next : maker->Recipes()) {
            if (found) return result;
            if (!next.input) {
                found = true;
                return input;
            }
            if (MakersFor(next.input.get()).empty()) {
                found = true;
                return next.input.get();
            }
            result = GetVirtualItem(next, found, visited);
        }
    }
    return result;
}

Item* TM_Utilities::GetVirtualItemFromRecipe(const Recipe& recipe) {
    bool found = false;
    std::vector<const Item*> visited;
    return GetVirtualItem(recipe, found, visited);
}

// With a skippedIndex of 0 or more, that recipe is passed over and the test of the input chain is
// left out. So there is at most one retry: if recipes 0 and 2 both yield the item and 0 leads
// nowhere, the second call skips 0 and returns 2 untested. If 0 is the sole recipe for the item,
// the result is null.
const Recipe* TM_Utilities::GetRecipeForItem(const ItemMaker* maker, const Item* item, int skippedIndex) {
    if (!maker) return nullptr;
    const auto& recipes = maker->Recipes();
    for (std::size_t i = 0; i < recipes.size(); ++i) {
        const Recipe& recipe = recipes[i];
        if (static_cast<int>(i) == skippedIndex || recipe.output.get() != item) continue;
        // A recipe whose input chain ends in an item nobody makes gives way to another of the same output.
        if (skippedIndex < 0 && recipe.input && !Produced(GetVirtualItemFromRecipe(recipe))) {
            return GetRecipeForItem(maker, item, static_cast<int>(i));
        }
        return &recipe;
    }
    return nullptr;
}

// Tells whether this operative is about to bring the recipe's input to this target: it is his
// virtual item or he is getting it, and it is not meant for another target. His inventory is not
// asked directly here, unlike in InputAtHand.
bool TM_Utilities::CheckIfRecipeInputIsViableToContinue(const TM_Operative* operative, const OperativeTarget* target,
                                                        const Recipe& recipe) {
    if (!operative) return false;
    const Item* input = recipe.input.get();
    if (operative->IsGonnaUseItemElsewhere(input, target)) return false;
    if (input && operative->virtualItem.get() == input) return true;
    return operative->IsGettingItem(input);
}

// Each turn of the loop looks at one item, finds its station, and either returns a step or moves
// on to the recipe's input. If C needs B, B needs A, and A needs nothing, with plain makers and
// nothing at hand, the walk adds 1 for each station and returns the maker of A with priority 3.
// Null means that no step is open now, and priority and topPriority may have changed even then.
ItemMaker* TM_Utilities::GetFirstStepItemMaker(Item* item, int& priority, bool& topPriority, int allowedQuantityInInventory) {
    std::vector<const Item*> walked;
    int allowed = allowedQuantityInInventory;
    while (item) {
        // A cyclic recipe chain ends the walk.
        if (std::find(walked.begin(), walked.end(), item) != walked.end()) return nullptr;
        walked.push_back(item);
        if (IsType(item, ItemType::Minigame)) return nullptr;
        const std::vector<ItemMaker*> makers = MakersFor(item);
        const std::vector<ItemCooker*> cookers = CookersFor(item);
        if (makers.empty() && cookers.empty()) {
            // Service items need no station, so their absence from the stations is not reported.
            if (!IsType(item, ItemType::Service)) ReportMissingMaker(*item);
            return nullptr;
        }
        ItemMaker* station = nullptr;
        const Recipe* recipe = nullptr;
        Recipe plain;
        float cookingTime = 0;
        // Cookers come before makers, and the first cooker in the list is the one that decides.
        if (ItemCooker* cooker = cookers.empty() ? nullptr : cookers.front()) {
            if (!CookerAvailable(cooker->currentSate)) return nullptr;
            // For an item already in the cooker a recipe without input is made up. It needs
            // nothing further, so the cooker itself becomes the step, and its address differs from
            // the cooker's own recipes, so the following test does not take it for one still
            // cooking.
            if (cooker->GetCookedItem() == item) {
                plain.output = item;
                recipe = &plain;
            } else {
                recipe = CookerRecipeFor(*cooker, item);
            }
            // The cooker is already working on this recipe, so there is nothing to send anybody
            // for.
            if (recipe && recipe == cooker->CurrentCookerRecipe()) return nullptr;
            // This comes before the test for a missing recipe on purpose: a finished cooker is a
            // step even if it has no recipe for this item, because its content has to be taken out
            // first.
            if (cooker->currentSate == ItemCookerState::Done) {
                priority += HINT_SCORE_COOKER_DONE;
                return cooker;
            }
            if (!recipe) return nullptr;
            station = cooker;
            cookingTime = cooker->rawTime;
        } else {
            if (makers.size() == 1) {
                station = makers.front();
            } else {
                // With several makers a stocked one is used, the last in the list if there are
                // more. The others may then come into play as its restockers. Several makers
                // without any stocker give no step.
                const auto stocked = std::find_if(makers.rbegin(), makers.rend(), [](ItemMaker* m) { return m->stocker; });
                if (stocked == makers.rend()) return nullptr;
                station = *stocked;
            }
            recipe = GetRecipeForItem(station, item);
            if (!recipe) return nullptr;
        }
        OperativeTarget* target = station->operativeTarget.get();
        TM_Operative* operative = StationOperative(target);
        TM_Operative* main = MainOperative();
        Item* input = recipe->input.get();
        Item* output = recipe->output.get();
        // The station's operative and the main one are both asked, as either of them may be
        // carrying the input.
        const bool viable = CheckIfRecipeInputIsViableToContinue(operative, target, *recipe) ||
                            CheckIfRecipeInputIsViableToContinue(main, target, *recipe);
        // An assembly already under way outranks ordinary steps: 100 is far more than the 1 a
        // station adds. The hint manager is told true while the result is still a virtual item and
        // false when the result is a real one.
        if (IsType(input, ItemType::Virtual) && viable) {
            priority += 100;
            topPriority = true;
            SetCompoundItemInAssembly(IsType(output, ItemType::Virtual));
        } else if (IsType(output, ItemType::Virtual) && viable) {
            SetCompoundItemInAssembly(true);
        }
        // The item needs no further work if enough of it is held, if it is being assembled or
        // fetched, or if some order place has it as its key. For the ordered item "enough" is the
        // number the order still lacks, and for the inputs below it is 1.
        const bool alreadyComing = Holds(operative, output, allowed) || Holds(main, output, allowed) ||
                                   (operative && operative->virtualItem.get() == output) ||
                                   (operative && operative->IsGettingItem(output)) || SomeOrderPointKeyedBy(item);
        if (alreadyComing) {
            // This overwrites the mark, so a top mark set earlier in the walk is lost unless one
            // of the two operatives is at this very target.
            topPriority = target && ((operative && operative->currentInteractiontarget.get() == target) ||
                                     (main && main->currentInteractiontarget.get() == target));
            return nullptr;
        }
        if (InputAtHand(operative, input)) {
            if (RequireRestock(station)) {
                Item* stockedItem = station->gameObject().getComponent<Item>();
                // The station stocks the wanted item itself, so another maker has to refill it. If
                // that maker needs an input of its own, the step is the first one towards that
                // input. Without a restocker the station remains the step.
                if (stockedItem == item) {
                    const TM_LevelManager* level = Level();
                    std::vector<ItemMaker*> all;
                    // The level exists at this point, because without one MakersFor and CookersFor
                    // would have returned empty lists and ended the walk.
                    for (const engine::Ptr<ItemMaker>& maker : level->itemMakers) {
                        if (maker) all.push_back(maker.get());
                    }
                    if (ItemMaker* restocker = GetRestockingItemMaker(station, all)) {
                        station = restocker;
                        const Recipe* restock = GetRecipeForItem(restocker, item);
                        if (restock && restock->input) station = GetFirstStepItemMaker(restock->input.get(), priority, topPriority, 1);
                    }
                } else {
                    // The station has run out of something other than the wanted item, so the walk
                    // starts anew for the stocked item and adds to the same priority. A station
                    // without an Item component passes null, which yields no step.
                    ItemMaker* step = GetFirstStepItemMaker(stockedItem, priority, topPriority, 1);
                    // A visit the operative already has in his schedule is not proposed a second
                    // time.
                    if (!step || (operative && operative->HasTargetInSchedule(step->operativeTarget.get()))) return nullptr;
                    ScheduleAutoplayRestock(step->operativeTarget.get());
                    station = step;
                }
                if (!station) return nullptr;
            }
            const auto* idleCooker = dynamic_cast<const ItemCooker*>(station);
            if (idleCooker && idleCooker->currentSate == ItemCookerState::Idle && IsType(input, ItemType::Virtual)) return nullptr;
            priority += GetPriority(station->gameObject().name(), topPriority);
            return station;
        }
        // The input is not there yet, so this station counts as one more link of the chain, and a
        // cooker also counts by its cooking time. The input is wanted once, whatever quantity the
        // order asked for.
        priority += GetPriority(station->gameObject().name(), topPriority) + TruncatedTime(cookingTime);
        item = input;
        allowed = 1;
    }
    return nullptr;
}

TM_ServicePoint* TM_Utilities::GetServicePoint(const TM_Order* order) {
    const TM_Customer* customer = order ? order->customer.get() : nullptr;
    const TM_OrderTarget* place = customer ? customer->OrderTarget.get() : nullptr;
    return place ? place->gameObject().getComponent<TM_ServicePoint>() : nullptr;
}

// First looks for a station for the item. If none is open, the service point is the target when
// the order can be served, or when the item is a minigame, which the walk refuses at once.
OperativeTarget* TM_Utilities::GetOperativeTarget(TM_Order* order, Item* item, int& priority, bool& topPriority) {
    if (!order) return nullptr;
    const auto& left = order->itemsLeft;
    // How many of this item the order still lacks. With two left and one in hand the walk goes on
    // for the second, and with two in hand it stops. For an item no longer left the count is 0,
    // which an operative meets even with nothing in hand.
    const int allowed = static_cast<int>(std::count_if(left.begin(), left.end(), [item](const engine::Ptr<Item>& i) { return i.get() == item; }));
    if (ItemMaker* step = GetFirstStepItemMaker(item, priority, topPriority, allowed)) {
        const auto* cooker = dynamic_cast<const ItemCooker*>(step);
        // A station chosen as a restocker has not passed the state test of the walk, so a cooker
        // is tested again here.
        if (cooker && !CookerAvailable(cooker->currentSate)) return nullptr;
        return step->getComponent<OperativeTarget>();
    }
    const TM_Operative* main = MainOperative();
    // Empty entries and services need nothing in hand. An order with nothing left passes as well,
    // and then the target is its service point.
    const bool everythingAtHand = std::all_of(left.begin(), left.end(), [&](const engine::Ptr<Item>& i) {
        return !i || IsType(i.get(), ItemType::Service) || Holds(main, i.get(), order->GetItemCount(i.get()));
    });
    if (everythingAtHand || IsType(item, ItemType::Minigame)) return GetServicePoint(order);
    return nullptr;
}

// Without a main operative the first existing item counts as missing.
Item* TM_Utilities::GetItemIsNoInventory(const std::vector<engine::Ptr<Item>>& items) {
    TM_Operative* main = MainOperative();
    for (const engine::Ptr<Item>& item : items) {
        if (item && (!main || !main->HasInventoryItem(item.get()))) return item.get();
    }
    return nullptr;
}

// The slots are numbered from 1 and the inventory from 0, so index 0 belongs to "Slot_01".
// foundItem is set even if no button is found, because PlanOrder uses it to look for another order
// that wants the item.
engine::Component* TM_Utilities::GetInventoryButtonToFree(const std::vector<engine::Ptr<Item>>& orderItems,
                                                          const TM_Operative& operative, Item*& foundItem) {
    foundItem = operative.GetFirstInventoryItemNotInList(orderItems);
    const int index = foundItem ? operative.GetItemIndexInInventory(foundItem) : -1;
    if (index < 0) return nullptr;
    const engine::GameObject* slot = engine::findObject("Slot_0" + std::to_string(index + 1));
    return slot ? slot->getComponent<engine::Button>() : nullptr;
}

engine::Component* TM_Utilities::GetOperativeTargetByPriority(TM_Order* order) {
    FramePlans& plans = Plans();
    const long frame = engine::Time::frameCount();
    if (plans.frame != frame) {
        plans.frame = frame;
        plans.targets.clear();
    }
    TM_Customer* customer = order ? order->customer.get() : nullptr;
    const auto known = plans.targets.find(order);
    // Null plans are kept too, so an order without a step is not planned again in this frame. This
    // also limits the side effects of the walk, such as the autoplay's restock visits, to one
    // planning per order and frame, as long as the order keeps its customer.
    if (known != plans.targets.end() && known->second.customer.get() == customer) return known->second.target.get();
    engine::Component* target = PlanOrder(order);
    plans.targets[order] = {customer, target};
    return target;
}

// Plans each item by itself and returns the target of the best one. Before the customer has a
// place, the items come from his current target. An order without items leads straight to the
// place, which may be null.
engine::Component* TM_Utilities::PlanOrder(TM_Order* order) {
    const TM_Customer* customer = order ? order->customer.get() : nullptr;
    if (!customer) return nullptr;
    TM_OrderTarget* place = customer->OrderTarget.get();
    std::vector<engine::Ptr<Item>> items;
    if (place) items = place->GetOrderItems();
    else if (const TM_CustomerTarget* current = customer->CurrentTarget.get()) items = current->GetOrderItems();
    if (items.empty()) return place;
    engine::Component* best = nullptr;
    // Starts below 0, so that an item with priority 0 can still become the best one.
    int bestPriority = -1;
    bool topTaken = false;
    for (const engine::Ptr<Item>& item : items) {
        int priority = 0;
        bool top = false;
        engine::Component* target = GetOperativeTarget(order, item.get(), priority, top);
        TM_Operative* operative = target ? StationOperative(dynamic_cast<OperativeTarget*>(target)) : nullptr;
        TM_Operative* main = MainOperative();
        // This item is already carried and offers no step, so the first item that is not carried
        // is planned in its stead, on the same priority and mark.
        if (!target && main && main->HasInventoryItem(item.get())) {
            if (Item* missing = GetItemIsNoInventory(items)) target = GetOperativeTarget(order, missing, priority, top);
        }
        if (!operative) operative = main;
        // The hands are full and the step has at least one station to visit, so room must be made
        // first. Something carried that is not in this order goes to another active order that
        // wants it. If there is none, its inventory button becomes the target.
        if (operative && operative->InventoryCount() >= operative->InventorySize() && priority >= 1) {
            Item* found = nullptr;
            engine::Component* button = GetInventoryButtonToFree(items, *operative, found);
            const TM_OrderManager* orders = TM_Managers::OrderManager();
            const TM_Order* holder = orders && found ? orders->FindActiveOrderContainingItem(found) : nullptr;
            if (holder && holder->customer) target = holder->customer->OrderTarget.get();
            else if (button) target = button;
        }
        // The first item with the top mark takes the lead whatever its priority. After that a
        // higher number is needed: priorities 5, then 2 with the mark, then 3 without it, end with
        // the third item.
        if (top && !topTaken) {
            topTaken = true;
            best = target;
            bestPriority = priority;
        } else if (priority > bestPriority) {
            best = target;
            bestPriority = priority;
        }
    }
    return best;
}

// A place that needs no cleaning item, or whose item the main operative carries, is itself the
// target. If the item is missing, the first step towards it is returned, or null when there is no
// such step.
engine::Component* TM_Utilities::GetFirstStepCleaningTarget(TM_OrderTarget* target) {
    if (!target || !target->IsDirty || target->IsBeingCleaned) return nullptr;
    Item* cleaning = target->CleaningItem.get();
    if (cleaning) {
        int priority = 0;
        bool top = false;
        if (ItemMaker* step = GetFirstStepItemMaker(cleaning, priority, top, 1)) return step;
    }
    TM_Operative* main = MainOperative();
    if (!cleaning || (main && main->HasInventoryItem(cleaning))) return target;
    return nullptr;
}

bool TM_Utilities::CheckIfLowestSatisfactionCustomer(const TM_Customer* customer, const TM_Customer* lowest) {
    // A strict comparison, so of equally satisfied customers the earlier one in the list stays.
    return !lowest || customer->satisfaction < lowest->satisfaction;
}

TM_Customer* TM_Utilities::GetLowestSatisfactionCustomer(const std::vector<TM_Customer*>& customers) {
    TM_Customer* lowest = nullptr;
    for (TM_Customer* customer : customers) {
        // Customers at 0 are leaving and those without a place cannot be served, so neither is
        // considered. The result can therefore be null for a list that is not empty.
        if (!customer || customer->satisfaction <= 0 || !customer->OrderTarget) continue;
        if (CheckIfLowestSatisfactionCustomer(customer, lowest)) lowest = customer;
    }
    return lowest;
}

// Objects are matched by name and not by identity, so hit may be a different object that shares
// the name. When an item is served, the customer's place is accepted as a second choice. On false,
// hit is null.
bool TM_Utilities::GetObjectIsClickable(const engine::GameObject& target, engine::GameObject*& hit, bool isServeItem,
                                        const TM_Customer* customer) {
    hit = nullptr;
    const engine::Vector3 at = target.transform().position();
    const engine::Vector2 origin{at.x, at.y};
    const std::vector<engine::RaycastHit2D> hits =
        engine::Physics2D::circleCastAll(origin, engine::Physics2D::infinity, {0, 1}, engine::Physics2D::infinity,
                                         engine::Physics2D::allLayers);
    // Serving needs somebody to serve, so without a customer a cast that met anything is refused
    // before the names are compared.
    if (isServeItem && !customer && !hits.empty()) return false;
    const engine::RaycastHit2D* found = NearestNamed(hits, origin, target.name());
    const std::string placeName = customer && customer->OrderTarget ? customer->OrderTarget->gameObject().name() : "";
    if (!found && isServeItem && !placeName.empty()) found = NearestNamed(hits, origin, placeName);
    hit = found ? &found->collider->gameObject() : nullptr;
    if (hit) {
        // One a step of the autoplay: a detail line, off the terminal.
        Root::ROOT_DebugManager::Detail("<color=orange>Autoplay: </color>Raycast hit target object or his parent " + target.name());
        return true;
    }
    Root::ROOT_DebugManager::Info("<color=orange>Autoplay: </color> <color=red> Raycast not hit target object or his parent " +
                                  target.name() + " </color>");
    return false;
}

// Reads like "Oven(Dough, Bread)". A missing input shows as a blank, so a recipe that starts a
// chain can be told apart in the warnings.
std::string TM_Utilities::HintReceipt::ToString() const {
    const Item* input = recipe ? recipe->input.get() : nullptr;
    const Item* output = recipe ? recipe->output.get() : nullptr;
    return (target ? target->name() : std::string()) + "(" + (input ? input->name() : " ") + ", " +
           (output ? output->name() : "") + ")";
}

namespace {

std::string SourceText(const TM_Utilities::HintReceipt* receipt) {
    return receipt && receipt->source ? receipt->source->ToString() : std::string();
}

// A second receipt for an output already kept: the one the hints follow, and the warnings.
void Merge(TM_Utilities::HintReceipt& incoming, TM_Utilities::HintReceipt*& kept) {
    const std::string both = incoming.ToString() + " <-> ";
    if (incoming.cooker && kept->cooker) {
        Root::ROOT_DebugManager::WarningPrompt("Remove one of concurent cooking recipes " + both + kept->ToString());
        return;
    }
    if (!incoming.cooker && !kept->cooker) {
        const bool incomingStocked = incoming.target && incoming.target->stocker;
        const bool keptStocked = kept->target && kept->target->stocker;
        if (incomingStocked && keptStocked) {
            Root::ROOT_DebugManager::WarningPrompt("Concurent cooking recipes(hint fixates on one of them) " + both +
                                                   SourceText(kept));
        } else if (incomingStocked != keptStocked) {
            // The stocked station is what the player uses, and the unstocked one refills it. So
            // the stocked receipt is kept and the other becomes its source, in whichever order
            // they arrive.
            TM_Utilities::HintReceipt* stocked = incomingStocked ? &incoming : kept;
            stocked->source = incomingStocked ? kept : &incoming;
            kept = stocked;
        } else {
            Root::ROOT_DebugManager::WarningPrompt("Remove one of concurent recipes " + both + kept->ToString());
        }
        return;
    }
    // One of each kind: the maker stays in the map and the cooker becomes its source. A maker that
    // already has a source keeps it, and the cooker is reported.
    TM_Utilities::HintReceipt* maker = incoming.cooker ? kept : &incoming;
    TM_Utilities::HintReceipt* cooker = incoming.cooker ? &incoming : kept;
    if (maker->source) {
        Root::ROOT_DebugManager::WarningPrompt("Concurent cooking recipes(hint fixates on one of them) " +
                                               cooker->ToString() + " <-> " + maker->source->ToString());
        return;
    }
    maker->source = cooker;
    kept = maker;
}

}  // namespace

TM_Utilities::ReceiptTree TM_Utilities::CreateReceiptTree() {
    ReceiptTree tree;
    const std::vector<ItemMaker*> makers = engine::findObjectsOfType<ItemMaker>();
    const std::vector<ItemCooker*> cookers = engine::findObjectsOfType<ItemCooker>();
    std::size_t count = 0;
    for (const ItemMaker* maker : makers) count += maker->Recipes().size();
    for (const ItemCooker* cooker : cookers) count += cooker->cookerRecipes.size();
    // Receipts point at each other: the storage never grows once filled.
    tree.receipts.reserve(count);
    // The receipts point at recipes owned by the stations, so the tree is usable while those
    // stations live and their recipe lists stay unchanged.
    for (ItemMaker* maker : makers) {
        for (const Recipe& recipe : maker->Recipes()) tree.receipts.push_back({maker, &recipe, 0, nullptr, nullptr});
    }
    for (ItemCooker* cooker : cookers) {
        for (const ItemCooker::CookerRecipe& recipe : cooker->cookerRecipes) {
            tree.receipts.push_back({cooker, &recipe, cooker->doneTime, cooker, nullptr});
        }
    }
    for (HintReceipt& receipt : tree.receipts) {
        const Item* output = receipt.recipe->output.get();
        if (!output) {
            Root::ROOT_DebugManager::WarningPrompt(receipt.ToString() + " output is empty. Check if ItemMaker is needed.");
            continue;
        }
        // The first receipt for an output gets the entry. A later one does not replace it by
        // itself but goes through Merge.
        auto [kept, added] = tree.byOutput.try_emplace(output, &receipt);
        if (!added) Merge(receipt, kept->second);
    }
    // A second pass, because the station that refills a stocker may come later in the list and the
    // map has to be complete. Stockers that refill by themselves, and receipts that Merge has
    // already given a source, are skipped.
    for (HintReceipt& receipt : tree.receipts) {
        const TM_Stocker* stocker = receipt.target ? receipt.target->stocker.get() : nullptr;
        if (!stocker || stocker->autoRestockType != TM_StockerAutoRestockType::None || receipt.source) continue;
        const Item* stocked = receipt.target->gameObject().getComponent<Item>();
        const auto restock = stocked ? tree.byOutput.find(stocked) : tree.byOutput.end();
        if (restock != tree.byOutput.end()) {
            receipt.source = restock->second;
        } else {
            Root::ROOT_DebugManager::ErrorPrompt("There is no way to restock " + (stocked ? stocked->name() : std::string()));
        }
    }
    return tree;
}

bool TM_Utilities::CustomerIsLeaving(const TM_Customer& customer) { return customer.satisfaction <= 0; }

// Counts satisfaction above 0 and up to the threshold, the threshold included. With a threshold of
// 30, the values 10, 25, 30 and 0 give three, which is enough.
bool TM_Utilities::CheckIfMultipleCustomersHaveLowSatisfaction(const std::vector<TM_Customer*>& customers, float threshold) {
    const auto low = std::count_if(customers.begin(), customers.end(), [threshold](const TM_Customer* c) {
        return c && c->satisfaction > 0 && c->satisfaction <= threshold;
    });
    return low >= 3;
}

// Starts with the given customer and passes on to the next least satisfied one while the present
// one needs nothing from the player. lowest, remaining and blocking are changed for the caller:
// blocking ends as the customer the target belongs to, or as null. Each pass takes one customer
// out of remaining, so the loop ends.
engine::Component* TM_Utilities::GetCustomerRequestTarget(TM_Customer*& lowest, std::vector<TM_Customer*>& remaining,
                                                          TM_Customer*& blocking) {
    using Action = TM_CustomerAction;
    while (true) {
        blocking = lowest;
        if (!lowest) return nullptr;
        const Action action = lowest->CurrentAction();
        if (action == Action::Order) {
            TM_Order* order = lowest->order.get();
            // An order that is not active yet gives no target, and the search does not go on to
            // other customers.
            return order && order->Active ? GetOperativeTargetByPriority(order) : nullptr;
        }
        if (action == Action::Checkout) {
            TM_LevelManager* level = Level();
            return level ? level->CheckoutRegister() : nullptr;
        }
        const bool placeAction = action == Action::Occupy || action == Action::Consume || action == Action::ProceedToCheckout;
        // The customer wants to act at his place but is not there, and is not just waiting for a
        // queued order. Something must be in his way, so the target is whatever clears it.
        const bool blocked = placeAction && lowest->CurrentTarget.get() != lowest->OrderTarget.get() &&
                             !lowest->IsWaitingForQueuedOrder;
        if (blocked) return BlockedCustomerTarget(*lowest, remaining, blocking);
        TM_Customer* next = GetLowestSatisfactionCustomer(remaining);
        if (!next) return nullptr;
        std::erase(remaining, next);
        lowest = next;
    }
}

// Looks for what keeps the customer from his place, in this order: his key, a dirty place, and
// then the customers sitting where he could go.
engine::Component* TM_Utilities::BlockedCustomerTarget(TM_Customer& customer, std::vector<TM_Customer*>& remaining,
                                                       TM_Customer*& blocking) {
    if (Item* key = customer.key.get()) {
        int priority = 0;
        bool top = false;
        ItemMaker* step = GetFirstStepItemMaker(key, priority, top, 1);
        const KeySetter* setter = step ? step->getComponent<KeySetter>() : nullptr;
        // The step towards the key counts here if it is a station that sets the key and its switch
        // has a slot to offer. Otherwise a dirty place that has a key is cleaned.
        if (setter && setter->variantSwitch && setter->variantSwitch->GetSlot()) return step;
        if (const TM_OrderManager* orders = TM_Managers::OrderManager()) {
            for (const engine::Ptr<TM_OrderTarget>& point : orders->orderPoints) {
                if (point && point->key && point->IsDirty) return GetFirstStepCleaningTarget(point.get());
            }
        }
    }
    std::vector<TM_Customer*> blockers;
    const TM_OrderManager* orders = TM_Managers::OrderManager();
    const auto* queue = dynamic_cast<const TM_QueueTarget*>(customer.CurrentTarget.get());
    for (TM_OrderTarget* place : orders ? orders->GetOrderTargetsByQueueTarget(queue) : std::vector<TM_OrderTarget*>{}) {
        // An empty but dirty place is the quickest to free, so it is returned before any occupant
        // is considered, even if that step turns out to be null.
        if (!place->Customer && place->IsDirty) return GetFirstStepCleaningTarget(place);
        if (TM_Customer* occupant = place->Customer.get()) {
            blockers.push_back(occupant);
            continue;
        }
        const auto* seats = dynamic_cast<const TM_OrderTargetOccupiable*>(place);
        // A place can be held by a follower while its own customer is not set. The first occupant
        // then leads to the customer he belongs to.
        const auto* follower = seats && !seats->occupants.empty() ? dynamic_cast<const Follower*>(seats->occupants.front().get()) : nullptr;
        if (follower && follower->customer) blockers.push_back(follower->customer.get());
    }
    if (remaining.empty()) return nullptr;
    // Serving the least satisfied occupant frees a place. He is taken out of remaining so that the
    // caller does not deal with him twice. If no occupant qualifies, blocking becomes null as
    // well.
    blocking = GetLowestSatisfactionCustomer(blockers);
    if (!blocking) return nullptr;
    std::erase(remaining, blocking);
    return GetOperativeTargetByPriority(blocking->order.get());
}

}  // namespace TimeManagement
