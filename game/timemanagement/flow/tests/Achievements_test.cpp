/*
 * Drives achievements from the deed to the saved count. Make builds one on its own game object and
 * calls Init, after which it listens to the mode's hub or the game's bus; a test then fires an
 * event there, or calls Score or Fix directly. The result is read back in three places: Count on
 * the achievement, the number the profile's slot holds under the achievement's key, and the
 * fixture's tally of unlock events. The profile is handed to Managers before an achievement is
 * made and taken away again when the fixture goes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/app.h"
#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "game/core/managers/Managers.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/core/util/ROOT_ResourcesIds.h"
#include "game/core/tests/MainManagerStandIn.h"
#include "game/core/tests/ScopedGameState.h"
#include "game/data/profile/LevelData.h"
#include "game/data/economy/LevelRewardData.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/data/modes/MechanicsModel.h"
#include "game/data/profile/ROOT_LevelData.h"
#include "game/data/profile/ROOT_PlayerProfile.h"
#include "game/guidance/ROOT_AchievementsConfig.h"
#include "game/timemanagement/base/TM_LevelData.h"
#include "game/timemanagement/base/TM_EventManager.h"
#include "game/timemanagement/flow/level/TM_LevelManager.h"
#include "game/timemanagement/simulation/customers/TM_Customer.h"
#include "game/timemanagement/simulation/customers/TM_Order.h"
#include "game/timemanagement/simulation/objectives/achievements/TM_AchievementCrittersOnAllLevels.h"
#include "game/timemanagement/simulation/objectives/achievements/TM_AchievementDontServeCustomers.h"
#include "game/timemanagement/simulation/objectives/achievements/TM_AchievementEarnCoinsForBonuses.h"
#include "game/timemanagement/simulation/objectives/achievements/TM_AchievementEarnDiamonds.h"
#include "game/timemanagement/simulation/objectives/achievements/TM_AchievementGetBonuses.h"
#include "game/timemanagement/simulation/objectives/achievements/TM_AchievementGetCritters.h"
#include "game/timemanagement/simulation/objectives/achievements/TM_AchievementPickUpNItems.h"
#include "game/timemanagement/simulation/objectives/achievements/TM_AchievementServeItemsToOrderTarget.h"
#include "game/timemanagement/simulation/objectives/achievements/TM_AchievementServeNItems.h"
#include "game/timemanagement/simulation/objectives/achievements/TM_AchievementServeOrderTargetsOfType.h"
#include "game/timemanagement/simulation/objectives/achievements/TM_AchievementServeSatisfied.h"
#include "game/timemanagement/simulation/objectives/achievements/TM_AchievementSpawnOrderTargets.h"
#include "game/timemanagement/simulation/operatives/TM_Operative.h"
#include "game/timemanagement/simulation/stations/Item.h"

namespace TimeManagement {
namespace {

// The mode's hub, the game's bus, a profile with one slot, and achievements made on the fly.
class Achievements : public ::testing::Test {
protected:
    Root::testing_support::ScopedGameState state{"tm-achievements"};
    engine::Loop loop;
    // Members are built in declaration order, so this object has to stay above the hub and the
    // bus, which are added to it as components.
    engine::GameObject& managers = engine::GameObject::create("Managers");
    TM_EventManager& hub = *managers.addComponent<TM_EventManager>();
    Root::ROOT_EventManager& bus = *managers.addComponent<Root::ROOT_EventManager>();
    std::shared_ptr<Root::ROOT_PlayerProfile> profile = std::make_shared<Root::ROOT_PlayerProfile>();
    // Owns the orders whose raw pointers go out with hub events. Holding them by unique_ptr keeps
    // their addresses fixed while the vector grows.
    std::vector<std::unique_ptr<TM_Order>> orders;
    // Counts unlock events, not stages: a score that passes three stages at once adds one. Tests
    // that make several achievements set it back to 0 themselves.
    int unlocks = 0;

    Achievements() {
        // Level, Saved and the tests index slots[0] without a check, so the slot has to exist
        // before the first of them runs.
        profile->slots.push_back(std::make_shared<Root::ROOT_Slot>());
        Root::Managers::SetPlayerProfile(profile);
        subscriptions.push_back(bus.AchievementUnlocked.subscribe([this](Root::ROOT_Achievement*) { ++unlocks; }));
    }
    // Managers holds the profile beyond this fixture's life, so it is cleared here and the next
    // test does not start with this one's counts.
    ~Achievements() override { Root::Managers::SetPlayerProfile(nullptr); }

    // An initialised achievement of kind T with stages of these goals.
    template <class T>
    T& Make(std::vector<int> goals = {1000}, const std::function<void(T&)>& setUp = nullptr) {
        // The default goal of 1000 lies far above what a deed here scores, so no stage is reached
        // and counting does not stop early. setUp has to run before Init, because the title, item
        // names and bonus type it sets become part of the key.
        T& achievement = *engine::GameObject::create("Achievement").addComponent<T>();
        achievement.title = "Title";
        for (int goal : goals) {
            achievement.stages.emplace_back();
            achievement.stages.back().goal = goal;
        }
        if (setUp) setUp(achievement);
        achievement.Init();
        return achievement;
    }
    Item& MakeItem(const std::string& name) { return *engine::GameObject::create(name).addComponent<Item>(); }
    TM_Customer& Customer(float satisfaction, std::vector<TM_OrderTargetType> visited = {}) {
        TM_Customer& customer = *engine::GameObject::create("Guest").addComponent<TM_Customer>();
        customer.satisfaction = satisfaction;
        customer.visitedTargetsTypes = std::move(visited);
        return customer;
    }
    // A new order per call, kept until the fixture is destroyed, so the pointer handed to the hub
    // stays valid after the event returns.
    TM_Order& Order(TM_Customer* customer) {
        orders.push_back(std::make_unique<TM_Order>());
        orders.back()->customer = customer;
        return *orders.back();
    }
    // The slot's record of a level of the mode, with its critter found or not.
    void Level(const std::string& id, int critter, int diamond = -1, std::vector<int> stars = {-1, -1, -1}) {
        // For critter and stars, -1 means not earned and 0 or more means earned, so a critter of 0
        // is a found one. Using the same id twice replaces the earlier record.
        Root::ROOT_LevelData root;
        root.diamond = diamond;
        root.stars = std::move(stars);
        auto data = std::make_unique<TM_LevelData>();
        data->critter = critter;
        profile->slots[0]->levelsDatas.insert_or_assign(id, std::make_shared<Root::LevelData>(root, std::move(data)));
    }
    int Saved(const Root::ROOT_Achievement& achievement) const {
        const auto& saved = profile->slots[0]->achievements;
        const auto found = saved.find(achievement.Type());
        // A key that was not saved reads as 0, so this cannot tell a missing entry from a saved
        // zero.
        return found == saved.end() ? 0 : found->second;
    }
    // Declared last and therefore destroyed first, before the counter that the unlock callback
    // writes to through this.
    std::vector<engine::Subscription> subscriptions;
};

// Stages are reached strictly from the front of the list. With goals 10, 5 a count of 6 is past
// the second goal but not the first, so nothing unlocks; 4 more makes 10, which passes both in one
// step and fires one event.
TEST_F(Achievements, StagesUnlockInAuthoredOrderOnceEachAndNothingCountsOnceAllAreReached) {
    struct Case {
        std::string what;
        std::vector<int> goals;
        std::vector<int> scores;
        int count;
        int unlocks;
        bool complete;
    };
    // The step-by-step case runs 5, 10, 12: the first two scores each reach a goal and the third
    // falls short of 20, hence two unlocks and no completion. In the case before it, the 4 is
    // dropped because 30 had already completed the list.
    const std::vector<Case> cases = {
        {"one big score passes every stage but unlocks once", {5, 10, 20}, {30}, 30, 1, true},
        {"a later score changes nothing", {5, 10, 20}, {30, 4}, 30, 1, true},
        {"step by step", {5, 10, 20}, {5, 5, 2}, 12, 2, false},
        {"authored out of order: passing 5 unlocks nothing", {10, 5}, {6}, 6, 0, false},
        {"authored out of order: reaching 10 completes", {10, 5}, {6, 4}, 10, 1, true},
    };
    for (const Case& c : cases) {
        unlocks = 0;
        auto& achievement = Make<TM_AchievementDontServeCustomers>(c.goals);
        for (int score : c.scores) achievement.Score(score, false);
        EXPECT_EQ(achievement.Count(), c.count) << c.what;
        EXPECT_EQ(Saved(achievement), c.count) << c.what;
        EXPECT_EQ(unlocks, c.unlocks) << c.what;
        EXPECT_EQ(achievement.Complete(), c.complete) << c.what;
        // The slot lists the key from the first unlocked stage on, not just at completion: the
        // step-by-step case is listed while still incomplete.
        EXPECT_EQ(profile->slots[0]->unlockedAchievements.contains(achievement.Type()), c.unlocks > 0) << c.what;
        achievement.UnsubscribeFromEvents();
        // The key is made of class, title and goals, so the first three cases share one and the
        // last two another. Without emptying the slot, entries of one case would still be there
        // when the next is checked.
        profile->slots[0]->achievements.clear();
        profile->slots[0]->unlockedAchievements.clear();
    }
}

// A replayed cutscene outside the main menu is no play: it counts nothing, not even a repair.
TEST_F(Achievements, NothingCountsWhileACutsceneReplaysOutsideTheMainMenu) {
    // Answers the replay question from a plain field, so the test can end the replay halfway
    // through without rebuilding anything.
    struct ReplayingMain : testing_support::MainManagerStandIn {
        bool replaying = true;
        bool IsCutsceneStandaloneOutsideMainMenu() const override { return replaying; }
    };
    ReplayingMain& main = *managers.addComponent<ReplayingMain>();
    // The found critter gives Fix something to count. With no saved level, a count of 0 after Fix
    // would prove nothing about the replay.
    Level("1_1", 0, 0);
    auto& diamonds = Make<TM_AchievementEarnDiamonds>({5});
    diamonds.Score(2, false);
    diamonds.Fix();
    EXPECT_EQ(diamonds.Count(), 0);
    EXPECT_EQ(Saved(diamonds), 0);

    main.replaying = false;
    // The replay is asked about at the moment of scoring, so the same achievement counts again
    // without a new Init. The result is 2 and not 4: a score made during the replay is lost, not
    // kept for later.
    diamonds.Score(2, false);
    EXPECT_EQ(diamonds.Count(), 2);
}

// Saved counts are looked up by this key, so a change to the class name, title, goals or item
// names leads to a different entry and leaves the old count behind.
TEST_F(Achievements, TheKeyJoinsPackageClassTitleAndGoalsWithoutBlanksAndTheKindsWidenIt) {
    const std::string package = engine::app::platform().packageIdentifier;
    auto& satisfied = Make<TM_AchievementServeSatisfied>({50, 100, 150}, [](auto& a) { a.title = " Great service "; });
    EXPECT_EQ(satisfied.Type(), package + "_TimeManagement.TM_AchievementServeSatisfied_Greatservice_50_100_150");
    // Init trims the title itself at both ends but keeps the blank inside it; in the key that
    // blank goes too.
    EXPECT_EQ(satisfied.title, "Great service");

    // What a kind adds comes after the goals: the bonus type here, and below the item names in
    // their listed order, with "Iced Tea" losing its blank.
    auto& combos = Make<TM_AchievementGetBonuses>({5}, [](auto& a) { a.bonusType = BonusType::Combo; });
    EXPECT_EQ(combos.Type(), package + "_TimeManagement.TM_AchievementGetBonuses_Title_5_Combo");
    auto& served = Make<TM_AchievementServeNItems>({5}, [](auto& a) { a.itemNames = {"Tea", "Iced Tea"}; });
    EXPECT_EQ(served.Type(), package + "_TimeManagement.TM_AchievementServeNItems_Title_5_Tea_IcedTea");
}

// Each kind hears its own event and counts the deed once; other deeds leave it alone.
TEST_F(Achievements, EachKindCountsItsDeedOnce) {
    // make and deed are stored as functions so that an achievement comes into being just before
    // its own deed and does not hear the deeds of earlier cases.
    struct Case {
        std::string what;
        std::function<Root::ROOT_Achievement&()> make;
        std::function<void()> deed;
        int count;
    };
    Item& a = MakeItem("A");
    Item& b = MakeItem("B");
    TM_Operative& anna = *engine::GameObject::create("Anna").addComponent<TM_Operative>();
    TM_Customer& atTable = Customer(4.5f, {TM_OrderTargetType::Table});
    // Sits right on the satisfaction limit, to show that the comparison is strict, and has visited
    // a boat but no table, so it also serves as the guest who must not match Table.
    TM_Customer& exactlyFour = Customer(4, {TM_OrderTargetType::Boat});
    // The same item twice and another once: matches are counted per entry, so listing A gives 2
    // and listing A and B gives 3.
    const std::vector<Item*> served = {&a, &a, &b};
    Level("1_1", 0);
    // 1_1 has its critter and 1_2 has not, while 9_9, used further down, has no record at all; the
    // last two must add nothing.
    Level("1_2", -1);

    const std::vector<Case> cases = {
        {"a failed order", [&]() -> Root::ROOT_Achievement& { return Make<TM_AchievementDontServeCustomers>(); },
         [&] { hub.OnOrderComplete(&Order(&atTable), false); }, 1},
        {"a served order is no failure", [&]() -> Root::ROOT_Achievement& {
             return Make<TM_AchievementDontServeCustomers>();
         }, [&] { hub.OnOrderComplete(&Order(&atTable), true); }, 0},
        {"a combo's coins", [&]() -> Root::ROOT_Achievement& { return Make<TM_AchievementEarnCoinsForBonuses>(); },
         [&] { hub.OnBonusEarned(BonusType::Combo, 1, 30); }, 30},
        {"a combo bonus", [&]() -> Root::ROOT_Achievement& {
             return Make<TM_AchievementGetBonuses>({1000}, [](auto& x) { x.bonusType = BonusType::Combo; });
         }, [&] { hub.OnBonusEarned(BonusType::Combo, 1, 30); }, 1},
        {"a bonus of another type", [&]() -> Root::ROOT_Achievement& {
             return Make<TM_AchievementGetBonuses>({1000}, [](auto& x) { x.bonusType = BonusType::Combo; });
         }, [&] { hub.OnBonusEarned(BonusType::InARow, 1, 30); }, 0},
        {"a found critter", [&]() -> Root::ROOT_Achievement& { return Make<TM_AchievementGetCritters>(); },
         [&] { hub.OnCritterFound("1_1"); }, 1},
        {"a listed picked item", [&]() -> Root::ROOT_Achievement& {
             return Make<TM_AchievementPickUpNItems>({1000}, [](auto& x) { x.itemNames = {"B"}; });
         }, [&] {
             hub.OnItemPicked(&anna, &a);
             hub.OnItemPicked(&anna, &b);
         }, 1},
        {"any picked item when none is listed", [&]() -> Root::ROOT_Achievement& {
             // With itemNames left empty the filter is off and a pick of whatever item counts.
             return Make<TM_AchievementPickUpNItems>();
         }, [&] { hub.OnItemPicked(&anna, &a); }, 1},
        {"two A served, A listed", [&]() -> Root::ROOT_Achievement& {
             return Make<TM_AchievementServeNItems>({1000}, [](auto& x) { x.itemNames = {"A"}; });
         }, [&] { hub.OnOrderService(&anna, &Order(&atTable), served); }, 2},
        {"two A and one B served, both listed", [&]() -> Root::ROOT_Achievement& {
             return Make<TM_AchievementServeNItems>({1000}, [](auto& x) { x.itemNames = {"A", "B"}; });
         }, [&] { hub.OnOrderService(&anna, &Order(&atTable), served); }, 3},
        {"a successful order after a table", [&]() -> Root::ROOT_Achievement& {
             return Make<TM_AchievementServeItemsToOrderTarget>(
                 {1000}, [](auto& x) { x.orderTargetType = TM_OrderTargetType::Table; });
         }, [&] {
             // Three orders, one match: the second guest never sat at a table and the third order
             // failed, so the count stays at 1.
             hub.OnOrderComplete(&Order(&atTable), true);
             hub.OnOrderComplete(&Order(&exactlyFour), true);
             hub.OnOrderComplete(&Order(&atTable), false);
         }, 1},
        {"every successful order", [&]() -> Root::ROOT_Achievement& {
             // This flag lifts the test of the place but not that of success: the failed order
             // still adds nothing.
             return Make<TM_AchievementServeItemsToOrderTarget>({1000}, [](auto& x) { x.countAllOrderTargets = true; });
         }, [&] {
             hub.OnOrderComplete(&Order(&exactlyFour), true);
             hub.OnOrderComplete(&Order(&exactlyFour), false);
         }, 1},
        {"a payer who visited a boat", [&]() -> Root::ROOT_Achievement& {
             return Make<TM_AchievementServeOrderTargetsOfType>(
                 {1000}, [](auto& x) { x.orderTargetType = TM_OrderTargetType::Boat; });
         }, [&] {
             hub.OnCustomerPaid(&exactlyFour);
             hub.OnCustomerPaid(&atTable);
             // The event may come without a customer; such a payment has to be passed over and not
             // read.
             hub.OnCustomerPaid(nullptr);
         }, 1},
        {"a payer above four hearts, not one at exactly four", [&]() -> Root::ROOT_Achievement& {
             return Make<TM_AchievementServeSatisfied>();
         }, [&] {
             hub.OnCustomerPaid(&atTable);
             hub.OnCustomerPaid(&exactlyFour);
         }, 1},
        {"a spawned place", [&]() -> Root::ROOT_Achievement& { return Make<TM_AchievementSpawnOrderTargets>(); },
         [&] { hub.OnOrderTargetSpawned(nullptr, nullptr); }, 1},
        {"a completed level whose critter was found, each time", [&]() -> Root::ROOT_Achievement& {
             return Make<TM_AchievementCrittersOnAllLevels>();
         }, [&] {
             // The level counts on both completions, whatever the flag passed with them, which
             // makes 2. There is no memory of levels already counted.
             bus.OnLevelComplete("1_1", true);
             bus.OnLevelComplete("1_1", false);
             bus.OnLevelComplete("1_2", true);
             bus.OnLevelComplete("9_9", true);
         }, 2},
    };
    for (const Case& c : cases) {
        Root::ROOT_Achievement& achievement = c.make();
        c.deed();
        EXPECT_EQ(achievement.Count(), c.count) << c.what;
        achievement.UnsubscribeFromEvents();
        // Repeating the deed shows that unsubscribing really detached the handler. It also matters
        // for the loop, as the cases share one hub and one bus.
        c.deed();
        EXPECT_EQ(achievement.Count(), c.count) << c.what << ", unsubscribed";
    }
}

TEST_F(Achievements, DiamondsCountThePremiumGatheredInTheLevelJustCompleted) {
    ::Mechanics::MechanicsConnector::ResetForTests();
    // The gathered premium is reached through the connector, so this manager has to be set on the
    // time-management model and that mechanic made current before a level completes. The connector
    // is reset at both ends because its state is static and would carry over into other tests.
    TM_LevelManager& level = *managers.addComponent<TM_LevelManager>();
    using ::Mechanics::MechanicsEnum;
    ::Mechanics::MechanicsConnector::GetMechanicsModel(MechanicsEnum::TIME_MANAGEMENT)->SetLevelManager(&level);
    ::Mechanics::MechanicsConnector::SetCurrentMechanic(::Mechanics::MechanicsEnum::TIME_MANAGEMENT);
    auto& diamonds = Make<TM_AchievementEarnDiamonds>();

    bus.OnLevelComplete("1_1", true);
    EXPECT_EQ(diamonds.Count(), 0) << "nothing gathered";
    // The amount is read when the completion event arrives and added whole: 3 premium raise the
    // count by 3, not by 1.
    level.RewardData()->AddGatheredResource(Root::ROOT_ResourcesIds::Premium, 3);
    bus.OnLevelComplete("1_1", true);
    EXPECT_EQ(diamonds.Count(), 3);
    ::Mechanics::MechanicsConnector::ResetForTests();
}

// Counts saved before the achievement existed are repaired from the saved levels.
TEST_F(Achievements, FixRaisesADiamondCountToWhatTheSavedLevelsShowWithoutPopups) {
    Level("1_1", 0, 1, {0, 1, -1});  // crown, critter, two stars
    // One star, whatever its value: the 2 is not summed. With the four from 1_1 the saved levels
    // show 5.
    Level("1_2", -1, -1, {2, -1, -1});
    auto& diamonds = Make<TM_AchievementEarnDiamonds>({3, 100});
    // Starting from 1 tells raising from adding: Fix must end at 5, where adding the saved 5 on
    // top would give 6.
    diamonds.Score(1, false);
    unlocks = 0;

    diamonds.Fix();
    EXPECT_EQ(diamonds.Count(), 5);
    // Going from 1 to 5 passes the goal of 3 but not 100, hence a single event.
    EXPECT_EQ(unlocks, 1) << "the first stage, passed on the way";
    diamonds.Fix();
    EXPECT_EQ(diamonds.Count(), 5) << "a count at the expected score stays";
}

TEST_F(Achievements, TheConfigurationPreparesTheAchievementsOfItsTemplate) {
    engine::GameObject& configObject = engine::GameObject::create("Achievements");
    engine::GameObject& achievementsTemplate = engine::GameObject::create("Template");
    // The achievements sit on a child of the configuration's object, which is where its Init finds
    // them.
    achievementsTemplate.setParent(&configObject);
    auto* coins = achievementsTemplate.addComponent<TM_AchievementEarnCoinsForBonuses>();
    coins->stages.emplace_back();
    coins->stages.back().goal = 100;
    auto& config = *configObject.addComponent<Root::ROOT_AchievementsConfig>();

    // Nothing here calls Init on the achievement itself, so its key and its reaction to the hub
    // below show that the configuration did so.
    config.Init();
    ASSERT_EQ(config.achievements.size(), 1u);
    EXPECT_TRUE(config.initialized);
    EXPECT_FALSE(coins->Type().empty());
    // Coins are taken from the last argument and the bonus type does not matter: a full order
    // counts here as a combo did above.
    hub.OnBonusEarned(BonusType::FullOrder, 0, 40);
    EXPECT_EQ(coins->Count(), 40);
}

}  // namespace
}  // namespace TimeManagement
