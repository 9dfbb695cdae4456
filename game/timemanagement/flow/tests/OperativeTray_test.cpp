/*
 * Checks the tray of carried items that an operative keeps, along with the ghosts, entries booked
 * for items still to come. The first group works on a single operative's own tray. The second adds
 * a level in which a helper's calls act on the main operative's tray, and the third lays the HUD's
 * slot views over that tray. Most tests call the operative directly; a few go through a station
 * visit, an item maker or the mode's event hub.
 */
#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/core/destroy.h"
#include "game/data/economy/ROOT_FlyingObject.h"
#include "game/timemanagement/flow/tests/OperativeTestSupport.h"
#include "game/timemanagement/flow/ui/InventoryView.h"
#include "game/timemanagement/flow/ui/ItemView.h"
#include "game/timemanagement/simulation/stations/ItemCooker.h"
#include "game/timemanagement/simulation/stations/TM_Stocker.h"

namespace TimeManagement {
namespace {

using testing_support::OperativeInLevelTest;
using testing_support::OperativeTest;
using testing_support::ScriptedMaker;
using testing_support::ScriptedTarget;

class OperativeTray : public OperativeTest {
protected:
    TM_Operative& anna = Operative();
    Item& bread = MakeItem("Bread");
    Item& milk = MakeItem("Milk");
    Item& cake = MakeItem("Cake");

    // Puts the items straight into the tray, as a station's output arriving unannounced.
    void Carry(std::initializer_list<Item*> items) {
        for (Item* item : items) anna.AddInventoryItem(item);
    }
    // Lists carried entries in tray order with duplicates kept. Ghosts are held in a separate list
    // and do not appear here.
    std::vector<Item*> Carried() const {
        std::vector<Item*> items;
        for (const auto& entry : anna.Inventory()) items.push_back(entry->item.get());
        return items;
    }
};

// Positions run through the carried entries first and continue into the ghosts: 0 and 1 are bread
// and milk, 2 is the booked cake, and 3 is past the end. A carried entry also reads as a ghost
// while its flying object exists.
TEST_F(OperativeTray, ItemDataListsRealEntriesThenGhostsThenNothing) {
    Carry({&bread, &milk});
    anna.Inventory()[1]->flyingItem = engine::GameObject::create("Flying").addComponent<Root::ROOT_FlyingObject>();
    anna.SetItemOnUnderRemove(0);
    anna.SetItemRemovableTimeLeft(0, 0.5f);
    anna.AddGhostItem(&cake);

    struct Expected {
        Item* item;
        bool ghost;
        bool underRemove;
        float timeLeft;
    };
    const Expected expected[] = {
        {&bread, false, true, 0.5f},
        {&milk, true, false, 0},  // still flying in
        {&cake, true, false, 0},
        {nullptr, false, false, 0},
    };
    for (int index = 0; index < 4; ++index) {
        SCOPED_TRACE(index);
        // The outputs start with values that are wrong for the empty position, so index 3 passes
        // only if all three are written even though no item is returned.
        bool ghost = true;
        bool underRemove = true;
        float timeLeft = -1;
        EXPECT_EQ(anna.GetItemData(index, ghost, underRemove, timeLeft), expected[index].item);
        EXPECT_EQ(ghost, expected[index].ghost);
        EXPECT_EQ(underRemove, expected[index].underRemove);
        EXPECT_EQ(timeLeft, expected[index].timeLeft);
    }
}

TEST_F(OperativeTray, ArrivedFlyingObjectMakesTheEntryReal) {
    Carry({&bread});
    auto& flying = *engine::GameObject::create("Flying").addComponent<Root::ROOT_FlyingObject>();
    anna.Inventory()[0]->flyingItem = &flying;
    // The entry's flyingItem is not reset by hand; destroying the flying object is enough for the
    // entry to count as real.
    engine::destroy(flying);
    bool ghost = true;
    bool underRemove = false;
    float timeLeft = 0;
    anna.GetItemData(0, ghost, underRemove, timeLeft);
    EXPECT_FALSE(ghost);
}

// Each check with true marks one matching entry as taken, so two breads satisfy two checks and the
// third fails. The marks last until RefreshBusyItems clears them, so a new round of checks has to
// begin with that call.
TEST_F(OperativeTray, DuplicateAwareChecksNeedOneCarriedItemEach) {
    Carry({&bread, &bread});
    EXPECT_TRUE(anna.HasInventoryItem(&bread, true));
    EXPECT_TRUE(anna.HasInventoryItem(&bread, true));
    EXPECT_FALSE(anna.HasInventoryItem(&bread, true));
    EXPECT_TRUE(anna.HasInventoryItem(&bread)) << "a plain check ignores the marks";
    anna.RefreshBusyItems();
    EXPECT_TRUE(anna.HasInventoryItem(&bread, true));
}

TEST_F(OperativeTray, CountsAndPositionsOfCarriedItems) {
    Carry({&bread, &milk, &bread});
    EXPECT_EQ(anna.InventoryCount(), 3);
    EXPECT_EQ(anna.GetItemCount(&bread), 2);
    EXPECT_EQ(anna.GetItemCount(&cake), 0);
    EXPECT_EQ(anna.GetItemIndexInInventory(&milk), 1);
    EXPECT_EQ(anna.GetItemIndexInInventory(&cake), -1);
    EXPECT_EQ(anna.GetItemIndexInInventory(nullptr), -1);
}

// The result is not always a carried item. When the list covers the whole tray, its own first
// entry comes back, here the cake that nobody carries. Null is returned only once both the tray
// and the list are empty.
TEST_F(OperativeTray, FirstCarriedItemNotInAList) {
    Carry({&bread, &milk});
    EXPECT_EQ(anna.GetFirstInventoryItemNotInList({&bread}), &milk);
    EXPECT_EQ(anna.GetFirstIndexOfInventoryItemNotInList({&bread}), 1);
    // Everything carried is listed: the list's first item.
    EXPECT_EQ(anna.GetFirstInventoryItemNotInList({&cake, &bread, &milk}), &cake);
    EXPECT_EQ(anna.GetFirstInventoryItemNotInList({}), &bread);
    anna.RemoveInventoryItem(&bread);
    anna.RemoveInventoryItem(&milk);
    EXPECT_EQ(anna.GetFirstInventoryItemNotInList({}), nullptr);
}

// Slot numbers must keep matching positions. After the first bread leaves, milk moves from 1 to 0
// and the second bread from 2 to 1. Removing an item that is not carried changes nothing.
TEST_F(OperativeTray, RemovingByItemTakesTheFirstAndRenumbers) {
    Carry({&bread, &milk, &bread});
    anna.RemoveInventoryItem(&bread);
    EXPECT_EQ(Carried(), (std::vector<Item*>{&milk, &bread}));
    EXPECT_EQ(anna.Inventory()[0]->_inventorySlotNumber, 0);
    EXPECT_EQ(anna.Inventory()[1]->_inventorySlotNumber, 1);
    anna.RemoveInventoryItem(&cake);
    EXPECT_EQ(anna.InventoryCount(), 2);
}

// With a position given, naming the right item is not enough: the entry there must already be
// marked as under removal. Position 5, past the end of the tray, is ignored.
TEST_F(OperativeTray, RemovingByPositionOnlyTakesAnEntryUnderRemoval) {
    Carry({&bread, &milk});
    anna.RemoveInventoryItem(&milk, 1);
    EXPECT_EQ(anna.InventoryCount(), 2) << "not under removal";
    anna.RemoveInventoryItem(&milk, 5);
    EXPECT_EQ(anna.InventoryCount(), 2);

    anna.SetItemOnUnderRemove(1);
    anna.RemoveInventoryItem(&milk, 1);
    EXPECT_EQ(Carried(), std::vector<Item*>{&bread});
}

TEST_F(OperativeTray, CountdownOfAMissingSlotIsReported) {
    Carry({&bread});
    engine::LogCapture log;
    anna.SetItemRemovableTimeLeft(3, 0.25f);
    EXPECT_TRUE(log.contains("Slot on number - 3 not found."));
    EXPECT_EQ(anna.Inventory()[0]->timeLeftToRemove, 0);
}

TEST_F(OperativeTray, SizeOutsideTheTrayIsReportedAndClamped) {
    struct Case {
        int asked;
        int stored;
        bool reported;
    };
    // Sizes from 0 to 7 are accepted, both ends included. Outside that range the nearest bound is
    // stored and a report is logged: 9 becomes 7 and -1 becomes 0.
    const Case cases[] = {{3, 3, false}, {0, 0, false}, {7, 7, false}, {9, 7, true}, {-1, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asked);
        // A fresh capture for each case keeps an earlier report from counting for a later size.
        engine::LogCapture log;
        anna.SetInventorySize(c.asked);
        EXPECT_EQ(anna.InventorySize(), c.stored);
        EXPECT_EQ(log.contains("INVENTORY bad inventory size"), c.reported);
    }
}

TEST_F(OperativeTray, ExpectedItemTurnsItsGhostIntoTheCarriedEntry) {
    ScriptedTarget& counter = Target("Counter", "B");
    auto& maker = *counter.gameObject().addComponent<ScriptedMaker>();
    // The recipe has no input and yields bread, so the visit to the counter books a bread ghost
    // for the tray.
    maker.scheduled = ItemMaker::Recipe{nullptr, &bread};
    auto& flying = *engine::GameObject::create("Flying").addComponent<Root::ROOT_FlyingObject>();
    counter.onArrival = [this, &flying] {
        // The picture has to be set while the ghost still exists, because adding the item uses the
        // ghost up and carries its picture over to the new entry.
        anna.SetFlyingItem(&bread, &flying);
        anna.AddInventoryItem(&bread);
    };
    anna.AddTarget(&counter);
    engine::LogCapture log;
    // One step is enough to arrive, as the walker has no mover. The counter keeps its finish
    // callback, so the bread is already carried while the work is still open.
    Step(anna);

    ASSERT_EQ(Carried(), std::vector<Item*>{&bread});
    EXPECT_EQ(anna.Inventory()[0]->flyingItem.get(), &flying) << "the ghost's flying picture stays with it";
    EXPECT_TRUE(anna.InventoryGhosts().empty());
    EXPECT_FALSE(log.contains("GHOST"));
}

// The arriving bread does not use up the cake's booking: the mismatch is logged, the bread is
// carried, and the cake ghost stays.
TEST_F(OperativeTray, UnexpectedItemIsLoggedAndStillCarried) {
    anna.AddGhostItem(&cake);
    engine::LogCapture log;
    Carry({&bread});
    EXPECT_TRUE(log.contains("GHOST sth unexpected happened, why I get not expected item?"));
    EXPECT_EQ(Carried(), std::vector<Item*>{&bread});
    EXPECT_EQ(anna.GetLastGhost(), &cake);
}

// The first call claims the carried bread and the second finds nothing unclaimed. Two recipes
// planned in a row therefore cannot both count on the same item.
TEST_F(OperativeTray, OneCarriedItemFeedsOnlyOneScheduledRecipe) {
    Carry({&bread});
    EXPECT_TRUE(anna.TryUseGhostItem(&bread));
    EXPECT_FALSE(anna.TryUseGhostItem(&bread));
    // A booked ghost can be claimed too, once.
    anna.AddGhostItem(&bread);
    EXPECT_TRUE(anna.TryUseGhostItem(&bread));
    EXPECT_FALSE(anna.TryUseGhostItem(&bread));
}

// The failure undoes planning only: the claim on the bread is lifted and the cake ghost goes,
// while the bread itself stays in the tray.
TEST_F(OperativeTray, FailedVisitReleasesClaimsAndDropsGhosts) {
    Carry({&bread});
    anna.AddGhostItem(&cake);
    anna.TryUseGhostItem(&bread);
    anna.EventFailed(false);
    EXPECT_FALSE(anna.Inventory()[0]->used);
    EXPECT_TRUE(anna.InventoryGhosts().empty());
}

TEST_F(OperativeTray, ItemsFromAListAreFoundCarriedOrBooked) {
    EXPECT_FALSE(anna.HasItemFromList({&bread, &milk}));
    anna.AddGhostItem(&milk);
    EXPECT_TRUE(anna.HasItemFromList({&bread, &milk}));
    EXPECT_TRUE(anna.HasInventoryGhostItem(&milk));
    EXPECT_FALSE(anna.HasInventoryGhostItem(&bread));
    Carry({&bread});
    EXPECT_TRUE(anna.HasItemFromList({&bread}));
}

// An exact match wins even when it is not the newest ghost. Cake was never booked, so the last
// ghost, milk, is returned; with no ghosts at all the answer is null.
TEST_F(OperativeTray, ProperGhostIsTheRecipeInputsElseTheLast) {
    EXPECT_EQ(anna.GetProperInventoryGhost(&bread), nullptr);
    anna.AddGhostItem(&bread);
    anna.AddGhostItem(&milk);
    EXPECT_EQ(anna.GetProperInventoryGhost(&bread)->item.get(), &bread);
    EXPECT_EQ(anna.GetProperInventoryGhost(&cake)->item.get(), &milk);
}

// With two equal ghosts the picture goes to the later one, which leaves the earlier booking
// untouched.
TEST_F(OperativeTray, FlyingPictureGoesToTheLastGhostHoldingTheItem) {
    anna.AddGhostItem(&bread);
    anna.AddGhostItem(&bread);
    auto& flying = *engine::GameObject::create("Flying").addComponent<Root::ROOT_FlyingObject>();
    anna.SetFlyingItem(&bread, &flying);
    EXPECT_FALSE(anna.InventoryGhosts()[0]->flyingItem);
    EXPECT_EQ(anna.InventoryGhosts()[1]->flyingItem.get(), &flying);
}

TEST_F(OperativeTray, FinishedCompoundTakesOneFromEachCountedSupplyOfItsIngredients) {
    struct Supply {
        Item* item;
        TM_Stocker* stocker;
    };
    // Builds an ingredient that is its own supply: the maker and a stocker holding 3 sit on the
    // item's own object.
    auto supply = [this](const std::string& name, TM_StockerAutoRestockType type) {
        Item& item = MakeItem(name);
        item.gameObject().addComponent<ItemMaker>();
        auto* stocker = item.gameObject().addComponent<TM_Stocker>();
        stocker->autoRestockType = type;
        stocker->SetCounter(3);
        return Supply{&item, stocker};
    };
    const Supply cheese = supply("Cheese", TM_StockerAutoRestockType::None);
    const Supply sauce = supply("Sauce", TM_StockerAutoRestockType::Destock);
    TM_Operative::Compound& compound = anna.CurrentCompound();
    compound.StartCompound();
    compound.AddIngredient(cheese.item);
    compound.AddIngredient(sauce.item);
    compound.AddIngredient(&bread);  // not a supply

    // Stock is taken before the compound is finished, since finishing empties the ingredient list.
    // Cheese drops from 3 to 2, sauce stays at 3, and bread has no stocker to change.
    compound.DecrementStockers();
    EXPECT_EQ(cheese.stocker->Count(), 2);
    EXPECT_EQ(sauce.stocker->Count(), 3) << "a destocking supply keeps its count";
    compound.FinishCompound();
    EXPECT_FALSE(compound.CompoundInProcess);
    EXPECT_TRUE(compound._compoundIngredients.empty());
}

// Both operatives sit in the level's slots for their roles, which is what lets a helper's tray
// calls reach the main operative.
class SharedTray : public OperativeInLevelTest {
protected:
    TM_Operative& anna = Hired("Anna", TM_OperativeRole::Main);
    TM_Operative& bob = Hired("Bob", TM_OperativeRole::Helper1);
    Item& bread = MakeItem("Bread");
    Item& milk = MakeItem("Milk");
};

TEST_F(SharedTray, HelpersPickUpIntoTheMainTray) {
    std::vector<std::pair<TM_Operative*, Item*>> picked;
    // The event names the operative whose tray received the item, so Bob's pick-up is reported as
    // Anna's.
    const engine::Subscription itemPicked = hub.ItemPicked.subscribe([&](TM_Operative* o, Item* i) { picked.emplace_back(o, i); });
    anna.SetInventorySize(3);

    bob.AddInventoryItem(&bread);
    EXPECT_EQ(anna.InventoryCount(), 1);
    EXPECT_EQ(bob.InventoryCount(), 0) << "the helper's own list stays empty";
    EXPECT_EQ(picked, (std::vector<std::pair<TM_Operative*, Item*>>{{&anna, &bread}}));
    EXPECT_TRUE(bob.HasInventoryItem(&bread));
    EXPECT_EQ(bob.GetItemCount(&bread), 1);
    EXPECT_EQ(bob.GetItemIndexInInventory(&bread), 0);
}

// Three breads fit beside the milk ghost because only carried entries count towards the size of 3.
// The next item is dropped, and the milk that is merely booked does not pass as carried.
TEST_F(SharedTray, FullMainTrayRefusesAHelpersFourthItemButNotGhosts) {
    anna.SetInventorySize(3);
    anna.AddGhostItem(&milk);
    for (int i = 0; i < 3; ++i) bob.AddInventoryItem(&bread);
    EXPECT_EQ(anna.InventoryCount(), 3) << "ghosts take no room";
    bob.AddInventoryItem(&milk);
    EXPECT_EQ(anna.InventoryCount(), 3);
    EXPECT_FALSE(anna.HasInventoryItem(&milk));
}

// Position 0 holds the bread, yet the milk at position 1 is the one removed.
TEST_F(SharedTray, HelperRemovesFromTheMainTrayByItem) {
    anna.SetInventorySize(3);
    anna.AddInventoryItem(&bread);
    anna.AddInventoryItem(&milk);
    // A helper ignores the position: no entry needs to be under removal.
    bob.RemoveInventoryItem(&milk, 0);
    EXPECT_EQ(anna.InventoryCount(), 1);
    EXPECT_TRUE(anna.HasInventoryItem(&bread));
}

// A booking alone counts as on its way when no cooker produces the item. Once one of the level's
// cookers has it as output, the cooker's state decides.
TEST_F(SharedTray, BookedItemIsOnItsWayUnlessItsCookerIsStillCooking) {
    const std::pair<ItemCookerState, bool> cases[] = {
        {ItemCookerState::Idle, false},
        {ItemCookerState::Cooking, false},
        {ItemCookerState::Done, true},
        {ItemCookerState::BeforeBurned, true},
    };
    EXPECT_FALSE(anna.IsGettingItem(&bread)) << "nothing booked";
    anna.AddGhostItem(&bread);
    EXPECT_TRUE(anna.IsGettingItem(&bread)) << "no cooker makes it";

    auto& oven = *engine::GameObject::create("Oven").addComponent<ItemCooker>();
    ItemCooker::CookerRecipe baking;
    baking.output = &bread;
    oven.cookerRecipes = {baking};
    // The oven matters only after it is listed in the level; its state is then set directly, with
    // no cooking time run.
    level.itemCookers = {&oven};
    for (const auto& [state, getting] : cases) {
        SCOPED_TRACE(static_cast<int>(state));
        oven.currentSate = state;
        EXPECT_EQ(anna.IsGettingItem(&bread), getting);
    }
}

// A recipe without input needs a free slot, while one that consumes a carried item frees its own:
// 3 - 1 + 1 = 3.
TEST_F(SharedTray, FullTrayRefusesADispenserButTakesAnExchange) {
    Item& cake = MakeItem("Cake");
    int fullReports = 0;
    const engine::Subscription inventoryFull = hub.InventoryFull.subscribe([&] { ++fullReports; });
    anna.SetInventorySize(3);
    for (Item* item : {&bread, &bread, &milk}) anna.AddInventoryItem(item);
    auto& dispenser = *engine::GameObject::create("Dispenser").addComponent<ItemMaker>();
    dispenser.recipes = {{nullptr, &cake}};
    auto& oven = *engine::GameObject::create("Oven").addComponent<ItemMaker>();
    oven.recipes = {{&milk, &cake}};

    // The refusal is settled at the start, where the full tray is reported once. Ending the action
    // afterwards must neither hand over the cake nor report again.
    dispenser.OnActionStart(&anna, {}, {});
    EXPECT_FALSE(dispenser.PredictSuccess());
    EXPECT_EQ(fullReports, 1);
    dispenser.OnActionEnd(&anna);
    EXPECT_EQ(anna.InventoryCount(), 3);
    EXPECT_FALSE(anna.HasInventoryItem(&cake));

    // The milk's slot takes the cake.
    oven.OnActionStart(&anna, {}, {});
    EXPECT_TRUE(oven.PredictSuccess());
    oven.OnActionEnd(&anna);
    EXPECT_EQ(anna.InventoryCount(), 3);
    EXPECT_TRUE(anna.HasInventoryItem(&cake));
    EXPECT_FALSE(anna.HasInventoryItem(&milk));
    EXPECT_EQ(fullReports, 1);
}

// The HUD's tray of five slots over the main operative's tray.
class TrayView : public SharedTray {
protected:
    InventoryView& view = *engine::GameObject::create("Inventory").addComponent<InventoryView>();
    Item& cake = MakeItem("Cake");

    // Five views are more than the size of 3 used in the tests, so some slots are left over to be
    // hidden.
    TrayView() {
        for (int i = 0; i < 5; ++i) {
            auto* slot = engine::GameObject::create("Slot" + std::to_string(i)).addComponent<ItemView>();
            view.itemViews.emplace_back(slot);
        }
    }
    ItemView* Slot(int index) const { return view.itemViews[index].get(); }
};

// The view registers itself as the current one on creation, but its lookups return null until a
// tray size has been set.
TEST_F(TrayView, AnswersNothingBeforeItKnowsAnOperative) {
    EXPECT_EQ(InventoryView::Current(), &view);
    EXPECT_EQ(view.GetFreeSlotForItem(&bread), nullptr);
    EXPECT_EQ(view.GetSlotWithItem(&bread), nullptr);
    EXPECT_EQ(view.GetItemViewIsRemovingItem(), nullptr);
}

TEST_F(TrayView, SettingTheTraySizeShowsThatManySlots) {
    // Setting the size on the operative also activates the view; slots 0 to 2 are shown, 3 and 4
    // hidden.
    anna.SetInventorySize(3);
    EXPECT_TRUE(view.Activated());
    EXPECT_EQ(view.InventorySize(), 3);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Slot(i)->gameObject().activeSelf(), i < 3) << i;
}

TEST_F(TrayView, FreeSlotIsTheFirstEmptyOrTheOneWaitingForThatItem) {
    anna.SetInventorySize(3);
    anna.AddInventoryItem(&bread);
    anna.AddGhostItem(&milk);
    // Slot 0 bread, slot 1 waits for milk, slot 2 empty.
    EXPECT_EQ(view.GetFreeSlotForItem(&milk), Slot(1));
    EXPECT_EQ(view.GetFreeSlotForItem(&cake), Slot(2));
    EXPECT_EQ(view.GetSlotWithItem(&milk), Slot(1));
    EXPECT_EQ(view.GetSlotWithItem(&bread), Slot(0));

    anna.RemoveInventoryItem(&bread);
    EXPECT_EQ(view.GetFreeSlotForItem(&milk), Slot(0)) << "the booked milk moves up to slot 0";
    // Bread and cake are carried and milk is still booked, so 2 + 1 = 3 slots are taken. A ghost
    // occupies a slot in the view even though it takes no room in the tray.
    anna.AddInventoryItem(&bread);
    anna.AddInventoryItem(&cake);
    EXPECT_EQ(view.GetFreeSlotForItem(&bread), nullptr) << "full";
}

TEST_F(TrayView, ForcedRemovalWastesTheSlotsItem) {
    std::vector<Item*> wasted;
    const engine::Subscription itemWasted = hub.ItemWasted.subscribe([&](Item* item) { wasted.push_back(item); });
    anna.SetInventorySize(3);
    anna.AddInventoryItem(&bread);
    anna.AddInventoryItem(&milk);
    anna.SetItemOnUnderRemove(1);
    loop.tick(kFrame);

    // No countdown was set for the entry; the forced call removes it at once, and the hub reports
    // the milk as wasted exactly once.
    Slot(1)->ForceRemoveItem();
    EXPECT_EQ(wasted, std::vector<Item*>{&milk});
    EXPECT_FALSE(anna.HasInventoryItem(&milk));
    EXPECT_TRUE(anna.HasInventoryItem(&bread));
}

}  // namespace
}  // namespace TimeManagement
