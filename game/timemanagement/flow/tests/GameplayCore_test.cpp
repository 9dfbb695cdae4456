/*
 * Exercises the scoring side of the gameplay core: customer value, stars, series, bonuses, the end
 * of a level and the star thresholds. The CoreScene fixture supplies the core, the balance table
 * and the hub, and its lists record what was announced (starsRaised, series, bonuses), so a test
 * compares both the core's state and the order of its announcements. Balance values have to be
 * written before the call that uses them. Tests that loop over cases reset the core and empty the
 * recorded lists themselves, because one scene serves the whole loop.
 */
#include "game/timemanagement/flow/level/TM_GameplayCore.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/core/game_object.h"
#include "game/data/modes/MechanicsConnector.h"
#include "game/data/levels/ROOT_StoryLevelsSheet.h"
#include "game/levels/launcher/ROOT_LevelLauncher.h"
#include "game/levels/hud/ROOT_Objective.h"
#include "game/timemanagement/flow/level/TM_LevelManager.h"
#include "game/timemanagement/simulation/customers/TM_OrderManager.h"
#include "game/timemanagement/flow/tests/CoreTestSupport.h"
#include "game/timemanagement/simulation/customers/TM_Customer.h"
#include "game/timemanagement/simulation/customers/TM_Order.h"
#include "game/timemanagement/simulation/stations/Item.h"
#include "game/timemanagement/simulation/stations/ItemMaker.h"
#include "game/timemanagement/simulation/stations/TM_RestockReward.h"
#include "game/timemanagement/simulation/targets/TM_OrderTarget.h"

namespace TimeManagement {
namespace {

using testing_support::CoreScene;

// Adds to the shared scene a known balance and builders for customers and order targets. Most
// expected numbers below are worked out from this balance, so a change to it means recalculating
// them.
class GameplayCoreTest : public CoreScene {
protected:
    GameplayCoreTest() {
        // Each further order of a customer raises the multiplier by 0.25, so the third counts at 1
        // + 2 x 0.25 = 1.5. A series bonus is 5 plus 2.5 for every completion after the first,
        // truncated: 7 for two in a row, 10 for three.
        balance->values = {{"orderSequenceScoreMultiplierIncrement", 0.25f},
                           {"scorePerHeart", 10},
                           {"inARowBonusBase", 5},
                           {"inARowBonusIncrement", 2.5f},
                           {"allCleanBonus", 40}};
    }

    // A customer carrying orders of the given numbers of items.
    TM_Customer& Customer(const std::vector<int>& itemsPerOrder, float satisfaction) {
        TM_Customer& customer = *engine::GameObject::create("Guest").addComponent<TM_Customer>();
        for (int items : itemsPerOrder) {
            // The customer owns its orders through the unique pointers. Their position in the list
            // matters, since the score multiplier grows from one order to the next.
            auto order = std::make_unique<TM_Order>();
            for (int i = 0; i < items; ++i) order->AllItems.push_back(Bread());
            customer.orders.push_back(std::move(order));
        }
        customer.satisfaction = satisfaction;
        return customer;
    }
    // The expected scores count one bread as 10 points, a value that comes with the item and not
    // from the balance above.
    Item* Bread() { return engine::GameObject::create("bread").addComponent<Item>(); }

    // Only a target that is cleanable, dirty and not ignored can hold back the all-clean bonus;
    // the three flags are separate so that a test can switch off each condition alone.
    TM_OrderTarget& Target(bool cleanable, bool dirty, bool ignored) {
        TM_OrderTarget& target = *engine::GameObject::create("Table").addComponent<TM_OrderTarget>();
        target.cleanable = cleanable;
        target.IsDirty = dirty;
        target.ignoreByAllCleanBonus = ignored;
        return target;
    }

    void SetThresholds(int first, int second, int third) {
        core->star1Thresholds = first;
        core->star2Thresholds = second;
        core->star3Thresholds = third;
    }
};

// One row of the value table. tipPerItem goes into the balance and not onto the customer, so it
// applies to every item of every order in that row.
struct CustomerValueCase {
    const char* what;
    std::vector<int> itemsPerOrder;
    float satisfaction;
    float tipPerItem;
    uint32_t expected;
};

TEST_F(GameplayCoreTest, ACustomerIsWorthItsOrdersWithARisingMultiplierItsTipsAndItsHearts) {
    const CustomerValueCase cases[] = {
        // 10 + ceil(12.5) + 3 x 10 + the half heart's full 10.
        {"two orders, three and a half hearts", {1, 1}, 3.5f, 0, 63},
        {"nothing ordered, no hearts", {}, 0, 0, 0},
        {"nothing ordered, five hearts", {}, 5, 0, 50},
        // A part of a heart counts in proportion up to the hearts bubble's 0.14 band: 0.105 is three quarters.
        {"three quarters of the heart band", {}, 2.105f, 0, 27},
        {"past the heart band", {}, 1.9f, 0, 20},
        // Tips are truncated per item and never multiplied.
        {"tips", {2, 1}, 0, 2.7f, 20 + 13 + 3 * 2},
        {"a third order at 1.5", {1, 1, 2}, 0, 0, 10 + 13 + 30},
        // A negative tip takes nothing below zero.
        {"negative tips", {1}, 0, -50, 0},
    };
    for (const CustomerValueCase& c : cases) {
        // Written for every row, including the rows without tips, because the balance outlives the
        // row and an earlier tip would otherwise leak into the next sum.
        balance->values["extraTipForItem"] = c.tipPerItem;
        EXPECT_EQ(core->GetCustomerValue(Customer(c.itemsPerOrder, c.satisfaction)), c.expected) << c.what;
    }
}

TEST_F(GameplayCoreTest, APayingCustomerAddsItsValueAsScore) {
    // The same customer as in the first row of the value table: 10 + 13 for the orders and 40 for
    // three and a half hearts make 63.
    core->AddScore(Customer({1, 1}, 3.5f), false);
    EXPECT_EQ(core->score, 63u);
}

TEST_F(GameplayCoreTest, OneAdditionPastEveryThresholdReachesTheThreeStarsInOrder) {
    SetThresholds(10, 20, 30);
    // A single jump over 10, 20 and 30 still has to announce each star separately and in order;
    // announcing just the final count would leave the list as {3}.
    core->AddScore(100, nullptr, false, false);
    EXPECT_EQ(core->starsReached, 3u);
    EXPECT_EQ(starsRaised, (std::vector<unsigned>{1, 2, 3}));
}

TEST_F(GameplayCoreTest, StarsAreReachedOneByOneAsTheScoreGrows) {
    SetThresholds(10, 20, 30);
    // The first number is the amount added, not the total. The running totals are 9, 10, 15, 35
    // and 135: a score equal to a threshold reaches its star, the step to 35 reaches two stars at
    // once, and nothing is left to reach after that.
    const std::pair<uint32_t, uint32_t> steps[] = {{9, 0}, {1, 1}, {5, 1}, {20, 3}, {100, 3}};
    for (const auto& [added, stars] : steps) {
        core->AddScore(added, nullptr, false, false);
        EXPECT_EQ(core->starsReached, stars) << "after " << core->score;
    }
    // Five additions yield three announcements, so a star already reached is not raised again by
    // later score.
    EXPECT_EQ(starsRaised, (std::vector<unsigned>{1, 2, 3}));
}

TEST_F(GameplayCoreTest, AdjustingTheScoreNeverLowersItButReachesStars) {
    SetThresholds(10, 20, 30);
    core->AddScore(15, nullptr, false, false);
    // AdjustScore takes the wanted total, not an amount to add. 5 lies below the current 15 and is
    // ignored, while 25 replaces 15 and passes the second threshold of 20 but not the third of 30.
    core->AdjustScore(5);
    EXPECT_EQ(core->score, 15u);
    core->AdjustScore(25);
    EXPECT_EQ(core->score, 25u);
    EXPECT_EQ(core->starsReached, 2u);
}

TEST_F(GameplayCoreTest, ServicesInARowPayARisingBonusAndAnotherKindRestartsTheSeries) {
    using Kind = OperativeInteractionType;
    engine::GameObject& table = engine::GameObject::create("Table");
    // A series takes two calls: the first names the kind that is running, the second counts a
    // completion of that kind and pays for it. Without the first call for a new kind its
    // completions would not match the running series.
    const auto start = [&](Kind kind) { core->CheckInteractionSeries(kind); };
    const auto done = [&](Kind kind) { core->CheckSeriesBonus(kind, &table); };

    start(Kind::Service);
    done(Kind::Service);
    EXPECT_TRUE(bonuses.empty()) << "a series of one pays nothing";
    start(Kind::Service);
    done(Kind::Service);
    start(Kind::Service);
    done(Kind::Service);
    start(Kind::Cleaning);
    done(Kind::Cleaning);
    // A completion of a kind other than the running series counts nothing.
    done(Kind::Service);

    // The count goes up with completions and starts at 1 again when cleaning begins. The last
    // service completion leaves no entry, because cleaning is the running kind by then.
    EXPECT_EQ(series, (std::vector<std::pair<Kind, int>>{{Kind::Service, 1}, {Kind::Service, 2}, {Kind::Service, 3},
                                                          {Kind::Cleaning, 1}}));
    // 5 + 2.5 x 1 truncated, then 5 + 2.5 x 2.
    EXPECT_EQ(bonuses, (std::vector<Bonus>{{BonusType::InARow, 1, 7}, {BonusType::InARow, 1, 10}}));
    // The two bonuses, 7 and 10, also went into the score; the announcement alone would not show
    // that.
    EXPECT_EQ(core->score, 17u);
}

TEST_F(GameplayCoreTest, TheInARowLabelNamesTheCount) {
    engine::LogCapture log;
    core->CheckInteractionSeries(OperativeInteractionType::Cleaning);
    // One start followed by two completions is enough for a series of two, so the count follows
    // completions and not starts. The bonus is 5 + 2.5 = 7.5, truncated to 7 in the label.
    core->CheckSeriesBonus(OperativeInteractionType::Cleaning, nullptr);
    core->CheckSeriesBonus(OperativeInteractionType::Cleaning, nullptr);
    EXPECT_TRUE(log.contains("Earned bonus: 2 in a row + 7"));
}

TEST_F(GameplayCoreTest, CheckoutAndDefaultSeriesAreCountedButNeverPaid) {
    for (OperativeInteractionType kind : {OperativeInteractionType::Checkout, OperativeInteractionType::Default}) {
        // Empties only the recorded list. The core's own counter restarts because the kind
        // changes; if it ran on, the second kind would end at 6 instead of 3.
        series.clear();
        core->CheckInteractionSeries(kind);
        for (int i = 0; i < 3; ++i) core->CheckSeriesBonus(kind, nullptr);
        EXPECT_EQ(series.size(), 3u);
        EXPECT_EQ(series.back().second, 3);
    }
    EXPECT_TRUE(bonuses.empty());
}

TEST_F(GameplayCoreTest, ABonusPaysAndIsAnnouncedEvenAtZero) {
    // The points come before the count in this call, but the recorded Bonus holds the count before
    // the points: 0 points with count 1 is recorded as {FullOrder, 1, 0}.
    core->EarnBonus(BonusType::FullOrder, "Full order", 0, 1, nullptr);
    core->EarnBonus(BonusType::Combo, "Combo", 12, 2, nullptr);
    EXPECT_EQ(bonuses, (std::vector<Bonus>{{BonusType::FullOrder, 1, 0}, {BonusType::Combo, 2, 12}}));
    // The count is only for display and does not multiply the points: a combo of 2 worth 12 adds
    // 12, not 24.
    EXPECT_EQ(core->score, 12u);
}

// An infinite balance value truncates to INT_MIN; like any negative bonus it pays nothing rather than
// wrapping into a huge score.
TEST_F(GameplayCoreTest, AnInfiniteOrNegativeAllCleanBonusPaysNothing) {
    for (const float value : {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(), -5.f}) {
        balance->values["allCleanBonus"] = value;
        bonuses.clear();
        core->Clear();
        // Has to follow Clear, which drops the flag. Without it no all-clean bonus would be
        // earned, and the zero-point announcement expected below would be missing.
        core->SetCleaningFlag();
        core->NotInterruptedAction();
        EXPECT_EQ(bonuses, (std::vector<Bonus>{{BonusType::AllClean, 1, 0}})) << value;
        EXPECT_EQ(core->score, 0u) << value;
    }
}

TEST_F(GameplayCoreTest, ASourceWithoutSpeakerFallsBackToTheCoresWithAWarning) {
    engine::LogCapture log;
    // The source object exists but carries no component that could speak, which is a different
    // case from passing no source at all.
    core->EarnBonus(BonusType::TipForOrder, "Tip", 3, 1, &engine::GameObject::create("Plain"));
    EXPECT_TRUE(log.contains("Couldn't get bubble speaker. Assigning the default from core."));
}

TEST_F(GameplayCoreTest, ALevelWithoutCombosPaysNoBonusButKeepsCustomerScore) {
    struct Case {
        // A missing list and an empty one mean opposite things: without a list no bonus is paid,
        // while an empty list excludes no level and every bonus counts.
        std::optional<std::vector<std::string>> levelsWithoutCombos;
        bool pays;
    };
    // The level of this test has the empty id.
    const Case cases[] = {
        {std::nullopt, false}, {std::vector<std::string>{}, true}, {std::vector<std::string>{""}, false}};
    // Held by reference, so each assignment in the loop changes the configuration the core reads,
    // with no need to set the core up again.
    TM_MainConfig& config = MainConfig({});
    for (const Case& c : cases) {
        config._levelsWithoutCombos = c.levelsWithoutCombos;
        bonuses.clear();
        core->score = 0;
        core->EarnBonus(BonusType::QuickService, "Quick Service", 8, 1, nullptr);
        EXPECT_EQ(bonuses.size(), c.pays ? 1u : 0u);
        EXPECT_EQ(core->score, c.pays ? 8u : 0u);
        // Customer score does not pass through the combo check. One bread adds 10 in every row,
        // giving 8 + 10 = 18 where the bonus was paid and 0 + 10 = 10 where it was not.
        core->AddScore(Customer({1}, 0), false);
        EXPECT_EQ(core->score, c.pays ? 18u : 10u);
    }
}

TEST_F(GameplayCoreTest, AllCleanIsPaidOnlyWhenSomethingWasCleanedAndNoCountedTargetIsDirty) {
    // The flags with "last" describe the second of two targets. The first is cleanable and clean
    // in every row, so the second alone decides whether something still counts as dirty.
    struct Case {
        const char* what;
        bool cleaned;
        bool lastDirtyIgnored;
        bool lastDirtyCleanable;
        bool lastDirty;
        bool pays;
    };
    const Case cases[] = {
        {"nothing cleaned, all clean", false, false, true, false, false},
        {"cleaned, all clean", true, false, true, false, true},
        {"cleaned, the dirty one is ignored", true, true, true, true, true},
        {"cleaned, the dirty one cannot be cleaned", true, false, false, true, true},
        {"cleaned, one still dirty", true, false, true, true, false},
    };
    TM_OrderManager& orders = *engine::GameObject::create("OrderManager").addComponent<TM_OrderManager>();
    for (const Case& c : cases) {
        // The null entry at the end stands for an empty slot, which the check has to pass over
        // without counting it as dirty.
        orders.orderPoints = {&Target(true, false, false),
                              &Target(c.lastDirtyCleanable, c.lastDirty, c.lastDirtyIgnored), nullptr};
        // Clear comes before the flag is set, since it would erase it; it also removes the flag
        // left over from the previous row.
        core->Clear();
        bonuses.clear();
        if (c.cleaned) core->SetCleaningFlag();
        core->NotInterruptedAction();
        const std::vector<Bonus> expected =
            c.pays ? std::vector<Bonus>{{BonusType::AllClean, 1, 40}} : std::vector<Bonus>{};
        EXPECT_EQ(bonuses, expected) << c.what;
    }
}

// The end bonus looks at the targets as the level left them; the finish cleans them only afterwards.
TEST_F(GameplayCoreTest, AnUninterruptedFinishChecksAllCleanBeforeCleaningUpAndCompletesTheSideObjective) {
    TM_OrderManager& orders = *engine::GameObject::create("OrderManager").addComponent<TM_OrderManager>();
    TM_OrderTarget& dirty = Target(true, true, false);
    orders.orderPoints = {&dirty};
    Root::ROOT_Objective& objective = *engine::GameObject::create("Objective").addComponent<Root::ROOT_Objective>();
    objective.succeedAtTimelineEnd = true;
    core->currentSideObjective = &objective;
    // With the flag set, the dirty table is the only thing that prevents the bonus. If the finish
    // cleaned the table before checking, 40 points would be announced here.
    core->SetCleaningFlag();

    core->Finish("1_1", false);
    EXPECT_TRUE(bonuses.empty());
    EXPECT_FALSE(dirty.IsDirty);
    EXPECT_TRUE(objective.IsComplete());
}

TEST_F(GameplayCoreTest, AnInterruptedFinishPaysNoEndBonusAndLeavesTheObjectiveOpen) {
    TM_OrderManager& orders = *engine::GameObject::create("OrderManager").addComponent<TM_OrderManager>();
    // A clean target together with the flag set below would earn the all-clean bonus on a normal
    // finish, so the empty list is due to the interruption alone.
    orders.orderPoints = {&Target(true, false, false)};
    Root::ROOT_Objective& objective = *engine::GameObject::create("Objective").addComponent<Root::ROOT_Objective>();
    core->currentSideObjective = &objective;
    core->SetCleaningFlag();

    core->Finish("1_1", true);
    EXPECT_TRUE(bonuses.empty());
    EXPECT_FALSE(objective.IsComplete());
    EXPECT_TRUE(core->Interrupted());
}

TEST_F(GameplayCoreTest, ARestockMinigameGivesItsStationTheStarsOrNothingWhenInterrupted) {
    for (const bool interrupted : {false, true}) {
        // A new station for each pass keeps the two stars granted in the first from showing up in
        // the interrupted second one.
        engine::GameObject& station = engine::GameObject::create("Shelf");
        ItemMaker& maker = *station.addComponent<ItemMaker>();
        core->SetRestockItemMaker(&maker);
        core->Reward = engine::GameObject::create("Reward").addComponent<TM_RestockReward>();
        // The first pass ends the minigame, so the core is put back to unfinished, with two stars,
        // before the second.
        core->finished = false;
        core->starsReached = 2;
        core->OnMinigameFinish(interrupted);
        EXPECT_EQ(maker.minigameIncrementValue, interrupted ? 0 : 2) << interrupted;
    }
}

// Items exist only while the mode is connected.
TEST_F(GameplayCoreTest, OnlyTheLevelsNewItemsAreAnnounced) {
    ::Mechanics::MechanicsConnector::GetMechanicsModel(::Mechanics::MechanicsEnum::TIME_MANAGEMENT);
    ::Mechanics::MechanicsConnector::SetCurrentMechanic(::Mechanics::MechanicsEnum::TIME_MANAGEMENT);
    // New items are matched by name: of the two items created below, only the one called "pie" is
    // listed here, and the bread has to stay unannounced.
    TM_LevelManager& levelManager = *engine::GameObject::create("Level").addComponent<TM_LevelManager>();
    levelManager.newItems = {"pie"};
    engine::GameObject::create("bread").addComponent<Item>();
    Item* pie = engine::GameObject::create("pie").addComponent<Item>();
    std::vector<Item*> shown;
    // The subscription has to exist before InitNewItems runs, because the announcements are raised
    // during that call.
    const engine::Subscription newItemShown = hub->NewItemShown.subscribe([&shown](Item* item) { shown.push_back(item); });
    core->InitNewItems();
    EXPECT_EQ(shown, std::vector<Item*>{pie});
    ::Mechanics::MechanicsConnector::SetCurrentMechanic(::Mechanics::MechanicsEnum::NONE);
    ::Mechanics::MechanicsConnector::ResetForTests();
}

TEST_F(GameplayCoreTest, ClearingStartsTheScoreStarsAndSeriesOver) {
    SetThresholds(1, 2, 3);
    // 5 points pass the thresholds 1, 2 and 3, so score and stars are both above zero before Clear
    // and the zeros checked below mean something.
    core->AddScore(5, nullptr, false, false);
    core->CheckInteractionSeries(OperativeInteractionType::Service);
    core->CheckSeriesBonus(OperativeInteractionType::Service, nullptr);
    core->SetCleaningFlag();
    core->Clear();
    EXPECT_EQ(core->score, 0u);
    EXPECT_EQ(core->starsReached, 0u);
    EXPECT_EQ(core->seriesCounter, 0);
    EXPECT_FALSE(core->AnythingWasCleaned());
    EXPECT_TRUE(core->UseVFX());
}

TEST_F(GameplayCoreTest, ThresholdsComeFromTheDifficultysColumnsOrElseTheMediumOnes) {
    // The first row names the columns and the second holds level 1_1. Each difficulty has its own
    // three thresholds: easy from 10, medium from 20, hard from 30.
    const Root::ROOT_StoryLevelsSheet allColumns(
        R"({"values":[["#level","#number","#unlockBy","#PCE","#PCM","#PCH",)"
        R"("#S1E","#S2E","#S3E","#S1M","#S2M","#S3M","#S1H","#S2H","#S3H"],)"
        R"(["1_1","1","","1","2","3","10","11","12","20","21","22","30","31","32"]]})",
        "StoryLevels");
    // A sheet with a single set of thresholds and no difficulty letter in the column names; easy
    // and hard both have to fall back to its 20, 21 and 22.
    const Root::ROOT_StoryLevelsSheet mediumOnly(
        R"({"values":[["#level","#number","#unlockBy","#PCE","#PCM","#PCH","#S1","#S2","#S3"],)"
        R"(["1_1","1","","1","2","3","20","21","22"]]})",
        "StoryLevels");
    // SetupStarThresholds takes no level, so the row to read is chosen by the id set on the
    // launcher.
    engine::GameObject::create("Launcher").addComponent<Root::ROOT_LevelLauncher>()->SetLevelID("1_1");
    struct Case {
        const Root::ROOT_StoryLevelsSheet* sheet;
        Root::Difficulty difficulty;
        // The sheets hold consecutive numbers, so the second and third thresholds follow as first
        // + 1 and first + 2.
        int first;
    };
    const Case cases[] = {
        {&allColumns, Root::Difficulty::Easy, 10},   {&allColumns, Root::Difficulty::Medium, 20},
        {&allColumns, Root::Difficulty::Hard, 30},   {&mediumOnly, Root::Difficulty::Easy, 20},
        {&mediumOnly, Root::Difficulty::Hard, 20},
    };
    for (const Case& c : cases) {
        // The core keeps only a pointer, so the sheet has to outlive its use; both are locals of
        // this test.
        core->storyLevels = c.sheet;
        core->CurrentDifficulty = c.difficulty;
        core->SetupStarThresholds();
        EXPECT_EQ(core->star1Thresholds, c.first) << static_cast<int>(c.difficulty);
        EXPECT_EQ(core->star2Thresholds, c.first + 1);
        EXPECT_EQ(core->star3Thresholds, c.first + 2);
    }
}

TEST_F(GameplayCoreTest, ADebugCompletionGivesThreeStarsTheMediumTopScoreTheObjectiveAndTheCritter) {
    const Root::ROOT_StoryLevelsSheet sheet(
        R"({"values":[["#level","#number","#unlockBy","#PCE","#PCM","#PCH","#S1","#S2","#S3"],)"
        R"(["1_1","1","","1","2","3","20","21","22"]]})",
        "StoryLevels");
    core->storyLevels = &sheet;
    // Starts on hard to show that the debug completion itself switches to medium and takes its top
    // threshold, 22, as the score.
    core->CurrentDifficulty = Root::Difficulty::Hard;
    core->DebugLevelCompletion("1_1");
    EXPECT_EQ(core->CurrentDifficulty, Root::Difficulty::Medium);
    EXPECT_EQ(core->starsReached, 3u);
    EXPECT_EQ(core->score, 22u);
    // An assertion and not an expectation, because the next check dereferences the objective.
    ASSERT_NE(core->currentSideObjective, nullptr) << "made where none was placed";
    EXPECT_TRUE(core->currentSideObjective->Success());
    EXPECT_TRUE(core->CritterCollected);
    EXPECT_EQ(crittersFound, std::vector<std::string>{"1_1"});
}

TEST_F(GameplayCoreTest, WithoutAStoryLevelRowTheThresholdsAreOneTwoThree) {
    // Values unlike the fallback, so that 1, 2 and 3 can only come from the call below and not
    // from thresholds left untouched.
    SetThresholds(50, 60, 70);
    core->SetupStarThresholds();
    EXPECT_EQ(core->star1Thresholds, 1);
    EXPECT_EQ(core->star2Thresholds, 2);
    EXPECT_EQ(core->star3Thresholds, 3);
}

}  // namespace
}  // namespace TimeManagement
