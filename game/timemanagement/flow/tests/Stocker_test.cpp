/*
 * Checks how supplies restock themselves over time, how their counts are drawn, how restocked
 * items fly in, and how a count opens or closes a service place. The fixtures build on each other:
 * a running level with a balance and an operative comes first, then counter images, then tweens
 * and a flying canvas. Automatic restocking is tested by ticking the loop frame by frame, while
 * direct changes of a count are checked at once. The minigame tests branch off from the level
 * fixture and follow the stars of a finished run through the reward and the item maker into a
 * crate supply.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/tween_system.h"
#include "engine/base/log.h"
#include "engine/core/instantiate.h"
#include "engine/core/scene_file.h"
#include "engine/media/sprite.h"
#include "engine/media/sprite_renderer.h"
#include "game/data/economy/BalanceParameterModifier.h"
#include "game/data/economy/ROOT_BalanceManager.h"
#include "game/levels/modes/ROOT_Minigame.h"
#include "game/story/bubbles/BubbleSpeaker.h"
#include "game/timemanagement/flow/level/TM_GameplayCore.h"
#include "game/timemanagement/simulation/customers/TM_OrderManager.h"
#include "game/timemanagement/simulation/stations/ServiceConditionStocker.h"
#include "game/timemanagement/simulation/stations/StockerCounter.h"
#include "game/timemanagement/simulation/stations/TM_RestockReward.h"
#include "game/timemanagement/simulation/stations/TM_ServicePoint.h"
#include "game/timemanagement/simulation/stations/TM_Stocker.h"
#include "game/timemanagement/flow/tests/CustomerTestSupport.h"
#include "game/timemanagement/flow/tests/FlightTestSupport.h"
#include "game/timemanagement/flow/tests/OperativeTestSupport.h"
#include "game/ui/popups/MinigamePopup.h"
#include "game/ui/skins/ROOT_SkinableManager.h"
#include "game/ui/manager/ROOT_UIManager.h"

namespace TimeManagement {
namespace {

using testing_support::OperativeInLevelTest;
using testing_support::ScriptedTarget;
using Restock = TM_Stocker::AutoRestockType;

// Balance values by name, with the caller's extra modifier applied as the real manager does.
class StockerBalance : public Root::ROOT_BalanceManager {
public:
    // A test sets just the names it cares about; a missing name reads as 0.
    std::map<std::string, float> values;

    using ROOT_BalanceManager::GetValueForObject;
    // The object's name is ignored, so a value holds for whichever object asks, and a modifier is
    // applied even to the 0 of a missing name. Without the using-declaration before it, this
    // override would hide the base class's other overloads.
    float GetValueForObject(const std::string& name, const std::string& /*objectName*/,
                            const Root::BalanceParameterModifier* extra) const override {
        const auto found = values.find(name);
        const float value = found == values.end() ? 0.f : found->second;
        return extra ? extra->ApplyBalanceParameterModifier(value) : value;
    }
};

// A station that plays its restock minigame and succeeds at once.
class InstantMinigame : public Mechanics {
public:
    bool IsMinigameLauncher() const override { return true; }
    bool TryActionStart(TM_Operative*, std::function<void()> onSuccess, std::function<void()>) override {
        if (onSuccess) onSuccess();
        return true;
    }
};

// A level whose main gameplay runs, with its main operative Anna and a balance.
class StockerTest : public OperativeInLevelTest {
protected:
    StockerBalance& balance = *engine::GameObject::create("Balance").addComponent<StockerBalance>();
    TM_OrderManager& orders = *managers.addComponent<TM_OrderManager>();
    Root::ROOT_Minigame& gameplay = *engine::GameObject::create("Gameplay").addComponent<Root::ROOT_Minigame>();
    TM_Operative& anna = Hired("Anna", TM_OperativeRole::Main);

    StockerTest() {
        // Automatic restocking needs both settings: an active gameplay, and that gameplay being
        // the level's current one. Without either, the timed tests would wait in vain.
        gameplay.IsActive = true;
        level.SetCurrentGameplay(&gameplay);
    }

    // A shelf at its own work place on B, dispensing the item, initialised.
    TM_Stocker& Shelf(Restock type, int initial, float delay = 1, Item* item = nullptr) {
        ScriptedTarget& place = Target("Shelf", "B");
        ItemMaker& maker = *place.gameObject().addComponent<ItemMaker>();
        // The recipe's output tells the stocker which item to look for in the tray and among
        // deliveries. Tests that don't depend on this pass no item.
        if (item) maker.recipes.push_back({nullptr, item});
        TM_Stocker& stocker = *place.gameObject().addComponent<TM_Stocker>();
        stocker.autoRestockType = type;
        stocker.autoRestockDelay = delay;
        stocker.initialCount = initial;
        // Comes last, because Init reads the fields set above. The capacity is left at its default
        // of 5, which the clamping and filling tests count on.
        stocker.Init();
        return stocker;
    }
    // Ticks whole frames. The small margin keeps rounding errors in the running sum from adding a
    // frame, so that Seconds(kFrame) ticks exactly once.
    void Seconds(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += kFrame) loop.tick(kFrame);
    }
};

TEST_F(StockerTest, InitAddsTheExtraCapacityOnceAndRestartsFromTheInitialCount) {
    // Has to be set before the shelf is made, since its Init adds the value to the capacity: 5 + 2
    // = 7.
    balance.values["restockExtraCapacity"] = 2;
    TM_Stocker& stocker = Shelf(Restock::None, 3);
    EXPECT_EQ(stocker.MaxCount(), 7);
    EXPECT_EQ(stocker.Count(), 3);
    EXPECT_EQ(stocker.DisplayedCount(), 3);
    EXPECT_TRUE(stocker.IsInitialized());

    // Moves the count away from 3, so that the second Init is seen to restart it.
    stocker.SetCounter(6);
    stocker.Init();
    EXPECT_EQ(stocker.MaxCount(), 7) << "preparing the level again does not add the extra twice";
    EXPECT_EQ(stocker.Count(), 3);
    // Replaces the whole 7, extra included. The next Init therefore adds the extra again: 4 + 2 =
    // 6.
    stocker.SetMaxCount(4);
    stocker.Init();
    EXPECT_EQ(stocker.MaxCount(), 6) << "the extra goes on top of a capacity set since";
}

TEST_F(StockerTest, AnInitialCountOutsideTheCapacityIsLoggedAndClamped) {
    struct Case {
        int initial;
        int count;
        const char* message;
    };
    const Case cases[] = {
        {-2, 0, "Initial count for stocker: Shelf must be greater than 0"},
        {9, 5, "Initial count for stocker: Shelf must be smaller than max count"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.initial);
        // A new capture for each case, so a message from the case before can't satisfy the check.
        engine::LogCapture log;
        TM_Stocker& stocker = Shelf(Restock::None, c.initial);
        EXPECT_EQ(stocker.Count(), c.count);
        EXPECT_TRUE(log.contains(c.message));
    }
}

TEST_F(StockerTest, AnEmptyStockerRefillsOnceItsDelayHasPassedSinceTheLastChange) {
    TM_Stocker& stocker = Shelf(Restock::WhenEmpty, 1, 3);
    stocker.incrementValue = 2;
    // These two seconds must not count towards the delay. If the wait of three seconds ran from
    // Init, the refill would come one second after the decrement.
    Seconds(2);
    stocker.Decrement(1);
    Seconds(3);
    EXPECT_EQ(stocker.Count(), 0) << "three seconds after the change, counted from the next frame";
    Seconds(kFrame);
    EXPECT_EQ(stocker.Count(), 2);
    // Far longer than the delay, yet the count stays at 2: this type acts at 0 and does not fill
    // up to the capacity.
    Seconds(10);
    EXPECT_EQ(stocker.Count(), 2) << "not empty any more";
}

TEST_F(StockerTest, ANotFullStockerFillsOneStepPerDelayUpToItsCapacity) {
    TM_Stocker& stocker = Shelf(Restock::WhenNotFull, 2, 1);
    std::vector<int> counts;
    Seconds(kFrame);  // the first step comes on the frame after the delay
    for (int second = 0; second < 5; ++second) {
        Seconds(1);
        counts.push_back(stocker.Count());
    }
    // One step a second takes 2 to 3, 4 and 5; the two further seconds show that the capacity
    // holds.
    EXPECT_EQ(counts, (std::vector<int>{3, 4, 5, 5, 5}));
}

TEST_F(StockerTest, NoAutomaticStepWhileTheOperativeWorksThereOrTheGameplayDoesNotRun) {
    struct Case {
        const char* name;
        std::function<void()> block;
    };
    // Captured by reference and filled in for each case below, so the first case's block sees the
    // shelf made in its own round.
    ScriptedTarget* place = nullptr;
    Root::ROOT_Minigame& puzzle = *engine::GameObject::create("Puzzle").addComponent<Root::ROOT_Minigame>();
    const Case cases[] = {
        {"the operative works at the stocker's place", [&] { anna.currentInteractiontarget = place; }},
        {"a minigame is the current gameplay", [&] { level.SetCurrentGameplay(&puzzle); }},
        {"the gameplay is not active", [&] { gameplay.IsActive = false; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // With half a second between steps, the three blocked seconds would leave room for several
        // refills.
        TM_Stocker& stocker = Shelf(Restock::WhenNotFull, 0, 0.5f);
        place = stocker.getComponent<ScriptedTarget>();
        // Set before the first tick, so no step can slip in ahead of the block.
        c.block();
        Seconds(3);
        EXPECT_EQ(stocker.Count(), 0);

        // Undoes all three kinds of block whichever one was used, which also prepares the next
        // case.
        anna.currentInteractiontarget = nullptr;
        level.SetCurrentGameplay(&gameplay);
        gameplay.IsActive = true;
        Seconds(1);
        EXPECT_GT(stocker.Count(), 0) << "refills once nothing blocks it";
        // Takes this shelf out of play before the next case makes another of the same name.
        stocker.gameObject().setActive(false);
    }
}

TEST_F(StockerTest, EmptyStockersWaitWhileTheirItemIsCarriedOrWasDelivered) {
    Item& cup = MakeItem("Cup");
    struct Case {
        const char* name;
        Restock type;
        std::function<void()> hold;
        // Undoes hold, both to let this case's shelf refill and to leave nothing held for the next
        // case.
        std::function<void()> release;
    };
    // The first type looks at the tray. The longer one is also held back by the order manager's
    // lists, whether the item has been delivered or is still being delivered.
    const Case cases[] = {
        {"carried", Restock::WhenEmptyAndNotInTray, [&] { anna.AddInventoryItem(&cup); },
         [&] { anna.RemoveInventoryItem(&cup, -1); }},
        {"delivered", Restock::WhenEmptyAndNotInTrayAndNeverDelivered, [&] { orders.deliveredItems = {&cup}; },
         [&] { orders.deliveredItems.clear(); }},
        {"on its way", Restock::WhenEmptyAndNotInTrayAndNeverDelivered,
         [&] { orders.currentlyDeliveringItems = {&cup}; }, [&] { orders.currentlyDeliveringItems.clear(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TM_Stocker& stocker = Shelf(c.type, 0, 0.5f, &cup);
        c.hold();
        Seconds(2);
        EXPECT_EQ(stocker.Count(), 0);
        c.release();
        // Twice the delay, but the count stops at 1, because the shelf is no longer empty after
        // the first step.
        Seconds(1);
        EXPECT_EQ(stocker.Count(), 1);
        stocker.gameObject().setActive(false);
    }
}

TEST_F(StockerTest, ADestockPileGrowsWhileNotEmpty) {
    // One more each second: 1 becomes 3 after two seconds, with the extra frame for the step that
    // comes just after the delay.
    TM_Stocker& pile = Shelf(Restock::Destock, 1, 1);
    Seconds(2 + kFrame);
    EXPECT_EQ(pile.Count(), 3);
    // An empty pile stays empty, the reverse of the types that refill at 0.
    pile.SetCounter(0);
    Seconds(3);
    EXPECT_EQ(pile.Count(), 0);
}

// ---- the counter ----

class StockerCounterTest : public StockerTest {
protected:
    // A counter under the stocker with image objects for the counts; an empty name leaves a gap.
    StockerCounter& Counter(TM_Stocker& stocker, const std::vector<std::string>& names) {
        engine::GameObject& object = engine::GameObject::create("Counter");
        // The stocker looks for its counter among the objects under it, so the parent has to be
        // set before the stocker's Init.
        object.setParent(&stocker.gameObject());
        StockerCounter& counter = *object.addComponent<StockerCounter>();
        for (const std::string& name : names) {
            if (name.empty()) {
                // The position in the list is the count an image stands for. Leaving the gap out
                // would shift the later images to wrong counts.
                counter.images.emplace_back();
                continue;
            }
            engine::GameObject& image = engine::GameObject::create(name);
            image.setParent(&object);
            counter.images.emplace_back(&image);
        }
        return counter;
    }
    // Goes by each image's own active flag, so the state of its parents plays no part. Gaps are
    // skipped.
    static std::vector<std::string> Shown(const StockerCounter& counter) {
        std::vector<std::string> shown;
        for (const auto& image : counter.images) {
            if (image && image->activeSelf()) shown.push_back(image->name());
        }
        return shown;
    }
};

TEST_F(StockerCounterTest, TheCounterShowsExactlyTheImageOfTheCount) {
    struct Case {
        int count;
        std::vector<std::string> shown;
    };
    // A count above the last image keeps showing that image, so 5 shows "3"; a negative count
    // shows none.
    const Case cases[] = {
        {0, {"0"}}, {2, {"2"}}, {3, {"3"}}, {5, {"3"}}, {-1, {}},
    };
    // Refresh is called on the counter directly, so this stocker serves as a parent and its own
    // count doesn't matter.
    StockerCounter& counter = Counter(*engine::GameObject::create("Shelf").addComponent<TM_Stocker>(),
                                      {"0", "1", "2", "3"});
    for (const Case& c : cases) {
        counter.Refresh(c.count);
        EXPECT_EQ(Shown(counter), c.shown) << c.count;
    }

    StockerCounter& gappy = Counter(*engine::GameObject::create("Rack").addComponent<TM_Stocker>(), {"0", "1", ""});
    gappy.Refresh(2);
    EXPECT_EQ(Shown(gappy), std::vector<std::string>{"1"}) << "an empty entry falls back to the one below";
}

TEST_F(StockerCounterTest, AStockerWithImagesHidesItsOwnSpriteAndItsCounterFollowsTheCount) {
    TM_Stocker& stocker = *Target("Shelf", "B").gameObject().addComponent<TM_Stocker>();
    engine::SpriteRenderer& sprite = *stocker.gameObject().addComponent<engine::SpriteRenderer>();
    StockerCounter& counter = Counter(stocker, {"0", "1", "2", "3"});
    stocker.initialCount = 2;
    stocker.Init();
    EXPECT_EQ(stocker.Counter(), &counter) << "found under the stocker before its first frame";
    EXPECT_FALSE(sprite.enabled()) << "the images stand in for the stocker's sprite";
    EXPECT_EQ(Shown(counter), std::vector<std::string>{"2"});

    // Taking updates the counter by itself: 2 - 1 = 1.
    stocker.Decrement(1);
    EXPECT_EQ(Shown(counter), std::vector<std::string>{"1"});
    // 1 + 4 = 5 is within the capacity but beyond the images, so the last one, "3", is shown.
    // Taking 7 then gives -2, and the counter goes blank.
    stocker.incrementValue = 4;
    stocker.Increment();
    stocker.RefreshDisplay();
    EXPECT_EQ(Shown(counter), std::vector<std::string>{"3"});
    stocker.Decrement(7);
    EXPECT_TRUE(Shown(counter).empty()) << "below 0 nothing is shown";
}

TEST_F(StockerCounterTest, AStockerWithoutImagesShowsItsSpriteUnlessHiddenWhenEmpty) {
    struct Case {
        bool visibleWhenEmpty;
        int count;
        bool shown;
    };
    // The sprite is hidden when the count is 0 and the flag is off; either one alone leaves it
    // visible.
    const Case cases[] = {{true, 0, true}, {false, 0, false}, {false, 1, true}};
    for (const Case& c : cases) {
        TM_Stocker& stocker = *Target("Shelf", "B").gameObject().addComponent<TM_Stocker>();
        engine::SpriteRenderer& sprite = *stocker.gameObject().addComponent<engine::SpriteRenderer>();
        // Both fields are set ahead of Init, which already decides whether the sprite is drawn.
        stocker.visibleWhenEmpty = c.visibleWhenEmpty;
        stocker.initialCount = c.count;
        stocker.Init();
        EXPECT_EQ(sprite.enabled(), c.shown) << c.visibleWhenEmpty << " " << c.count;
    }
}

TEST_F(StockerCounterTest, ScenesAuthorTheStockerItsCounterAndItsCondition) {
    // Opened before the prefab is built, so that errors and warnings raised while reading the
    // scene text are counted.
    engine::LogCapture log;
    const auto prefab = engine::SceneFile::buildPrefab(R"({"objects": [{"name": "Shelf", "components": [
        {"type": "TimeManagement.ItemMaker"},
        {"type": "TimeManagement.TM_Stocker", "fields": {"initialCount": 1, "maxCount": 4,
            "autoRestockType": "WhenEmpty", "autoRestockDelay": 2,
            "restockers": [{"ref": "Shelf", "component": "TimeManagement.ItemMaker"}]}},
        {"type": "TimeManagement.ServiceConditionStocker", "fields": {"_targetCount": 2,
            "_stocker": {"ref": "Shelf", "component": "TimeManagement.TM_Stocker"},
            "_conditionType": "NotLessThanTargetCount"}}],
        "children": [{"name": "Counter", "components": [{"type": "TimeManagement.StockerCounter",
            "fields": {"images": [{"ref": "Shelf/Counter/Zero"}, {"ref": "Shelf/Counter/One"}]}}],
            "children": [{"name": "Zero"}, {"name": "One"}]}]}]})",
                                                       "stocker test");
    ASSERT_NE(prefab, nullptr);
    EXPECT_EQ(log.count(engine::LogLevel::Error) + log.count(engine::LogLevel::Warning), 0u);
    // The references in the text are names and paths. The checks below expect them to lead to the
    // components of this new instance.
    engine::GameObject& shelf = *engine::instantiate(*prefab, nullptr);
    TM_Stocker& stocker = *shelf.getComponent<TM_Stocker>();
    EXPECT_EQ(stocker.autoRestockType, Restock::WhenEmpty);
    EXPECT_EQ(stocker.autoRestockDelay, 2);
    ASSERT_EQ(stocker.Restockers().size(), 1u);
    EXPECT_EQ(stocker.Restockers()[0].get(), shelf.getComponent<ItemMaker>());
    const ServiceConditionStocker& condition = *shelf.getComponent<ServiceConditionStocker>();
    EXPECT_EQ(condition._stocker.get(), &stocker);
    EXPECT_EQ(condition._conditionType, ServiceConditionStocker::ConditionType::NotLessThanTargetCount);

    stocker.Init();
    ASSERT_NE(stocker.Counter(), nullptr);
    // The initial count of 1 picks the second image. The condition asks for at least 2, so it is
    // not met.
    EXPECT_EQ(Shown(*stocker.Counter()), std::vector<std::string>{"One"});
    EXPECT_FALSE(condition.CheckIfMet());
}

TEST_F(StockerCounterTest, TheCounterShowsTheSkinsSpriteOfTheCount) {
    std::vector<Root::Sprite> sprites;
    for (const char* name : {"StockerCounter/0", "StockerCounter/1", "StockerCounter/2"}) {
        engine::Sprites::add(name, engine::Sprite::fromTexture(std::make_shared<engine::Texture2D>(4, 4)));
        sprites.push_back({name});
    }
    engine::GameObject& ui = engine::GameObject::create("UI");
    // Kept inactive while it is put together, so that the skin's sprites and both managers are in
    // place when the object comes alive.
    ui.setActive(false);
    ui.addComponent<Root::ROOT_SkinableManager>()->stockerCounterSprites = sprites;
    ui.addComponent<Root::ROOT_UIManager>();
    ui.setActive(true);

    TM_Stocker& stocker = *engine::GameObject::create("Shelf").addComponent<TM_Stocker>();
    // With no images the counter draws through the sprite renderer on its own object, taking the
    // sprite from the skin by the count.
    StockerCounter& counter = Counter(stocker, {});
    engine::SpriteRenderer& shown = *counter.gameObject().addComponent<engine::SpriteRenderer>();
    stocker.initialCount = 1;
    stocker.Init();
    ASSERT_NE(shown.sprite(), nullptr);
    EXPECT_EQ(shown.sprite()->name(), "StockerCounter/1");
    // The skin has sprites for 0 to 2. For 4 the sprite of count 1 stays as it was; it does not
    // move up to the highest, as the image list does.
    stocker.SetCounter(4);
    EXPECT_EQ(shown.sprite()->name(), "StockerCounter/1") << "no sprite for 4: the last one stays";
}

// ---- restock flights ----

// Stockers in a scene whose UI manager has a flying canvas, with tweens in the loop.
class RestockFlightTest : public StockerCounterTest {
protected:
    engine::TweenSystem tweens;
    testing_support::FlyingCanvasScene flights;
    Item& bread = MakeItem("Bread");

    RestockFlightTest() { loop.addSystem(tweens); }
    // The tweens are destroyed before the base fixture's loop, so they have to be taken out first,
    // or the loop would be left with a system that is gone.
    ~RestockFlightTest() override { loop.removeSystem(tweens); }

    int Flights() const { return flights.Flights(); }
};

// Restocking two flies two pictures to the stocker, the second after the stocker's delay; its count
// changes at once, its counter once the first lands. (The counter changed while nothing was drawn.)
TEST_F(RestockFlightTest, ARestocksItemsFlyOneAfterAnotherAndTheCounterChangesWhenTheyLand) {
    TM_Stocker& stocker = *engine::GameObject::create("Shelf").addComponent<TM_Stocker>();
    const StockerCounter& counter = Counter(stocker, {"0", "1", "2", "3"});
    stocker.initialCount = 1;
    stocker.incrementValue = 2;
    stocker.flyingItemDelay = 0.2f;
    stocker.Init();
    // Neither initialised nor given a recipe, since the restock is called on it directly with the
    // stocker and the item.
    ItemMaker& restocker = *engine::GameObject::create("Oven").addComponent<ItemMaker>();

    restocker.RestockStocker(&stocker, &bread);
    EXPECT_EQ(stocker.Count(), 3);
    EXPECT_EQ(Shown(counter), std::vector<std::string>{"1"});
    EXPECT_EQ(Flights(), 1);
    // The second picture leaves at 0.2 seconds, while the first is in the air until 0.5. Both are
    // under way at 0.25.
    Seconds(0.25);
    EXPECT_EQ(Flights(), 2) << "the second leaves after the delay";
    EXPECT_EQ(Shown(counter), std::vector<std::string>{"1"});
    // Now at 0.55 seconds: the first has landed and the second is due at about 0.7. The counter
    // jumps straight to the full 3 and does not pass through 2.
    Seconds(0.3);
    EXPECT_EQ(Shown(counter), std::vector<std::string>{"3"}) << "an item flies half a second";
    Seconds(0.5);
    EXPECT_EQ(Flights(), 0);
}

TEST_F(RestockFlightTest, OneItemFliesWhateverTheIncrementWhenTheCountDoesNotDecide) {
    TM_Stocker& stocker = Shelf(Restock::None, 0);
    stocker.incrementValue = 3;
    // With this off, a single picture stands for the whole increment of 3.
    stocker.flyingItemsCountDependentOnIncrement = false;
    ItemMaker& restocker = *engine::GameObject::create("Oven").addComponent<ItemMaker>();
    restocker.RestockStocker(&stocker, &bread);
    Seconds(0.5);
    EXPECT_EQ(Flights(), 1);
}

// ---- service conditions ----

TEST(StockerServiceCondition, EachConditionComparesTheCount) {
    Root::testing_support::ScopedGameState state{"tm-condition"};
    using Type = ServiceConditionStocker::ConditionType;
    TM_Stocker& stocker = *engine::GameObject::create("Shelf").addComponent<TM_Stocker>();
    // Init is never called here; SetCounter and the Full condition work from this capacity, so 5
    // counts as full.
    stocker.maxCount = 5;
    ServiceConditionStocker& condition =
        *engine::GameObject::create("Table").addComponent<ServiceConditionStocker>();
    condition._stocker = &stocker;
    condition._targetCount = 2;
    struct Case {
        Type type;
        std::vector<bool> metAt;  // at counts 0, 1, 2, 3, 5
    };
    // The last five types are the exact opposites of the first five. At the target of 2, neither
    // greater nor less is met, so both of their negations are.
    const Case cases[] = {
        {Type::Empty, {true, false, false, false, false}},
        {Type::Full, {false, false, false, false, true}},
        {Type::EqualsTargetCount, {false, false, true, false, false}},
        {Type::GreaterThanTargetCount, {false, false, false, true, true}},
        {Type::LessThanTargetCount, {true, true, false, false, false}},
        {Type::NotEmpty, {false, true, true, true, true}},
        {Type::NotFull, {true, true, true, true, false}},
        {Type::NotEqualsTargetCount, {true, true, false, true, true}},
        {Type::NotGreaterThanTargetCount, {true, true, true, false, false}},
        {Type::NotLessThanTargetCount, {false, false, true, true, true}},
    };
    for (const Case& c : cases) {
        condition._conditionType = c.type;
        std::vector<bool> met;
        for (const int count : {0, 1, 2, 3, 5}) {
            stocker.SetCounter(count);
            met.push_back(condition.CheckIfMet());
        }
        EXPECT_EQ(met, c.metAt) << static_cast<int>(c.type);
    }

    // Without a stocker the condition counts as met whatever its type, and the log names the
    // object that carries it.
    condition._stocker = nullptr;
    engine::LogCapture log;
    EXPECT_TRUE(condition.CheckIfMet()) << "a missing stocker does not close the place";
    EXPECT_TRUE(log.contains("Service condition without a stocker: Table"));
}

// The counter place serves cake from a stock of its own.
class StockedPlaceTest : public testing_support::CustomerScene {};

TEST_F(StockedPlaceTest, APlaceWaitingOnAnEmptyStockerRefusesItsGuestUntilRestocked) {
    TM_Stocker& cakes = *engine::GameObject::create("Cakes").addComponent<TM_Stocker>();
    cakes.SetCounter(0);
    ServiceConditionStocker& condition = *counter->gameObject().addComponent<ServiceConditionStocker>();
    condition._stocker = &cakes;
    condition._conditionType = ServiceConditionStocker::ConditionType::NotEmpty;
    TM_ServicePoint& point = *counter->gameObject().addComponent<TM_ServicePoint>();
    point.node = counter->node;
    TM_Operative& worker = *engine::GameObject::create("Anna").addComponent<TM_Operative>();
    loop.tick(Frame);
    // Both nodes are the counter's, so the worker is at the place already.
    worker.SetNodes(&graph["Counter"], &graph["Counter"]);
    Item* cake = MakeItem("Cake");
    TM_Customer& guest = Customer("Counter");
    guest.Init(3);
    // The guest is put by hand into the state of waiting at the counter for the cake that the
    // worker carries. With all that in order, the empty stocker is what makes the first
    // interaction fail.
    guest.OrderTarget = counter;
    guest.CurrentTarget = counter;
    counter->Customer = &guest;
    guest.nextAction = TM_Customer::Action::Consume;
    GiveOrder(guest, {cake});
    worker.AddInventoryItem(cake);

    point.Interact(worker, [] {});
    EXPECT_EQ(point.interactionType, OperativeInteractionType::NoNo);
    EXPECT_EQ(worker.InventoryCount(), 1) << "nothing handed over";
    // Lets the refused interaction run its course before the second attempt.
    for (int i = 0; i < 120; ++i) loop.tick(Frame);

    // Nothing but the count changes between the two attempts, so the service that follows is due
    // to the restock.
    cakes.SetCounter(1);
    point.Interact(worker, [] {});
    EXPECT_EQ(point.interactionType, OperativeInteractionType::Service);
}

// ---- the restock minigame ----

class RestockMinigameTest : public StockerTest {
protected:
    Item& crate = MakeItem("Crate");
    TM_Stocker& crates = *crate.gameObject().addComponent<TM_Stocker>();
    engine::GameObject& truckObject = engine::GameObject::create("Truck");
    // Members are created in this order, so the launcher and the reward are on the truck before
    // its maker, and well before the Inits in the constructor.
    InstantMinigame& launcher = *truckObject.addComponent<InstantMinigame>();
    TM_RestockReward& reward = *truckObject.addComponent<TM_RestockReward>();
    ItemMaker& truck = *truckObject.addComponent<ItemMaker>();
    TM_GameplayCore& run = Run();

    RestockMinigameTest() {
        crates.initialCount = 0;
        crates.Init();
        truck.recipes.push_back({nullptr, &crate});
        truck.Init();
        // The reward needs its maker before its own Init, which marks that maker as a minigame
        // stocker.
        reward.itemMaker = &truck;
        reward.Init();
    }
    // Static, so that calling it from a member initialiser touches no member that is still to be
    // set up.
    static TM_GameplayCore& Run() {
        engine::GameObject& object = engine::GameObject::create("RestockRun");
        object.addComponent<Root::BubbleSpeaker>();
        return *object.addComponent<TM_GameplayCore>();
    }
    // The run the launcher starts ends with the stars reached; the operative then restocks.
    void PlayAndRestock(unsigned stars, bool interrupted) {
        // The run is tied to the reward, and through it to the truck, before it finishes; the
        // stars then have somewhere to go.
        reward.ConnectMinigame(run);
        run.Reward = &reward;
        // The same run is played more than once in a test, so the flag left by the play before has
        // to be cleared.
        run.finished = false;
        run.starsReached = stars;
        run.OnMinigameFinish(interrupted);
        // The launcher succeeds at once, so the start and end here are just the restock that uses
        // up the reported stars.
        truck.TryActionStart(&anna, nullptr, nullptr);
        truck.OnActionEnd(&anna);
    }
};

TEST_F(RestockMinigameTest, TheStarsOfTheRunAreWhatTheNextRestockAdds) {
    EXPECT_TRUE(truck.thisISMinigameStocker);
    EXPECT_EQ(truck.minigameIncrementValue, 0) << "nothing before a run";
    PlayAndRestock(2, false);
    EXPECT_EQ(run.restockItemMaker.get(), &truck);
    EXPECT_EQ(crates.Count(), 2);
    // The run had reached 3 stars, yet the interruption outweighs them: 2 + 0 = 2.
    PlayAndRestock(3, true);
    EXPECT_EQ(crates.Count(), 2) << "an interrupted run adds nothing";
}

TEST_F(RestockMinigameTest, OnlyTheModesGameplayIsConnected) {
    // The threshold differs from the default of 1, so the checks can tell whether connecting
    // copied it.
    reward.minigameStar1Threshold = 10;
    Root::ROOT_Minigame& other = *engine::GameObject::create("Puzzle").addComponent<Root::ROOT_Minigame>();
    // A plain minigame is accepted but left unchanged, while the run below receives the threshold
    // of 10.
    reward.ConnectMinigame(other);
    EXPECT_EQ(other.star1Thresholds, 1) << "the default stays";
    reward.ConnectMinigame(run);
    EXPECT_EQ(run.star1Thresholds, 10);
}

TEST_F(RestockMinigameTest, TheRestockedItemStandsInForThePopupsStars) {
    engine::Sprites::add("Restock/crate", engine::Sprite::fromTexture(std::make_shared<engine::Texture2D>(4, 4)));
    engine::Sprites::add("Restock/frame", engine::Sprite::fromTexture(std::make_shared<engine::Texture2D>(4, 4)));
    engine::GameObject& popupObject = engine::GameObject::create("Popup");
    Root::MinigamePopup& popup = *popupObject.addComponent<Root::MinigamePopup>();
    auto image = [&popupObject](const std::string& name) {
        engine::GameObject& object = engine::GameObject::create(name);
        object.setParent(&popupObject);
        return object.addComponent<engine::RawImage>();
    };
    popup.star1Image = image("Star1");
    popup.star2Image = image("Star2");
    popup.star3Image = image("Star3");
    popup.star1Frame = image("Frame1");
    popup.star2Frame = image("Frame2");
    popup.star3Frame = image("Frame3");
    engine::Animator& animator = *truckObject.addComponent<engine::Animator>();

    engine::RawImage* star = popup.star2Image.get();
    // Starts out set, so the first call is seen to clear it: a failed preparation leaves the
    // caller without an animator.
    engine::Animator* starAnimator = &animator;
    EXPECT_FALSE(reward.PrepareStar2(&popup, star, starAnimator)) << "no sprite set";
    EXPECT_EQ(starAnimator, nullptr);

    // The sprite and frame alone are not enough. The preparation succeeds once the animator is set
    // as well, and then hands that animator back to the caller.
    reward.restockItemSprite = Root::Sprite{"Restock/crate"};
    reward.restockItemFrame = Root::Sprite{"Restock/frame"};
    EXPECT_FALSE(reward.PrepareStar2(&popup, star, starAnimator)) << "no animator set";
    reward.restockItemAnimator = &animator;
    EXPECT_TRUE(reward.PrepareStar2(&popup, star, starAnimator));
    EXPECT_EQ(starAnimator, &animator);
    EXPECT_EQ(star->texture(), engine::Sprites::find("Restock/crate")->texture());

    // Covers the whole popup at once. The second star already has its texture from the call above,
    // so the other two and a frame are checked here.
    reward.SetPopupSprites(&popup);
    for (const auto& shown : {popup.star1Image, popup.star3Image}) {
        EXPECT_EQ(shown->texture(), engine::Sprites::find("Restock/crate")->texture());
    }
    EXPECT_EQ(popup.star3Frame->texture(), engine::Sprites::find("Restock/frame")->texture());
}

}  // namespace
}  // namespace TimeManagement
