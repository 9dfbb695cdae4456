/*
 * Checks how the game decides what should be done next: which station to visit first for an item,
 * which tray slot to free, which customer is worst off and what a click reaches. The fixture
 * collects stations as a test makes them, and Catalogue() then hands them to the level, so it has
 * to come after the last station and before the first lookup of a step. Most answers come from
 * TM_Utilities. The hint test goes on to the player controller, which turns active orders into
 * target priorities. The last test builds the receipt tree and reads both the tree and the log.
 */
#include "game/timemanagement/flow/level/TM_LevelManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/colliders2d.h"
#include "engine/ui/button.h"
#include "game/core/util/CONSTANTS.h"
#include "game/timemanagement/flow/hub/TM_PlayerController.h"
#include "game/timemanagement/simulation/customers/TM_OrderManager.h"
#include "game/timemanagement/flow/timeline/TM_Utilities.h"
#include "game/timemanagement/simulation/customers/TM_Order.h"
#include "game/timemanagement/simulation/targets/TM_OrderTargetSimple.h"
#include "game/ui/hints/ROOT_HintManager.h"
#include "game/timemanagement/simulation/customers/TM_Customer.h"
#include "game/timemanagement/simulation/operatives/TM_Operative.h"
#include "game/timemanagement/simulation/stations/Item.h"
#include "game/timemanagement/simulation/stations/ItemCatalogue.h"
#include "game/timemanagement/simulation/stations/ItemCooker.h"
#include "game/timemanagement/simulation/stations/TM_Stocker.h"
#include "game/timemanagement/simulation/targets/TM_OrderTarget.h"
#include "game/timemanagement/flow/tests/OperativeTestSupport.h"

namespace TimeManagement {
namespace {

using testing_support::ScriptedTarget;

// A level's stations on the line, each on the object of its work place, and the main operative.
class PlanningTest : public testing_support::OperativeInLevelTest {
protected:
    PlanningTest() { Root::CONSTANTS::SetIF_DEBUG_MODE(true); }

    // Makes a station of type T on the object of its work target and remembers it for Catalogue().
    // Cookers pass through here too, so the stations list holds both kinds.
    template <class T = ItemMaker>
    T& Station(const std::string& name, std::vector<ItemMaker::Recipe> recipes) {
        // Each station gets its target at the same node, so the order in which stations are chosen
        // cannot come from their distance.
        ScriptedTarget& target = Target(name, "B");
        T& station = *target.gameObject().addComponent<T>();
        station.operativeTarget = &target;
        station.recipes = std::move(recipes);
        stations.emplace_back(&station);
        return station;
    }
    ItemCooker& Cooker(const std::string& name, Item& input, Item& output, float rawTime) {
        // The plain recipes stay empty because a cooker keeps its input and output in
        // cookerRecipes. It ends up in both lists: Station() adds it to stations, and the end of
        // this method adds it to cookers.
        ItemCooker& cooker = Station<ItemCooker>(name, {});
        ItemCooker::CookerRecipe recipe;
        recipe.input = &input;
        recipe.output = &output;
        cooker.cookerRecipes.push_back(recipe);
        cooker.rawTime = rawTime;
        cookers.emplace_back(&cooker);
        return cooker;
    }
    // The level's catalogue of every station made so far.
    void Catalogue() {
        // The level gets a copy of the list, so a station made after this call is missing from it
        // until Catalogue() is called again.
        level.itemMakers = stations;
        level.itemCatalogue = std::make_unique<ItemCatalogue>(stations, cookers);
    }
    // The priority and the top flag come back through the references, so a test that checks them
    // starts from 0 and false.
    ItemMaker* FirstStep(Item& item, int& priority, bool& top) {
        return TM_Utilities::GetFirstStepItemMaker(&item, priority, top, 1);
    }

    TM_Operative& anna = Hired("Anna", TM_OperativeRole::Main);
    std::vector<engine::Ptr<ItemMaker>> stations;
    std::vector<engine::Ptr<ItemCooker>> cookers;
    Item& dough = MakeItem("Dough");
    Item& pie = MakeItem("Pie");
    Item& coffee = MakeItem("Coffee");
};

TEST_F(PlanningTest, AnUnvisitedDispenserIsTheFirstStepAtTopPriority) {
    // A recipe with a null input needs nothing brought to it, so the walk ends at this station
    // after one step with a priority of 1.
    ItemMaker& machine = Station("CoffeeMachine", {{nullptr, &coffee}});
    Catalogue();
    int priority = 0;
    bool top = false;
    EXPECT_EQ(FirstStep(coffee, priority, top), &machine);
    EXPECT_EQ(priority, 1);
    EXPECT_TRUE(top);
}

TEST_F(PlanningTest, TheWalkGoesBackToTheInputsMakerCountingStepsAndRawTimes) {
    ItemMaker& shelf = Station("DoughShelf", {{nullptr, &dough}});
    // The fraction of the raw time is dropped: 4.7 counts as 4, so the total is 6 and not 6.7 or
    // 7.
    Cooker("Oven", dough, pie, 4.7f);
    Catalogue();
    int priority = 0;
    bool top = false;
    EXPECT_EQ(FirstStep(pie, priority, top), &shelf);
    EXPECT_EQ(priority, 1 + 4 + 1) << "one step through the oven with its 4 s raw time, one at the shelf";
}

TEST_F(PlanningTest, ACookerIsChosenByItsState) {
    // Without this shelf a null result could simply mean that nobody makes dough. With it, null
    // shows that the oven's state stopped the walk.
    Station("DoughShelf", {{nullptr, &dough}});
    ItemCooker& oven = Cooker("Oven", dough, pie, 3);
    Catalogue();
    struct Case {
        ItemCookerState state;
        bool oven;
        int priority;
    };
    // A finished oven is itself the next step, with a priority of 50, and the walk does not go on
    // to the dough. While it is cooking or burned there is no step at all and the priority stays
    // 0.
    for (const Case c : {Case{ItemCookerState::Done, true, 50}, Case{ItemCookerState::Cooking, false, 0},
                         Case{ItemCookerState::Burned, false, 0}}) {
        SCOPED_TRACE(static_cast<int>(c.state));
        oven.currentSate = c.state;
        int priority = 0;
        bool top = false;
        EXPECT_EQ(FirstStep(pie, priority, top), c.oven ? &oven : nullptr);
        EXPECT_EQ(priority, c.priority);
    }
}

TEST_F(PlanningTest, AnEmptyStockerSendsTheWorkerToTheMakerThatRestocksIt) {
    // The item the basket hands out is a component on the basket's own object, which exists only
    // once Station() has made it. The recipe given here therefore lasts only until the real one is
    // assigned below.
    ItemMaker& basket = Station("BreadBasket", {{nullptr, &pie}});
    basket.gameObject().addComponent<Item>();
    Item& stocked = *basket.gameObject().getComponent<Item>();
    // The stations list points at the basket and does not copy it, so the changed recipe is what
    // the catalogue sees, provided Catalogue() runs afterwards.
    basket.recipes = {{nullptr, &stocked}};
    TM_Stocker& stock = *basket.gameObject().addComponent<TM_Stocker>();
    basket.stocker = &stock;
    ItemMaker& bakery = Station("Bakery", {{nullptr, &stocked}});
    Catalogue();
    // A stocker that has just been added already asks for a restock. If it did not, the lookup
    // below would not test the empty case, so the test stops here.
    ASSERT_TRUE(TM_Utilities::RequireRestock(&basket));
    int priority = 0;
    bool top = false;
    EXPECT_EQ(TM_Utilities::GetFirstStepItemMaker(&stocked, priority, top, 1), &bakery);
}

TEST_F(PlanningTest, ACyclicRecipeChainEndsAndAMissingMakerIsReportedOnce) {
    // The two recipes feed each other: pie comes from the press, which needs dough, which comes
    // from the mixer, which needs pie. The walk has to notice this and return null instead of
    // going round for ever.
    Station("Mixer", {{&pie, &dough}});
    Station("Press", {{&dough, &pie}});
    Catalogue();
    int priority = 0;
    bool top = false;
    EXPECT_EQ(FirstStep(pie, priority, top), nullptr);

    Item& unmade = MakeItem("Unmade cocoa of the planning test");
    // The capture starts after the cyclic lookup, so only the three lookups of the unmade item are
    // counted. They produce one error between them.
    engine::LogCapture log;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(FirstStep(unmade, priority, top), nullptr);
    EXPECT_EQ(log.count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log.contains("Ordered item Unmade cocoa of the planning test has no ItemMaker"));
}

TEST_F(PlanningTest, AFullTrayPointsAtTheSlotOfAnItemNoOrderNeeds) {
    anna.SetInventorySize(3);
    anna.AddInventoryItem(&dough);
    anna.AddInventoryItem(&coffee);
    anna.AddInventoryItem(&pie);
    // The slot button is found by its object's name, counted from 01. Pie was added third and is
    // the one item not on the needed list, so its button is the one on Slot_03.
    engine::GameObject& slot = engine::GameObject::create("Slot_03");
    engine::Button& button = *slot.addComponent<engine::Button>();
    Item* found = nullptr;
    EXPECT_EQ(TM_Utilities::GetInventoryButtonToFree({&dough, &coffee}, anna, found), &button);
    EXPECT_EQ(found, &pie);
}

TEST_F(PlanningTest, TheWorstOffCustomerIsTheFirstOfTheLowestStillWaiting) {
    TM_OrderTarget& table = *engine::GameObject::create("Table").addComponent<TM_OrderTarget>();
    std::vector<TM_Customer*> customers;
    // The customer at 0 has the lowest value but is passed over as no longer waiting. Two share
    // 1.5, and the earlier of them, at index 1, is the answer.
    for (const float satisfaction : {3.0f, 1.5f, 1.5f, 0.0f}) {
        TM_Customer& customer = *engine::GameObject::create("Guest").addComponent<TM_Customer>();
        customer.satisfaction = satisfaction;
        customer.OrderTarget = &table;
        customers.push_back(&customer);
    }
    EXPECT_EQ(TM_Utilities::GetLowestSatisfactionCustomer(customers), customers[1]);

    struct Case {
        int atOne;
        bool multiple;
    };
    // Three customers at 1 count as several, two do not. With atOne at 2 the values are 1, 1, 4
    // and the untouched 0 of the fourth customer, and the answer is false.
    for (const Case c : {Case{3, true}, Case{2, false}}) {
        for (int i = 0; i < 3; ++i) customers[i]->satisfaction = i < c.atOne ? 1.f : 4.f;
        EXPECT_EQ(TM_Utilities::CheckIfMultipleCustomersHaveLowSatisfaction(customers, 1), c.multiple) << c.atOne;
    }
}

TEST_F(PlanningTest, AClickReachesAnObjectWhenACastFromItsPlaceMeetsIt) {
    engine::GameObject& basket = engine::GameObject::create("Basket");
    basket.addComponent<engine::BoxCollider2D>();
    engine::GameObject& table = engine::GameObject::create("Table");
    table.transform().setPosition({3, 0, 0});
    table.addComponent<engine::BoxCollider2D>();
    // The pointer starts on the wrong object, so the check below proves that the call replaces it.
    engine::GameObject* hit = &table;
    EXPECT_TRUE(TM_Utilities::GetObjectIsClickable(basket, hit, false, nullptr));
    EXPECT_EQ(hit, &basket);

    EXPECT_FALSE(TM_Utilities::GetObjectIsClickable(basket, hit, true, nullptr)) << "serving needs a customer";
    EXPECT_EQ(hit, nullptr);

    // The shelf has no collider and is left at the same default place as the basket. A cast from
    // there can meet the basket but not the shelf, so the answer is no and the hit is cleared.
    engine::GameObject& away = engine::GameObject::create("Shelf");
    EXPECT_FALSE(TM_Utilities::GetObjectIsClickable(away, hit, false, nullptr));
    EXPECT_EQ(hit, nullptr);
}

TEST_F(PlanningTest, HintPrioritiesLetANeededTargetNearThePointerBeatTheOneUnderIt) {
    ItemMaker& machine = Station("CoffeeMachine", {{nullptr, &coffee}});
    Catalogue();
    engine::GameObject& services = engine::GameObject::create("Services");
    services.addComponent<Root::ROOT_HintManager>()->Initialized = true;
    TM_OrderManager& orders = *services.addComponent<TM_OrderManager>();
    // This order is put on the board by hand, without a customer, so the test itself has to make
    // it active and fill in the items left.
    TM_Order order;
    order.Active = true;
    order.itemsLeft = {&coffee};
    orders.orders.emplace_back(&order);

    TM_PlayerController controller;
    // The active order's one missing item leads to one target, the coffee machine, at top
    // priority. GetBestTarget below relies on these priorities, so they have to be prepared first.
    controller.PrepareHintPriorities();
    ASSERT_TRUE(controller.OperativeTargetPriorities());
    ASSERT_EQ(controller.OperativeTargetPriorities()->size(), 1u);
    EXPECT_TRUE(controller.OperativeTargetPriorities()->begin()->second.TopPriority);

    machine.gameObject().transform().setPosition({0.2f, 0, 0});
    auto& needed = *machine.gameObject().addComponent<engine::BoxCollider2D>();
    // A collider of zero size, 0.2 away from the pointer, cannot lie under it. The machine
    // therefore wins because it is needed, against the counter that the pointer is really on.
    needed.setSize({0, 0});
    auto& under = *engine::GameObject::create("Counter").addComponent<engine::BoxCollider2D>();
    const std::vector<engine::Collider2D*> colliders{&under, &needed};
    EXPECT_EQ(controller.GetBestTarget({0, 0}, colliders), &needed);

    engine::GameObject& spot = engine::GameObject::create("Spot");
    spot.transform().setPosition({9, 9, 0});
    // A forced target wins even from (9, 9) with the pointer at (0, 0). Distance still rules out
    // an ordinary one: the counter is not picked from (5, 5).
    spot.addComponent<TM_OrderTargetSimple>()->forceClickPriority = true;
    auto& forced = *spot.addComponent<engine::BoxCollider2D>();
    const std::vector<engine::Collider2D*> withForced{&under, &needed, &forced};
    EXPECT_EQ(controller.GetBestTarget({0, 0}, withForced), &forced);
    EXPECT_EQ(controller.GetBestTarget({5, 5}, std::vector<engine::Collider2D*>{&under}), nullptr) << "too far";
}

TEST_F(PlanningTest, TheReceiptTreeFollowsTheStockedRecipeAndReportsWhatCannotBeRestocked) {
    // The mode is held in a named variable so that it lasts until the end of the test; an unnamed
    // temporary would be gone after this statement.
    const testing_support::ConnectedMode mode;
    Station("Counter", {{nullptr, &coffee}});
    // Both the counter and the shelf make coffee, but the shelf has a stocker. The tree keeps the
    // shelf for coffee and makes the counter its source instead of reporting two rival recipes.
    ItemMaker& shelf = Station("Shelf", {{nullptr, &coffee}});
    TM_Stocker& stock = *shelf.gameObject().addComponent<TM_Stocker>();
    shelf.stocker = &stock;
    shelf.gameObject().addComponent<Item>();
    // The pantry has a stocker too, but no other station supplies it, which leads to the message
    // that it cannot be restocked.
    ItemMaker& pantry = Station("Pantry", {{nullptr, &dough}});
    pantry.stocker = pantry.gameObject().addComponent<TM_Stocker>();
    const Item& stored = *pantry.gameObject().addComponent<Item>();
    // The blender and the mixer both make pie and neither has a stocker, so the tree has no reason
    // to prefer one and logs them as concurrent.
    Station("Blender", {{nullptr, &pie}});
    Station("Mixer", {{nullptr, &pie}});
    Station("Empty", {{&dough, nullptr}});

    engine::LogCapture log;
    const TM_Utilities::ReceiptTree tree = TM_Utilities::CreateReceiptTree();
    // at() throws when coffee has no entry, so a missing recipe fails the test here and is not
    // read as a null pointer.
    const TM_Utilities::HintReceipt* kept = tree.byOutput.at(&coffee);
    EXPECT_EQ(kept->target, &shelf) << "the stocked shelf is what the hints follow: " << kept->ToString();
    ASSERT_NE(kept->source, nullptr);
    // A receipt is written as station(input, output), and a missing input leaves its place blank.
    EXPECT_EQ(kept->source->ToString(), "Counter( , Coffee)");
    EXPECT_TRUE(log.contains("Remove one of concurent recipes Mixer( , Pie) <-> Blender( , Pie)"));
    EXPECT_TRUE(log.contains("Empty(Dough, ) output is empty. Check if ItemMaker is needed."));
    EXPECT_TRUE(log.contains("There is no way to restock " + stored.name())) << "nothing makes the pantry's stock";
    EXPECT_FALSE(log.contains("There is no way to restock Shelf")) << "the shelf is supplied by the counter";
}

}  // namespace
}  // namespace TimeManagement
