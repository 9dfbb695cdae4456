/*
 * Runs item makers, supplies, a cooker and a stageable object through their actions and checks
 * what reaches the tray, the hand and the supply counts. The fixture holds one operative with a
 * tray of two, some items, and a counter of full-tray events. Its helpers build a station, put it
 * through start, prediction and end, and read the tray back in order. The tray and the item in
 * hand carry over from one piece of work to the next, which the tests with several stations depend
 * on. The last two tests need no operative and open a game state of their own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/story/bubbles/Bubble.h"
#include "game/story/bubbles/BubbleSpeaker.h"
#include "game/story/tests/BubbleTestSupport.h"
#include "game/timemanagement/base/TM_EventManager.h"
#include "game/timemanagement/flow/tests/OperativeTestSupport.h"
#include "game/timemanagement/simulation/stations/ItemCooker.h"
#include "game/timemanagement/simulation/stations/TM_RestockReward.h"
#include "game/timemanagement/simulation/stations/TM_Stocker.h"
#include "game/timemanagement/simulation/targets/Stageable.h"

namespace TimeManagement {
namespace {

using testing_support::OperativeTest;

class Stations : public OperativeTest {
protected:
    TM_EventManager& events = *engine::GameObject::create("Events").addComponent<TM_EventManager>();
    TM_Operative& anna = Operative();
    Item& bread = MakeItem("Bread");
    Item& dough = MakeItem("Dough");
    Item& milk = MakeItem("Milk");
    // Never reset during a test, so a case has to compare it with the value taken before its own
    // work.
    int inventoryFull = 0;

    Stations() {
        // Two slots make a pair of carried items a full tray; tests that need more room raise the
        // size themselves.
        anna.SetInventorySize(2);
        subscriptions.push_back(events.InventoryFull.subscribe([this] { ++inventoryFull; }));
    }

    // A station on an object of its own, optionally a supply with a count.
    ItemMaker& Maker(const std::string& name, std::vector<ItemMaker::Recipe> recipes, int stock = -1) {
        engine::GameObject& object = engine::GameObject::create(name);
        ItemMaker& maker = *object.addComponent<ItemMaker>();
        object.addComponent<Item>();
        maker.recipes = std::move(recipes);
        // A negative stock adds no supply at all, while 0 adds one that starts empty. The capacity
        // of 5 is set before Init, which would clamp a larger stock.
        if (stock >= 0) {
            TM_Stocker& stocker = *object.addComponent<TM_Stocker>();
            stocker.maxCount = 5;
            stocker.initialCount = stock;
            stocker.Init();
        }
        maker.Init();
        return maker;
    }
    // The work protocol of an operative target: start, predict, end.
    bool Work(ItemMaker& maker) {
        // Both callbacks are null because the outcome is read from the prediction. That has to be
        // asked for between start and end: OnActionEnd applies the recipes, and the tray and count
        // are then no longer those the prediction was made for.
        maker.TryActionStart(&anna, nullptr, nullptr);
        const bool predicted = maker.PredictSuccess();
        maker.OnActionEnd(&anna);
        return predicted;
    }
    // Returns item pointers in tray order, so a comparison checks identity and position, not just
    // the number of items.
    std::vector<Item*> Carried() const {
        std::vector<Item*> items;
        for (const auto& entry : anna.Inventory()) items.push_back(entry->item.get());
        return items;
    }
    // Declared last and so destroyed first, before the counter that the subscribed lambda writes
    // to through this.
    std::vector<engine::Subscription> subscriptions;
};

TEST_F(Stations, RecipesNeedRoomOrAnExchange) {
    struct Case {
        const char* name;
        std::vector<Item*> carried;
        // True makes dough the recipe's input; false leaves the input null, which makes the
        // station a dispenser.
        bool withInput;
        bool succeeds;
        std::vector<Item*> after;
    };
    // The exchange works with a full tray because the dough frees its own slot: milk and dough
    // become milk and bread, still two items. The dispenser frees nothing, so two milks leave no
    // place for bread.
    const Case cases[] = {
        {"a dispenser with room", {&milk}, false, true, {&milk, &bread}},
        {"a dispenser with a full tray", {&milk, &milk}, false, false, {&milk, &milk}},
        {"an exchange with a full tray", {&milk, &dough}, true, true, {&milk, &bread}},
        {"an exchange without its input", {&milk}, true, false, {&milk}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        while (anna.InventoryCount() > 0) anna.RemoveInventoryItem(anna.Inventory().front()->item.get());
        for (Item* item : c.carried) anna.AddInventoryItem(item);
        const int fullBefore = inventoryFull;
        ItemMaker& oven = Maker("Oven", {{c.withInput ? &dough : nullptr, &bread}});

        EXPECT_EQ(Work(oven), c.succeeds);
        EXPECT_EQ(oven.GetInteractionType(), OperativeInteractionType::NoNo) << "nothing is left to run";
        EXPECT_EQ(Carried(), c.after);
        // A refusal raises the event just when room was lacking. The second case fails with 2
        // items and expects one event; the last fails with 1 item, for want of dough, and expects
        // none.
        const bool trayWasFull = !c.succeeds && c.carried.size() == 2;
        EXPECT_EQ(inventoryFull - fullBefore, trayWasFull ? 1 : 0);
    }
}

TEST_F(Stations, ASupplyGivesOneItemPerActionAndRefusesWhenEmpty) {
    // Four slots leave two free after the first action, so the later refusal can come from the
    // empty supply alone.
    anna.SetInventorySize(4);
    ItemMaker& shelf = Maker("Shelf", {{nullptr, &bread}, {nullptr, &milk}}, 3);
    EXPECT_TRUE(Work(shelf));
    EXPECT_EQ(Carried(), (std::vector<Item*>{&bread, &milk})) << "both recipes run, in recipe order";
    // Both recipes took one from the same stock: 3 - 2 = 1.
    EXPECT_EQ(shelf.stocker->Count(), 1);

    shelf.stocker->SetCounter(0);
    EXPECT_FALSE(Work(shelf)) << "an empty supply refuses even a dispenser";
    EXPECT_EQ(shelf.stocker->Count(), 0);
    EXPECT_EQ(anna.InventoryCount(), 2);
}

TEST_F(Stations, ADestockPileIsNotEmptiedByTaking) {
    ItemMaker& pile = Maker("Pile", {{nullptr, &bread}}, 0);
    // A count of 0 makes an ordinary supply refuse. With Destock the same pile still gives its
    // bread, and the count stays at 0 instead of dropping to -1.
    pile.stocker->autoRestockType = TM_Stocker::AutoRestockType::Destock;
    EXPECT_TRUE(Work(pile));
    EXPECT_EQ(pile.stocker->Count(), 0);
}

TEST_F(Stations, RestockingAnotherSupplyFillsItUntilFull) {
    // A bystander: it dispenses bread and must still hold 4 at the end, since the restock belongs
    // to the crate's stocker.
    ItemMaker& shelf = Maker("Shelf", {{nullptr, &bread}}, 4);
    Item& crate = MakeItem("Crate");
    // The stocker sits on the output item's own object. That turns the truck's recipe into a
    // restock of this supply, from 4 to 5, rather than a crate for the tray.
    TM_Stocker& target = *crate.gameObject().addComponent<TM_Stocker>();
    target.maxCount = 5;
    target.initialCount = 4;
    target.Init();
    ItemMaker& truck = Maker("Truck", {{nullptr, &crate}});

    EXPECT_TRUE(Work(truck));
    EXPECT_EQ(target.Count(), 5);
    EXPECT_EQ(anna.InventoryCount(), 0) << "a restock puts nothing into the tray";
    EXPECT_FALSE(Work(truck)) << "a full supply takes no more";
    EXPECT_EQ(shelf.stocker->Count(), 4);
}

// A minigame launcher whose run ends at once, as the player wins it.
class InstantMinigame : public Mechanics {
public:
    int runs = 0;
    bool IsMinigameLauncher() const override { return true; }
    bool TryActionStart(TM_Operative*, std::function<void()> onSuccess, std::function<void()>) override {
        ++runs;
        // Success is reported inside the start call, so the caller's follow-up has already run
        // when this returns. The failure callback is never used.
        if (onSuccess) onSuccess();
        return true;
    }
};

TEST_F(Stations, ARestockMinigameAddsTheStarsItReached) {
    Item& crate = MakeItem("Crate");
    TM_Stocker& target = *crate.gameObject().addComponent<TM_Stocker>();
    target.maxCount = 5;
    target.initialCount = 0;
    target.Init();
    engine::GameObject& object = engine::GameObject::create("Truck");
    InstantMinigame& minigame = *object.addComponent<InstantMinigame>();
    TM_RestockReward& reward = *object.addComponent<TM_RestockReward>();
    ItemMaker& truck = *object.addComponent<ItemMaker>();
    truck.recipes.push_back({nullptr, &crate});
    // The launcher is already on the object when the maker is initialised, and the reward knows
    // its maker before its own Init. After both, the maker counts as a minigame stocker.
    truck.Init();
    reward.itemMaker = &truck;
    reward.Init();
    EXPECT_TRUE(truck.thisISMinigameStocker);

    struct Case {
        const char* name;
        int stars;
        int count;
    };
    // The cases share one supply and add up: 0 + 2 = 2, then 2 + 0 = 2, then 2 + 3 = 5, which just
    // reaches the capacity.
    for (const Case c : {Case{"two stars", 2, 2}, Case{"interrupted", 0, 2}, Case{"three stars", 3, 5}}) {
        SCOPED_TRACE(c.name);
        truck.SetMinigameValueToIncrementStocker(c.stars);  // what the finished run reports
        Work(truck);
        EXPECT_EQ(target.Count(), c.count);
    }
    EXPECT_EQ(minigame.runs, 3) << "each restock plays the minigame first";
}

TEST_F(Stations, OutputsWithoutAReceiverAreRefused) {
    Item& soup = MakeItem("Soup", ItemType::AutoServe);
    ItemMaker& pot = Maker("Pot", {{nullptr, &soup}});
    EXPECT_FALSE(Work(pot)) << "no customer waits for the soup";

    Item& batter = MakeItem("Batter", ItemType::Virtual);
    // The bowl gets no reference to the stove. They are related through the batter, which is the
    // output of one and the input of the other.
    ItemCooker& stove = *engine::GameObject::create("Stove").addComponent<ItemCooker>();
    ItemCooker::CookerRecipe recipe;
    recipe.input = &batter;
    recipe.output = &bread;
    stove.cookerRecipes.push_back(recipe);
    stove.currentSate = ItemCooker::State::Cooking;
    ItemMaker& bowl = Maker("Bowl", {{nullptr, &batter}});
    EXPECT_FALSE(Work(bowl)) << "the stove is busy";
    // The refused attempt still leaves the bowl's object recorded as the stove's trigger.
    EXPECT_EQ(stove.TriggerOfCurrentCooker.get(), &bowl.gameObject());
}

TEST_F(Stations, AVirtualStepStartsACompoundInHand) {
    Root::testing_support::AddShippedBubbleCanvas();
    // The board has no speaker of its own, so the compound's bubble has to fall back on the
    // operative's.
    anna.bubbleSpeaker = anna.gameObject().addComponent<Root::BubbleSpeaker>();
    Item& sandwich = MakeItem("Sandwich", ItemType::Virtual);
    ItemMaker& board = Maker("Board", {{nullptr, &sandwich}});
    EXPECT_TRUE(Work(board));
    const TM_Operative::Compound& compound = anna.CurrentCompound();
    EXPECT_TRUE(compound.CompoundInProcess);
    EXPECT_EQ(anna.virtualItem.get(), &sandwich);
    EXPECT_EQ(anna.InventoryCount(), 0);
    ASSERT_TRUE(compound.CurrentBubble);
    EXPECT_EQ(compound.CurrentBubble->Type(), Root::Bubble::BubbleType::Compound);
    EXPECT_EQ(compound.CurrentBubbleSpeaker.get(), anna.bubbleSpeaker.get()) << "the board has no speaker";
}

TEST_F(Stations, ACompoundFinishesIntoTheTrayAtItsLastStation) {
    Item& sandwich = MakeItem("Sandwich", ItemType::Virtual);
    ItemMaker& board = Maker("Board", {{nullptr, &sandwich}});
    ItemMaker& toaster = Maker("Toaster", {{&sandwich, &bread}});
    EXPECT_TRUE(Work(board));
    // The toaster takes the virtual item from the hand, not from the tray, and its ordinary output
    // ends the compound.
    EXPECT_TRUE(Work(toaster)) << "the sandwich in hand is the toaster's input";
    EXPECT_EQ(Carried(), std::vector<Item*>{&bread});
    EXPECT_FALSE(anna.CurrentCompound().CompoundInProcess);
    EXPECT_EQ(anna.virtualItem.get(), nullptr);
    EXPECT_FALSE(Work(toaster)) << "nothing in hand any more";
}

TEST_F(Stations, ChainsOfOneRecipeItemsEnd) {
    Item& a = MakeItem("A");
    Item& b = MakeItem("B");
    Item& c = MakeItem("C");
    // Gives an item a maker that asks for the end of the chain, so a lookup goes on from this item
    // to what its recipe makes.
    auto link = [](Item& from, Item* to) {
        ItemMaker& maker = *from.gameObject().addComponent<ItemMaker>();
        maker.getLastOutputOfOutput = true;
        if (to) maker.recipes.push_back({nullptr, to});
        return &maker;
    };
    link(a, &b);
    ItemMaker* second = link(b, &c);
    // The item c has no maker yet, so the chain from a over b stops there.
    EXPECT_EQ(ItemMaker::GetOutputOfItem(&a), &c);

    // Closes the ring a, b, c, a. Which of the three comes back is left open; what matters is that
    // the lookup returns.
    link(c, &a);
    Item* end = ItemMaker::GetOutputOfItem(&a);
    EXPECT_TRUE(end == &a || end == &b || end == &c) << "a chain that loops ends";

    second->recipes.push_back({nullptr, &a});
    EXPECT_EQ(ItemMaker::GetOutputOfItem(&a), nullptr) << "a chain item with two recipes is a data error";
}

TEST_F(Stations, ScheduledRecipesPreferTheGhostInHand) {
    Item& sandwich = MakeItem("Sandwich", ItemType::Virtual);
    ItemMaker& board = Maker("Board", {{&dough, &bread}, {&sandwich, &milk}, {nullptr, &bread}});
    // The dough recipe comes first but its input is missing, and so is the sandwich; the third
    // needs nothing. Once the sandwich is in hand, the second recipe wins over that dispenser.
    EXPECT_EQ(board.GetScheduledRecipe(&anna), &board.recipes[2]) << "nothing in hand: the dispenser";
    anna.AddGhostItem(&sandwich);
    EXPECT_EQ(board.GetScheduledRecipe(&anna), &board.recipes[1]);
}

TEST(StockerCount, SetCounterKeepsTheCountWithinCapacity) {
    Root::testing_support::ScopedGameState state{"tm-stocker"};
    TM_Stocker& stocker = *engine::GameObject::create("Shelf").addComponent<TM_Stocker>();
    stocker.maxCount = 10;
    stocker.initialCount = 5;
    stocker.Init();
    struct Case {
        int set;
        int count;
    };
    for (const Case c : {Case{5 + 3, 8}, Case{12, 10}, Case{-2, 0}, Case{0, 0}}) {
        stocker.SetCounter(c.set);
        EXPECT_EQ(stocker.Count(), c.count) << c.set;
        EXPECT_EQ(stocker.DisplayedCount(), c.count);
    }
    // The step would give 9 + 3 = 12 and is cut to 10. Taking 12 from there gives -2, a value
    // SetCounter would have raised to 0.
    stocker.SetCounter(9);
    stocker.incrementValue = 3;
    stocker.Increment();
    EXPECT_EQ(stocker.Count(), 10) << "a restock stops at the capacity";
    stocker.Decrement(12);
    EXPECT_EQ(stocker.Count(), -2) << "taking has no floor";
}

TEST(StageableSteps, ActionsMoveWithinTheStagesAndReportEachChange) {
    Root::testing_support::ScopedGameState state{"tm-stageable"};
    TM_EventManager& events = *engine::GameObject::create("Events").addComponent<TM_EventManager>();
    std::vector<int> changes;
    // Subscribed before the plant's Init, so the stage set there is reported too. It is the
    // leading 2 in the expected list.
    const engine::Subscription stageableChanged = events.StageableChanged.subscribe([&changes](Stageable*, int index) { changes.push_back(index); });
    Stageable& plant = *engine::GameObject::create("Plant").addComponent<Stageable>();
    plant.stages.resize(3);
    // Three stages have indices 0 to 2, so 7 becomes 2.
    plant.initialStageIndex = 7;
    plant.Init();
    EXPECT_EQ(plant.initialStageIndex, 2) << "kept within the stages";

    using A = Stageable::ActionType;
    struct Step {
        A action;
        int target;
        int stage;
    };
    // From stage 2 the first NextStage has nowhere to go, Loop wraps to 0, PreviousStage stays
    // there, and NextStage reaches 1. Stage 5 does not exist and is ignored, stage 2 is taken, and
    // None stays put. Three of the seven steps move.
    const Step steps[] = {{A::NextStage, 0, 2}, {A::Loop, 0, 0}, {A::PreviousStage, 0, 0}, {A::NextStage, 0, 1},
                          {A::SpecificStage, 5, 1}, {A::SpecificStage, 2, 2}, {A::None, 0, 2}};
    for (const Step& step : steps) {
        plant.actionTargetStageIndex = step.target;
        plant.Interact(step.action);
        EXPECT_EQ(plant.CurrentStageIndex(), step.stage);
    }
    EXPECT_EQ(changes, (std::vector<int>{2, 0, 1, 2})) << "a step outside the stages changes nothing";
}

}  // namespace
}  // namespace TimeManagement
