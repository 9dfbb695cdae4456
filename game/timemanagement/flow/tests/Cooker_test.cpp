/*
 * Drives a cooker station through simulated frames and checks what it shows, reports and hands
 * over while its clock runs from cooking through done and a burn warning to burned and back to
 * idle. The fixture supplies an operative with a two-slot tray, the items and a stove builder, and
 * its hub subscriptions write state changes, pick-ups and full-tray events into shared members. A
 * test builds a stove, adjusts its fields, starts a cooking through the operative's start, predict
 * and end calls, then advances the loop to absolute times counted from that start. Tests that loop
 * over cases share one fixture, so they destroy the stove after each case and clear the records
 * they compare.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/anim/tween_system.h"
#include "engine/core/destroy.h"
#include "engine/core/instantiate.h"
#include "engine/core/scene_file.h"
#include "engine/media/sprite_renderer.h"
#include "engine/ui/slider.h"
#include "game/data/economy/BalanceParameterModifier.h"
#include "game/data/economy/ROOT_BalanceManager.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/levels/modes/ROOT_Minigame.h"
#include "game/timemanagement/base/TM_EventManager.h"
#include "game/timemanagement/flow/tests/OperativeTestSupport.h"
#include "game/timemanagement/simulation/stations/FillCooker.h"
#include "game/timemanagement/simulation/stations/ItemCooker.h"
#include "game/timemanagement/simulation/stations/TM_Stocker.h"
#include "game/timemanagement/simulation/tests/TargetsTestSupport.h"

namespace TimeManagement {
namespace {

using State = ItemCooker::State;
using testing_support::ConnectedMode;
using testing_support::OperativeInLevelTest;
using testing_support::ScriptedTarget;

// A stove on node D cooking dough into bread through two stages; bread burns into coal.
class Cooker : public OperativeInLevelTest {
protected:
    ConnectedMode mode;
    engine::TweenSystem tweens;
    TM_Operative& anna = Hired("Anna", TM_OperativeRole::Main);
    Item& dough = Shown("Dough");
    Item& milk = Shown("Milk");
    Item& raw = Shown("RawLoaf");
    Item& rising = Shown("Rising");
    Item& crusting = Shown("Crusting");
    Item& bread = Shown("Bread");
    Item& coal = Shown("Coal");
    // Filled by the hub callback only, so it holds the states the cooker announced, which can
    // differ from currentSate: a pick-up sets the cooker to Idle without adding an entry here.
    std::vector<State> changes;
    std::vector<Item*> picked;
    int inventoryFull = 0;
    double elapsed = 0;  // seconds since the cooking started

    Cooker() {
        loop.addSystem(tweens);
        // Two slots are enough for the largest tray any test fills, and two milks make the tray
        // full for the no-room test.
        anna.SetInventorySize(2);
        // The cooked bread goes to the tray.
        bread.gameObject().addComponent<ItemMaker>()->recipes.push_back({nullptr, &bread});
        // The callback keeps the state and drops the cooker and recipe arguments, so events of
        // several stoves in one test would land in the same list.
        subscriptions.push_back(hub.CookerChangeState.subscribe(
            [this](ItemCooker*, State state, const ItemCooker::CookerRecipe*) { changes.push_back(state); }));
        subscriptions.push_back(hub.CookerItemPicked.subscribe([this](ItemCooker*, Item* item) { picked.push_back(item); }));
        subscriptions.push_back(hub.InventoryFull.subscribe([this] { ++inventoryFull; }));
    }

    // An item that the cooker can show.
    Item& Shown(const std::string& name, ItemType type = ItemType::Default) {
        // ShownItem reads the sprite renderer of each listed item without a null check, so an item
        // put into a stove's items list must come from here, not from MakeItem alone, if that
        // helper is to be used.
        Item& item = MakeItem(name, type);
        item.gameObject().addComponent<engine::SpriteRenderer>();
        return item;
    }
    // Raw look plus two stages divide the cooking time into three equal shares. With a rawTime of
    // 6 each lasts 2 seconds: raw until 2, rising until 4, crusting until 6.
    ItemCooker::CookerRecipe BreadRecipe() {
        ItemCooker::CookerRecipe recipe;
        recipe.input = &dough;
        recipe.output = &bread;
        recipe.raw = &raw;
        recipe.stages = {&rising, &crusting};
        recipe.burned = &coal;
        return recipe;
    }
    // R = 6, D = 3, burned 3, with a clock face and its arrow; its first frame run.
    template <class T = ItemCooker>
    T& Stove(std::vector<ItemCooker::CookerRecipe> recipes = {}) {
        // The clock must be the first child of the stove and the arrow the first child of the
        // clock, because ClockShown and ArrowAt find them by child index and not by name.
        ScriptedTarget& target = Target("Stove", "D");
        engine::GameObject& face = engine::GameObject::create("Clock", &target.gameObject());
        engine::GameObject::create("Arrow", &face);
        T& stove = *target.gameObject().template addComponent<T>();
        // An empty argument stands for the bread recipe, so a stove with no recipes at all cannot
        // be built through this helper. Four default recipes, as in the recipe choice test, do
        // count as given.
        stove.cookerRecipes = recipes.empty() ? std::vector{BreadRecipe()} : std::move(recipes);
        // Only these five items are known to the stove and to ShownItem. A test that cooks
        // something else has to append it, as the self-serving soup does.
        for (Item* item : {&raw, &rising, &crusting, &bread, &coal}) stove.items.emplace_back(item);
        stove.rawTime = 6;
        stove.doneTime = 3;
        stove.burnedTime = 3;
        // Recipes, items and times are assigned before this tick, so the first frame already finds
        // them. Fields a test changes afterwards are set on a cooker that has started up but is
        // still idle.
        loop.tick(kFrame);
        return stove;
    }
    // The work protocol of an operative target: start, predict, end.
    bool Work(ItemMaker& station) {
        // The prediction is read between start and end because the end call may use up the input
        // or empty the cooker. The returned value is that prediction and not proof that anything
        // happened: with the stock at zero it is true although no cooking starts.
        station.TryActionStart(&anna, nullptr, nullptr);
        const bool predicted = station.PredictSuccess();
        station.OnActionEnd(&anna);
        return predicted;
    }
    bool StartWithDough(ItemCooker& stove) {
        anna.AddInventoryItem(&dough);
        // Restarts the test's own clock, so later RunTo times count from this cooking even when an
        // earlier case has already advanced it.
        elapsed = 0;
        return Work(stove);
    }
    // Takes an absolute time since the start, not a duration: RunTo(6.5) followed by RunTo(9.25)
    // runs 2.75 more seconds. A time already reached runs no frame. The count goes on even while
    // the cooker's own timer is frozen.
    void RunTo(double seconds) {
        while (elapsed < seconds) {
            loop.tick(kFrame);
            elapsed += kFrame;
        }
    }
    // What the click routing does on a cooker holding its item.
    static void Click(ItemCooker& stove) {
        // Both steps belong to the click: the flag marks the cooker as stopped and the call
        // follows it. Tests then use Work for the operative's arrival.
        stove.stopped = true;
        stove.StopCooker();
    }
    // The one item the cooker shows, none when it shows nothing.
    static Item* ShownItem(const ItemCooker& stove) {
        // Visibility is judged by the enabled flag of the sprite renderers, not by active objects.
        // A second enabled item fails the running test but does not end the loop, and the last one
        // found is returned.
        Item* shown = nullptr;
        for (const engine::Ptr<Item>& item : stove.items) {
            if (!item->getComponent<engine::SpriteRenderer>()->enabled()) continue;
            EXPECT_EQ(shown, nullptr) << "two items shown at once";
            shown = item.get();
        }
        return shown;
    }
    static bool ClockShown(const ItemCooker& stove) { return stove.gameObject().child(0)->activeSelf(); }
    // The arrow shows the angle, whichever turn its rotation reads back in.
    static bool ArrowAt(const ItemCooker& stove, float angle) {
        const float z = stove.gameObject().child(0)->child(0)->transform().localEulerAngles().z;
        // Compares modulo a full turn. An angle of -5 may read back as 355, a difference of 360
        // that fmod turns into 0. A readback of 354.999 leaves 359.999, which the min below turns
        // into 0.001, still within tolerance.
        const float off = std::fmod(std::fabs(z - angle), 360.f);
        return std::min(off, 360 - off) < 0.01f;
    }
    // Lists the tray from the lowest slot up, so comparing with a vector checks the order as well
    // as the content.
    std::vector<Item*> Carried() const {
        std::vector<Item*> items;
        for (const auto& entry : anna.Inventory()) items.push_back(entry->item.get());
        return items;
    }
    std::vector<engine::Subscription> subscriptions;
};

// Follows one untouched cooking through its whole life of 6 + 3 + 3 = 12 seconds, after which the
// stove clears itself without the operative.
TEST_F(Cooker, ACookingShowsItsStagesThenHoldsWarnsBurnsAndEmpties) {
    ItemCooker& stove = Stove();
    EXPECT_FALSE(ClockShown(stove));
    EXPECT_EQ(ShownItem(stove), nullptr);
    EXPECT_TRUE(StartWithDough(stove));
    EXPECT_TRUE(Carried().empty()) << "the dough went into the stove";
    EXPECT_TRUE(ClockShown(stove));

    struct Case {
        double at;
        State state;
        Item* shown;
        float angle;
    };
    // Each of the three phases turns the arrow by 120 degrees, whatever its length. Cooking takes
    // 6 seconds, so 20 degrees a second: 1.75 gives -35. Done and burned take 3 seconds each, so
    // 40 a second: 6.75 gives -120 - 0.75 * 40 = -150, and 11.75 gives -240 - 2.75 * 40 = -350.
    const Case cases[] = {
        {0.25, State::Cooking, &raw, -5},         {1.75, State::Cooking, &raw, -35},
        {2.25, State::Cooking, &rising, -45},     {3.75, State::Cooking, &rising, -75},
        {4.25, State::Cooking, &crusting, -85},   {5.75, State::Cooking, &crusting, -115},
        {6.0, State::Done, &bread, -120},         {6.75, State::Done, &bread, -150},
        {7.0, State::BeforeBurned, &bread, -160}, {8.75, State::BeforeBurned, &bread, -230},
        {9.0, State::Burned, &coal, -240},        {11.75, State::Burned, &coal, -350},
    };
    // The rows must stay in rising time order, since RunTo cannot go back and all rows look at the
    // same cooking.
    for (const Case& c : cases) {
        RunTo(c.at);
        SCOPED_TRACE(c.at);
        EXPECT_EQ(stove.currentSate, c.state);
        EXPECT_EQ(ShownItem(stove), c.shown);
        EXPECT_TRUE(ArrowAt(stove, c.angle));
        // The cooked item can be had during the warning too, but not before the cooking ends and
        // not once it has burned.
        const bool holding = c.state == State::Done || c.state == State::BeforeBurned;
        EXPECT_EQ(stove.GetCookedItem(), holding ? &bread : nullptr);
    }
    // The warning covers the last 0.67 of the done time, 2.01 of 3 seconds. At 6.75 there are 2.25
    // seconds left, so the state is still Done; at 7.0 there are 2.0 left and it has become
    // BeforeBurned.
    EXPECT_FLOAT_EQ(stove.beforeBurnedTime, 0.67f * 3);

    RunTo(12.0);
    EXPECT_EQ(stove.currentSate, State::Idle);
    EXPECT_EQ(ShownItem(stove), nullptr);
    EXPECT_FALSE(ClockShown(stove));
    EXPECT_EQ(stove.CurrentCookerRecipe(), nullptr);
    // The burned item's disappearance is announced as a change to Idle, while the empty pick-up
    // list below shows that nobody took anything.
    EXPECT_EQ(changes, (std::vector{State::Cooking, State::Done, State::BeforeBurned, State::Burned, State::Idle}));
    EXPECT_TRUE(picked.empty());
}

TEST_F(Cooker, AClickOnAWarningCookerFreezesItUntilThePickUp) {
    ItemCooker& stove = Stove();
    StartWithDough(stove);
    // Falls inside the warning, which runs from 7 to 9 seconds, so an unfrozen clock would burn
    // the bread long before the 20 seconds run below.
    RunTo(7.5);
    ASSERT_EQ(stove.currentSate, State::BeforeBurned);
    Click(stove);
    const float frozenAt = stove.Timer();
    RunTo(20);
    EXPECT_EQ(stove.currentSate, State::BeforeBurned) << "the walk to the stove burns nothing";
    EXPECT_EQ(stove.Timer(), frozenAt);

    // A stopped cooker still serves: the pick-up works on the frozen item and brings the stove
    // back to Idle with its clock hidden.
    EXPECT_TRUE(Work(stove));
    EXPECT_EQ(Carried(), std::vector<Item*>{&bread});
    EXPECT_EQ(stove.currentSate, State::Idle);
    EXPECT_EQ(ShownItem(stove), nullptr);
    EXPECT_FALSE(ClockShown(stove));
    EXPECT_EQ(picked, std::vector<Item*>{&bread});
    // The state went to Idle above, yet the last announced change is still the warning. A listener
    // that has to notice an emptied stove needs CookerItemPicked as well as CookerChangeState.
    EXPECT_EQ(changes.back(), State::BeforeBurned) << "a pick-up is reported as a pick-up";
}

TEST_F(Cooker, AFullTrayLeavesTheCookedItemOnTheCooker) {
    ItemCooker& stove = Stove();
    StartWithDough(stove);
    RunTo(6.5);
    // Filled only after the cooking has started, because the dough itself needs a slot on its way
    // into the stove.
    anna.AddInventoryItem(&milk);
    anna.AddInventoryItem(&milk);

    // A refused pick-up raises InventoryFull and leaves state, item and clock alone. The stove was
    // not clicked here, so its clock runs on and the bread burns at 9 seconds.
    EXPECT_FALSE(Work(stove)) << "no room for the bread";
    EXPECT_EQ(inventoryFull, 1);
    EXPECT_EQ(stove.currentSate, State::Done);
    EXPECT_EQ(ShownItem(stove), &bread) << "the bread is not lost";
    EXPECT_TRUE(picked.empty());
    RunTo(9.25);
    EXPECT_EQ(stove.currentSate, State::Burned) << "an item left on a running clock still burns";

    EXPECT_FALSE(Work(stove)) << "a burned stove gives nothing";
    EXPECT_EQ(stove.currentSate, State::Burned);
}

// A phase of zero length must neither stall the cooker nor divide its clock by zero. Without
// cooking time the cooker still announces Cooking and is Done one frame later; without done time
// it goes from Cooking to Burned and announces neither Done nor BeforeBurned.
TEST_F(Cooker, ZeroTimesSkipPhases) {
    struct Case {
        const char* name;
        float raw;
        float done;
        double at;
        State state;
        std::vector<State> changes;
    };
    const Case cases[] = {
        {"no cooking time: done on the first frame", 0, 3, 0.25, State::Done, {State::Cooking, State::Done}},
        {"no done time: straight to burned", 2, 0, 2.25, State::Burned, {State::Cooking, State::Burned}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture lives through all cases, so the states of the previous case would otherwise
        // precede the expected ones.
        changes.clear();
        ItemCooker& stove = Stove();
        // Set after the stove's first frame, so the cooker has to take its times from the fields
        // when it cooks and not from a copy made at start-up.
        stove.rawTime = c.raw;
        stove.doneTime = c.done;
        StartWithDough(stove);
        RunTo(c.at);
        EXPECT_EQ(stove.currentSate, c.state);
        EXPECT_EQ(changes, c.changes);
        engine::destroy(stove.gameObject());
    }
}

TEST_F(Cooker, AnUnburnableItemStaysDone) {
    ItemCooker& stove = Stove();
    stove.unburnable = true;
    StartWithDough(stove);
    // Far beyond the 12 seconds after which a burnable item would have burned and vanished.
    RunTo(30);
    EXPECT_EQ(stove.currentSate, State::Done);
    EXPECT_EQ(ShownItem(stove), &bread);
}

TEST_F(Cooker, TheClockStandsStillWhileAMinigameIsTheCurrentGameplay) {
    ItemCooker& stove = Stove();
    Root::ROOT_Minigame& minigame = *engine::GameObject::create("Puzzle").addComponent<Root::ROOT_Minigame>();
    StartWithDough(stove);
    RunTo(1);
    // From here the cooker's timer stands while the test's elapsed time goes on to 20. After the
    // minigame is cleared, running to 21 adds one second to the timer, so the paused 19 seconds
    // are not caught up.
    level.SetCurrentGameplay(&minigame);
    const float before = stove.Timer();
    RunTo(20);
    EXPECT_EQ(stove.Timer(), before);
    EXPECT_EQ(stove.currentSate, State::Cooking);
    level.SetCurrentGameplay(nullptr);
    RunTo(21);
    EXPECT_FLOAT_EQ(stove.Timer(), before + 1);
}

// Asks for the recipe directly and starts no cooking. A received item decides first, then the
// virtual item, then the tray from its lowest slot, and last the recipe without input. Tray order
// beats recipe order: milk below dough picks the second recipe although the first one fits the
// dough.
TEST_F(Cooker, TheRecipeFollowsWhatTheOperativeHolds) {
    Item& cheese = MakeItem("Cheese");
    Item& toast = MakeItem("Toast");
    Item& batter = MakeItem("Batter", ItemType::Virtual);
    Item& bun = MakeItem("Bun");
    ItemCooker& stove = Stove({{}, {}, {}, {}});
    stove.cookerRecipes[0].input = &dough;
    stove.cookerRecipes[0].output = &bread;
    stove.cookerRecipes[1].input = &milk;
    stove.cookerRecipes[1].output = &cheese;
    stove.cookerRecipes[2].input = &batter;
    stove.cookerRecipes[2].output = &bun;
    // No input is set, which makes this the recipe that applies when nothing held fits any other.
    stove.cookerRecipes[3].output = &toast;
    struct Case {
        const char* name;
        std::vector<Item*> carried;
        Item* virtualItem;
        Item* received;
        Item* cooks;
    };
    const Case cases[] = {
        {"the input lowest in the tray", {&milk, &dough}, nullptr, nullptr, &cheese},
        {"the other order", {&dough, &milk}, nullptr, nullptr, &bread},
        {"the compound in hand first", {&dough}, &batter, nullptr, &bun},
        {"a handed-over item before all", {&dough}, &batter, &milk, &cheese},
        {"nothing fitting: the dispenser", {&coal}, nullptr, nullptr, &toast},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        while (anna.InventoryCount() > 0) anna.RemoveInventoryItem(anna.Inventory().front()->item.get());
        for (Item* item : c.carried) anna.AddInventoryItem(item);
        // Virtual and received item are assigned in each case, null included, so nothing carries
        // over from the case before.
        anna.SetVirtualItem(c.virtualItem);
        stove.receivedItem = c.received;
        const ItemCooker::CookerRecipe* recipe = stove.GetCurrentCookerRecipe(&anna);
        ASSERT_NE(recipe, nullptr);
        EXPECT_EQ(recipe->output.get(), c.cooks);
    }
}

// Covers two refusals: a tray with no matching input, where the prediction is false, and a
// matching input with an empty stock, where it is true. In both the stove stays Idle and the tray
// keeps its items.
TEST_F(Cooker, NothingStartsWithoutAFittingRecipeOrStock) {
    ItemCooker& stove = Stove();
    anna.AddInventoryItem(&milk);
    EXPECT_FALSE(Work(stove)) << "no recipe takes milk";
    EXPECT_EQ(stove.currentSate, State::Idle);
    EXPECT_EQ(Carried(), std::vector<Item*>{&milk});

    TM_Stocker& wood = *stove.gameObject().addComponent<TM_Stocker>();
    wood.maxCount = 2;
    wood.initialCount = 0;
    // The stocker joins a stove that has already run its first frame, so both are initialised by
    // hand, the stocker first with a count of zero.
    wood.Init();
    stove.Init();
    EXPECT_TRUE(StartWithDough(stove)) << "the recipe fits, only the stock is missing";
    EXPECT_EQ(stove.currentSate, State::Idle);
    EXPECT_EQ(Carried(), (std::vector<Item*>{&milk, &dough})) << "the input is kept";

    wood.SetCounter(1);
    // The dough refused above is still in the tray, so a plain Work is enough. One cooking takes
    // one unit, from 1 to 0, and the dough leaves while the milk stays.
    Work(stove);
    EXPECT_EQ(stove.currentSate, State::Cooking);
    EXPECT_EQ(wood.Count(), 0);
    EXPECT_EQ(Carried(), std::vector<Item*>{&milk});
}

TEST_F(Cooker, AStationHandsItsCompoundToTheCookerAndFadesWhileItCooks) {
    Item& batter = MakeItem("Batter", ItemType::Virtual);
    ItemCooker::CookerRecipe recipe = BreadRecipe();
    recipe.input = &batter;
    ItemCooker& stove = Stove({recipe});
    stove.hideTriggerOnCook = true;
    engine::GameObject& bowlObject = engine::GameObject::create("Bowl");
    auto& bowlSprite = *bowlObject.addComponent<engine::SpriteRenderer>();
    bowlObject.addComponent<Item>();
    ItemMaker& bowl = *bowlObject.addComponent<ItemMaker>();
    bowl.recipes.push_back({nullptr, &batter});
    // The bowl has no field pointing at the stove; listing the stove in the level is the only link
    // between them, and it has to exist before the bowl is worked.
    level.itemCookers.emplace_back(&stove);
    loop.tick(kFrame);

    // One action on the bowl does it all: the batter is made, handed over and used up, so neither
    // the tray, the virtual item nor receivedItem holds it afterwards, and the stove remembers the
    // bowl as its trigger.
    EXPECT_TRUE(Work(bowl));
    EXPECT_EQ(stove.currentSate, State::Cooking);
    EXPECT_EQ(stove.TriggerOfCurrentCooker.get(), &bowlObject);
    EXPECT_EQ(stove.receivedItem.get(), nullptr) << "the handed-over batter was used";
    EXPECT_EQ(anna.virtualItem.get(), nullptr);
    EXPECT_TRUE(Carried().empty());
    // This cooking was started through the bowl and not through StartWithDough, so the clock has
    // to be reset here.
    elapsed = 0;
    RunTo(1);
    EXPECT_FLOAT_EQ(bowlSprite.color.a, 0) << "the bowl fades out while the batter cooks";

    // Between done at 6 and the warning at 7. The pick-up ends the fade, and the bowl has half a
    // second to become opaque again.
    RunTo(6.5);
    EXPECT_TRUE(Work(stove));
    RunTo(7);
    EXPECT_EQ(Carried(), std::vector<Item*>{&bread});
    EXPECT_FLOAT_EQ(bowlSprite.color.a, 1);
}

// While it cooks the operative is locked in place. When the item is done the cooker stops its own
// clock, releases the lock and makes itself her target. With the clock stopped, the item is still
// Done at 20 seconds although it would have burned at 9.
TEST_F(Cooker, AHeldOperativeIsSentToTheCookerWhenTheItemIsDone) {
    ItemCooker& stove = Stove();
    stove.holdOperativeForCooking = true;
    StartWithDough(stove);
    RunTo(3);
    EXPECT_TRUE(anna.targetLock) << "she waits at the stove";
    RunTo(6.25);
    EXPECT_EQ(stove.currentSate, State::Done);
    EXPECT_TRUE(stove.stopped) << "a held operative's item cannot burn";
    EXPECT_FALSE(anna.targetLock);
    EXPECT_EQ(anna.GetCurrentTarget(), stove.getComponent<OperativeTarget>()) << "she walks to take it";
    RunTo(20);
    EXPECT_EQ(stove.currentSate, State::Done);
}

// Starting the cooking already reserves the bread in the tray as a ghost and puts the stove on the
// operative's schedule, before anything is cooked.
TEST_F(Cooker, AGhostOfTheCookedItemIsBookedWhileCooking) {
    ItemCooker& stove = Stove();
    stove.useItemGhostWhileCooking = true;
    StartWithDough(stove);
    EXPECT_TRUE(anna.HasInventoryGhostItem(&bread));
    EXPECT_EQ(Scheduled(anna), std::vector<const OperativeTarget*>{stove.getComponent<OperativeTarget>()});
}

// At the end of the cooking the cooker looks at the schedule. If the operative is not coming, it
// empties itself and reports a pick-up; if she is, it stays Done and reports nothing until she
// arrives.
TEST_F(Cooker, AnAutoServeItemLeavesByItselfUnlessTheOperativeComesForIt) {
    Item& soup = Shown("Soup", ItemType::AutoServe);
    soup.gameObject().addComponent<ItemMaker>()->recipes.push_back({nullptr, &soup});
    ItemCooker::CookerRecipe recipe = BreadRecipe();
    recipe.output = &soup;
    struct Case {
        const char* name;
        bool scheduled;
        State state;
    };
    for (const Case c : {Case{"nobody comes", false, State::Idle}, Case{"the operative is on her way", true, State::Done}}) {
        SCOPED_TRACE(c.name);
        picked.clear();
        ItemCooker& stove = Stove({recipe});
        // Without this entry ShownItem would not look at the soup at all, and the check that it
        // stays hidden would prove nothing.
        stove.items.emplace_back(&soup);
        StartWithDough(stove);
        if (c.scheduled) anna.AddTarget(stove.getComponent<OperativeTarget>());
        RunTo(6.5);
        EXPECT_EQ(stove.currentSate, c.state);
        EXPECT_EQ(ShownItem(stove), nullptr) << "an item that serves itself is not shown";
        EXPECT_EQ(picked, c.scheduled ? std::vector<Item*>{} : std::vector<Item*>{&soup});
        // Taken off the schedule before the stove is destroyed, so the operative does not keep a
        // target whose object is going away. In the case without scheduling there is nothing to
        // remove.
        anna.DeleteTargetFromSchedule(stove.getComponent<OperativeTarget>());
        engine::destroy(stove.gameObject());
    }
}

// The display flag chooses between the timer and the cooker set of balance names, and the loaded
// values replace the 6, 3 and 3 set by the stove builder. cookingTime is added to rawTime: with
// the timer set the item is done after 2 + 1 = 3 seconds, with the other after 1 + 1 = 2.
TEST_F(Cooker, TimesComeFromTheBalanceByClockKind) {
    testing_support::FakeBalance& balance = *engine::GameObject::create("Balance").addComponent<testing_support::FakeBalance>();
    balance.values = {{"timerRawTime%", 2},  {"timerDoneTime%", 4},  {"timerBurnedTime%", 5},
                      {"cookerRawTime%", 1}, {"cookerDoneTime%", 2}, {"cookerBurnedTime%", 3},
                      {"cookingTime", 1}};
    struct Case {
        bool timerDisplay;
        float raw, done, burned;
    };
    for (const Case c : {Case{true, 2, 4, 5}, Case{false, 1, 2, 3}}) {
        SCOPED_TRACE(c.timerDisplay);
        ItemCooker& stove = Stove();
        stove.useTimerDisplay = c.timerDisplay;
        // Must follow the choice of the display flag, since that flag decides which names are
        // read.
        stove.SetTimesFromMasterValues();
        EXPECT_EQ(stove.rawTime, c.raw);
        EXPECT_EQ(stove.doneTime, c.done);
        EXPECT_EQ(stove.burnedTime, c.burned);

        StartWithDough(stove);
        RunTo(c.raw + 0.75);
        EXPECT_EQ(stove.currentSate, State::Cooking) << "the balance's cooking time comes on top";
        RunTo(c.raw + 1);
        EXPECT_EQ(stove.currentSate, State::Done);
        engine::destroy(stove.gameObject());
    }
}

TEST_F(Cooker, ShownItemsLoseTheirStationsAndAFillCookerCooksAlike) {
    // Added before the stove is built, because building it is what removes stations from the items
    // it shows. The recipe's output is spared, as its ItemMaker is what puts the bread into the
    // tray.
    raw.gameObject().addComponent<ItemMaker>();
    FillCooker& pot = Stove<FillCooker>();
    EXPECT_EQ(raw.getComponent<ItemMaker>(), nullptr) << "a raw item is no station";
    EXPECT_NE(bread.getComponent<ItemMaker>(), nullptr) << "the cooked item keeps its hand-on";
    StartWithDough(pot);
    RunTo(6.25);
    EXPECT_EQ(pot.currentSate, State::Done);
}

// The slider shows the share of the cooking time that has passed, 3 / 6 = 0.5, and covers that
// phase only. It is hidden when the item is done and keeps its full value of 1.
TEST_F(Cooker, TheTimeSliderCountsTheCookingTime) {
    ItemCooker& stove = Stove();
    engine::Slider& slider = *engine::GameObject::create("Slider").addComponent<engine::Slider>();
    stove.timeSlider = &slider;
    StartWithDough(stove);
    EXPECT_TRUE(slider.gameObject().activeSelf());
    RunTo(3);
    EXPECT_NEAR(slider.value(), 0.5, 0.05);
    RunTo(6.5);
    EXPECT_FALSE(slider.gameObject().activeSelf()) << "hidden once the item is cooked";
    EXPECT_EQ(slider.value(), 1);
}

// Idle alone would not show that the clock stands, so the timer is compared over two more seconds.
// The test fixes no value for it after the reset, only that it does not move.
TEST_F(Cooker, ResetReturnsToIdleWithTheClockStopped) {
    ItemCooker& stove = Stove();
    StartWithDough(stove);
    RunTo(1);
    stove.ResetCooker();
    EXPECT_EQ(stove.currentSate, State::Idle);
    EXPECT_TRUE(stove.stopped);
    const float timer = stove.Timer();
    RunTo(3);
    EXPECT_EQ(stove.Timer(), timer);
}

TEST_F(Cooker, ScenesAuthorRecipesTimesAndShownItems) {
    // The references are paths inside the prefab. Dough serves as input and raw look at once, and
    // a null reference is a valid way to leave out the burned item.
    const auto prefab = engine::SceneFile::buildPrefab(R"({"objects": [{"name": "Oven", "components": [
        {"type": "TimeManagement.FillCooker", "fields": {"rawTime": 4, "doneTime": 5, "burnedTime": 2,
            "useTimerDisplay": false, "unburnable": true, "showRawItem": false, "hideTriggerOnCook": true,
            "holdOperativeForCooking": true, "useItemGhostWhileCooking": true, "useColliderSwap": true,
            "cookerRecipes": [{"input": {"ref": "Oven/Dough", "component": "TimeManagement.Item"},
                               "output": {"ref": "Oven/Bread", "component": "TimeManagement.Item"},
                               "raw": {"ref": "Oven/Dough", "component": "TimeManagement.Item"},
                               "stages": [{"ref": "Oven/Bread", "component": "TimeManagement.Item"}],
                               "burned": null}],
            "items": [{"ref": "Oven/Bread", "component": "TimeManagement.Item"}]}}],
        "children": [{"name": "Dough", "components": [{"type": "TimeManagement.Item"}]},
                     {"name": "Bread", "components": [{"type": "TimeManagement.Item"}]}]}]})",
                                                       "cooker test");
    ASSERT_NE(prefab, nullptr);
    engine::GameObject& oven = *engine::instantiate(*prefab, nullptr);
    auto* cooker = oven.getComponent<FillCooker>();
    ASSERT_NE(cooker, nullptr);
    // Looked up in the instantiated copy, so the comparisons below also prove that the references
    // lead to the instance's own children.
    Item* doughItem = oven.findChild("Dough")->getComponent<Item>();
    Item* breadItem = oven.findChild("Bread")->getComponent<Item>();
    EXPECT_EQ(cooker->rawTime, 4);
    EXPECT_EQ(cooker->doneTime, 5);
    EXPECT_EQ(cooker->burnedTime, 2);
    EXPECT_FALSE(cooker->useTimerDisplay);
    EXPECT_TRUE(cooker->unburnable && cooker->hideTriggerOnCook && cooker->holdOperativeForCooking &&
                cooker->useItemGhostWhileCooking && cooker->useColliderSwap);
    EXPECT_FALSE(cooker->showRawItem);
    // Stops the test when the list has another size, because calling front on an empty vector is
    // undefined.
    ASSERT_EQ(cooker->cookerRecipes.size(), 1u);
    const ItemCooker::CookerRecipe& recipe = cooker->cookerRecipes.front();
    EXPECT_EQ(recipe.input.get(), doughItem);
    EXPECT_EQ(recipe.output.get(), breadItem);
    EXPECT_EQ(recipe.raw.get(), doughItem);
    EXPECT_EQ(recipe.stages, std::vector<engine::Ptr<Item>>{breadItem});
    EXPECT_EQ(recipe.burned.get(), nullptr);
    EXPECT_EQ(cooker->items, std::vector<engine::Ptr<Item>>{breadItem});
}

}  // namespace
}  // namespace TimeManagement
